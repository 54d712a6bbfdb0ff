// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "topics/rectifier/rectifiers.h"

#include <QCoreApplication>
#include <QStringList>

namespace volterna {

namespace {

// The texts are translated with those of the window that shows them.
struct RedressTexts {
    // tr here uses the context "Redress", so these strings are translated together with the rest
    // of that context.
    Q_DECLARE_TR_FUNCTIONS(Redress)
};

}  // namespace

namespace {

// The stored pieces of a formula are joined by this single character.
constexpr QChar kTimes(u'\u00D7');

// Returns the multiplication sign as a one-character string.
QString times() {
    return QString(kTimes);
}

// Puts the given number of blanks before the text; bridgeExampleText places its labels by these
// counts.
QString indented(int spaces, const QString& text) {
    return QString(spaces, u' ') + text;
}

}  // namespace

QString rectifierCaption(Rectifier rectifier) {
    // Every case returns, so Q_UNREACHABLE is reached only by a value that is none of the three
    // enumerators.
    switch (rectifier) {
    case Rectifier::HalfWave: return RedressTexts::tr("Redresseur simple alternance");
    case Rectifier::Bridge:
        return RedressTexts::tr("Redresseur double alternance (pont de Graetz)");
    case Rectifier::CentreTap:
        return RedressTexts::tr("Redresseur double alternance (transformateur à point milieu)");
    }
    Q_UNREACHABLE();
}

std::optional<Rectifier> rectifierFromCaption(const QString& caption) {
    // The inverse of rectifierCaption, compared against the captions in the current language: a
    // caption made in another language, or any other text, gives nullopt; the three captions
    // differ, so the loop order does not matter.
    for (Rectifier r : {Rectifier::HalfWave, Rectifier::CentreTap, Rectifier::Bridge})
        if (caption == rectifierCaption(r))
            return r;
    return std::nullopt;
}

QString diodeStressText(Rectifier rectifier) {
    const QString x = times();
    QStringList lines;
    // Each case builds fourteen entries in the same order (a blank, the assumption, two blanks,
    // three formulas, two blanks, the heading and four stresses), so the lines fall on the same
    // rows whichever rectifier is shown.
    switch (rectifier) {
    case Rectifier::HalfWave:
        // With Vt(eff) = 9v, these formulas give Vt(crête) = 1,41 × 9 = 12,69v and Vr(moy) = 12,69
        // / 3,14, about 4,04v.
        lines = {
            QString(),
            RedressTexts::tr(" On néglige la tension de seuil de la diode."),
            QString(),
            QString(),
            RedressTexts::tr("  Vt(crête) = 1,41 × Vt(eff)"),
            RedressTexts::tr("  i(crête) = Vt(crête) / R"),
            RedressTexts::tr("  Vr(moy) = Vt(crête) / 3,14"),
            QString(),
            QString(),
            RedressTexts::tr(" La diode doit tenir:"),
            RedressTexts::tr("  - une tension inverse égale à:  Vt(crête),"),
            RedressTexts::tr("  - un courant moyen égal à:  Vr(moy) / R,"),
            RedressTexts::tr("  - un courant efficace égal à:  1,57 × i(moy),"),
            RedressTexts::tr("  - un courant de crête répétitif égal à:  3,14 × i(moy)."),
        };
        break;
    case Rectifier::Bridge:
        // With the same 9v secondary, Vr(moy) doubles to about 8,08v, and each diode's mean
        // current is half the load's, Vr(moy) / (2 × R).
        lines = {
            QString(),
            RedressTexts::tr(" On néglige la tension de seuil des diodes."),
            QString(),
            QString(),
            RedressTexts::tr("  Vt(crête) = 1,41 × Vt(eff)"),
            RedressTexts::tr("  iR(crête) = Vt(crête) / R"),
            // Written with the letter x, as it has always been shown.
            RedressTexts::tr("  Vr(moy) = 2 x Vt(crête) / 3,14"),
            QString(),
            QString(),
            RedressTexts::tr(" Une diode doit tenir:"),
            RedressTexts::tr("  - une tension inverse égale à:  Vt(crête),"),
            RedressTexts::tr("  - un courant moyen égal à:  Vr(moy) / (2 × R),"),
            RedressTexts::tr("  - un courant efficace égal à:  0,78 × i(moy),"),
            RedressTexts::tr("  - un courant de crête répétitif égal à:  1,57 × i(moy)."),
        };
        break;
    case Rectifier::CentreTap:
        // Here the reverse voltage is 2 × Va(crête): with Va(eff) = 9v, a diode must block about
        // 25,4v, twice the bridge figure.
        lines = {
            QString(),
            RedressTexts::tr(" On néglige la tension de seuil des diodes."),
            QString(),
            QString(),
            RedressTexts::tr("  Va(crête) = Vb(crête) = 1,41 × Va(eff) = 1,41 × Vb(eff)"),
            RedressTexts::tr("  iR(crête) = Va(crête) / R "),
            RedressTexts::tr("  Vr(moy) = 2 × Va(crête) / 3,14"),
            QString(),
            QString(),
            RedressTexts::tr(" Une diode doit tenir:"),
            RedressTexts::tr("  - une tension inverse égale à:  2 × Va(crête),"),
            RedressTexts::tr("  - un courant moyen égal à:  Vr(moy) / (2 × R),"),
            RedressTexts::tr("  - un courant efficace égal à:  0,78 × iR(moy),"),
            RedressTexts::tr("  - un courant de crête répétitif égal à:  1,57 × iR(moy)."),
        };
        break;
    }
    // Joined by a bare LF, not the CR LF of bridgeExampleText; no break follows the fourteenth
    // line.
    return lines.join(u'\n');
}

// Twelve entries come before the design text: a blank, four requirement lines, the two mains
// labels at columns 78 and 72, and five blanks. The stated figures follow from 1,41 × 9 = 12,69,
// plus 10% about 13,96, shown as 14v, and 1A / 2 = 0,5A.
QString bridgeExampleText() {
    const QStringList lines{
        QString(),
        indented(5, RedressTexts::tr("Cahier des charges:")),
        indented(5, RedressTexts::tr("Alimentation linéaire régulée en tension")),
        indented(5, RedressTexts::tr("Tension de sortie  Vs:  +5V  +/- 0,25V")),
        indented(5, RedressTexts::tr("Courant de sortie maximal  iS:  1A")),
        // Beside the mains terminals of the schematic, top right.
        indented(78, RedressTexts::tr("réseau")),
        indented(72, RedressTexts::tr("230v / 50Hz")),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        indented(10, RedressTexts::tr("Le transformateur abaisse la tension du réseau: il délivre "
                                      "au secondaire  Vt = 9v  efficaces.")),
        QString(),
        indented(10, RedressTexts::tr("Un redresseur double alternance est préférable: la tension "
                                      "redressée ondule moins,")),
        indented(5, RedressTexts::tr("ce qui permet de réduire la capacité du condensateur de "
                                     "filtrage. Le pont de Graetz se")),
        indented(5, RedressTexts::tr("contente d'un enroulement secondaire simple, sans point "
                                     "milieu; mais deux diodes conduisent")),
        indented(5, RedressTexts::tr("à la fois, et sa chute de tension est double de celle du "
                                     "montage à point milieu.")),
        QString(),
        indented(10, RedressTexts::tr("Chaque diode doit supporter:")),
        indented(5, RedressTexts::tr("- une tension inverse  -Vd = 1,41 × Vt + 10% = 14v")),
        indented(5, RedressTexts::tr("- un courant moyen  iD = iS / 2 = 0,5A")),
        indented(5, RedressTexts::tr("- des courants de crête et efficace d'autant plus élevés que "
                                     "la capacité de  C  est grande.")),
    };
    // The Print statement ends the last line: no line break after it.
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace volterna
