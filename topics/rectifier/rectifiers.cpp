// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "topics/rectifier/rectifiers.h"

#include <QStringList>

namespace volterna {

namespace {

// The stored pieces of a formula are joined by this single character.
constexpr QChar kTimes(u'\u00D7');

QString times() {
    return QString(kTimes);
}

QString indented(int spaces, const QString& text) {
    return QString(spaces, u' ') + text;
}

}  // namespace

QString rectifierCaption(Rectifier rectifier) {
    switch (rectifier) {
    case Rectifier::HalfWave: return QStringLiteral("Redresseur simple alternance");
    case Rectifier::Bridge: return QStringLiteral("Redresseur double alternance (pont de Graetz)");
    case Rectifier::CentreTap:
        return QStringLiteral("Redresseur double alternance (transformateur à point milieu)");
    }
    Q_UNREACHABLE();
}

std::optional<Rectifier> rectifierFromCaption(const QString& caption) {
    for (Rectifier r : {Rectifier::HalfWave, Rectifier::CentreTap, Rectifier::Bridge})
        if (caption == rectifierCaption(r))
            return r;
    return std::nullopt;
}

QString diodeStressText(Rectifier rectifier) {
    const QString x = times();
    QStringList lines;
    switch (rectifier) {
    case Rectifier::HalfWave:
        lines = {
            QString(),
            QStringLiteral(" On néglige la tension de seuil de la diode."),
            QString(),
            QString(),
            QStringLiteral("  Vt(crête) = 1,41 ") + x + QStringLiteral(" Vt(eff)"),
            QStringLiteral("  i(crête) = Vt(crête) / R"),
            QStringLiteral("  Vr(moy) = Vt(crête) / 3,14"),
            QString(),
            QString(),
            QStringLiteral(" La diode doit tenir:"),
            QStringLiteral("  - une tension inverse égale à:  Vt(crête),"),
            QStringLiteral("  - un courant moyen égal à:  Vr(moy) / R,"),
            QStringLiteral("  - un courant efficace égal à:  1,57 ") + x +
                QStringLiteral(" i(moy),"),
            QStringLiteral("  - un courant de crête répétitif égal à:  3,14 ") + x +
                QStringLiteral(" i(moy)."),
        };
        break;
    case Rectifier::Bridge:
        lines = {
            QString(),
            QStringLiteral(" On néglige la tension de seuil des diodes."),
            QString(),
            QString(),
            QStringLiteral("  Vt(crête) = 1,41 ") + x + QStringLiteral(" Vt(eff)"),
            QStringLiteral("  iR(crête) = Vt(crête) / R"),
            // Written with the letter x, as it has always been shown.
            QStringLiteral("  Vr(moy) = 2 x Vt(crête) / 3,14"),
            QString(),
            QString(),
            QStringLiteral(" Une diode doit tenir:"),
            QStringLiteral("  - une tension inverse égale à:  Vt(crête),"),
            QStringLiteral("  - un courant moyen égal à:  Vr(moy) / (2 ") + x +
                QStringLiteral(" R),"),
            QStringLiteral("  - un courant efficace égal à:  0,78 ") + x +
                QStringLiteral(" i(moy),"),
            QStringLiteral("  - un courant de crête répétitif égal à:  1,57 ") + x +
                QStringLiteral(" i(moy)."),
        };
        break;
    case Rectifier::CentreTap:
        lines = {
            QString(),
            QStringLiteral(" On néglige la tension de seuil des diodes."),
            QString(),
            QString(),
            QStringLiteral("  Va(crête) = Vb(crête) = 1,41 ") + x +
                QStringLiteral(" Va(eff) = 1,41 ") + x + QStringLiteral(" Vb(eff)"),
            QStringLiteral("  iR(crête) = Va(crête) / R "),
            QStringLiteral("  Vr(moy) = 2 ") + x + QStringLiteral(" Va(crête) / 3,14"),
            QString(),
            QString(),
            QStringLiteral(" Une diode doit tenir:"),
            QStringLiteral("  - une tension inverse égale à:  2 ") + x +
                QStringLiteral(" Va(crête),"),
            QStringLiteral("  - un courant moyen égal à:  Vr(moy) / (2 ") + x +
                QStringLiteral(" R),"),
            QStringLiteral("  - un courant efficace égal à:  0,78 ") + x +
                QStringLiteral(" iR(moy),"),
            QStringLiteral("  - un courant de crête répétitif égal à:  1,57 ") + x +
                QStringLiteral(" iR(moy)."),
        };
        break;
    }
    return lines.join(u'\n');
}

QString bridgeExampleText() {
    const QStringList lines{
        QString(),
        indented(5, QStringLiteral("Cahier des charges:")),
        indented(5, QStringLiteral("Alimentation linéaire régulée en tension")),
        indented(5, QStringLiteral("Tension de sortie  Vs:  +5V  +/- 0,25V")),
        indented(5, QStringLiteral("Courant de sortie maximal  iS:  1A")),
        // Beside the mains terminals of the schematic, top right.
        indented(78, QStringLiteral("réseau")),
        indented(72, QStringLiteral("230v / 50Hz")),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        indented(10, QStringLiteral("Le transformateur abaisse la tension du réseau: il délivre "
                                    "au secondaire  Vt = 9v  efficaces.")),
        QString(),
        indented(10, QStringLiteral("Un redresseur double alternance est préférable: la tension "
                                    "redressée ondule moins,")),
        indented(5, QStringLiteral("ce qui permet de réduire la capacité du condensateur de "
                                   "filtrage. Le pont de Graetz se")),
        indented(5, QStringLiteral("contente d'un enroulement secondaire simple, sans point "
                                   "milieu; mais deux diodes conduisent")),
        indented(5, QStringLiteral("à la fois, et sa chute de tension est double de celle du "
                                   "montage à point milieu.")),
        QString(),
        indented(10, QStringLiteral("Chaque diode doit supporter:")),
        indented(5, QStringLiteral("- une tension inverse  -Vd = 1,41 ") + times() +
                        QStringLiteral(" Vt + 10% = 14v")),
        indented(5, QStringLiteral("- un courant moyen  iD = iS / 2 = 0,5A")),
        indented(5, QStringLiteral("- des courants de crête et efficace d'autant plus élevés que "
                                   "la capacité de  C  est grande.")),
    };
    // The Print statement ends the last line: no line break after it.
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace volterna
