// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "topics/switching/switchingtexts.h"

#include <QCoreApplication>
#include <QStringList>

#include "topics/transformer/transfocalc.h"

namespace volterna {

namespace {

// The texts are translated with those of the window that shows them.
struct DecoupTexts {
    // The tr context is Decoup, the same context the window's caption is translated under in its
    // constructor, so these texts sit in that window's part of the translations.
    Q_DECLARE_TR_FUNCTIONS(Decoup)
};

}  // namespace

namespace {

// The formulas are stored in pieces joined by these single characters.

QString joined(const QStringList& lines) {
    // No line break follows the last line, and each empty QString in the list becomes an empty
    // line. For example, {a, empty, b} gives "a", CR LF, CR LF, "b".
    return lines.join(QStringLiteral("\r\n"));
}

// The first lines are the same for the two flyback converters.
QStringList flybackOpening() {
    // Both flyback texts put these two lines first through QStringList's operator+, so any change
    // here shows on both pages.
    return {
        DecoupTexts::tr("La tension  E  est constante."),
        DecoupTexts::tr("L'élément magnétique fonctionne en inductance d'accumulation d'énergie."),
    };
}

QString flybackSwitchVoltage() {
    // Only the two flyback texts use this line; the forward text states its own switch voltage.
    return DecoupTexts::tr("H  doit tenir la tension:   E + V × n1/n2.");
}

QString dutyCycleAdjustment(const QString& orElse) {
    // The run of spaces pushes %1 onto the next line of the text box. Every translation must keep
    // %1, which receives the caller's alternative, such as "ou par la période de hachage  T." for
    // the complete flyback.
    return DecoupTexts::tr(
               "et peut être ajustée par le rapport cyclique  a                                    "
               "         %1")
        .arg(orElse);
}

}  // namespace

QString decoupPageCaption() {
    return DecoupTexts::tr("Structure d'une alimentation à découpage régulée en tension");
}

QString decoupPageText() {
    // Each empty QString is a blank line. Their count, not any coordinate, sets how far down
    // "réseau" and each row of labels fall next to the two diagrams, so adding or removing one
    // moves everything printed after it.
    return joined({
        QString(),
        DecoupTexts::tr(
            "          Le transformateur assure l'isolation galvanique. Il peut se situer: "),
        QString(),
        DecoupTexts::tr("     - en tête de l'alimentation ( sur le réseau 50 Hz ):"),
        QString(),
        QString(),
        DecoupTexts::tr("          réseau"),
        QString(),
        QString(),
        QString(),
        DecoupTexts::tr("                           Transformateur       Redresseur            "
                        "Filtre              Hacheur                Filtre                 Charge"),
        QString(),
        QString(),
        DecoupTexts::tr("     - dans une partie intermédiaire, après un onduleur autonome:"),
        QString(),
        QString(),
        DecoupTexts::tr("          réseau"),
        QString(),
        QString(),
        QString(),
        DecoupTexts::tr("                             Redresseur          Filtre         Onduleur  "
                        "    Transformateur       Redresseur         Filtre           Charge"),
        QString(),
        QString(),
        DecoupTexts::tr("          Cette dernière solution est la plus utilisée, car elle réduit "
                        "la taille du transformateur."),
    });
}

QString decoupConventionText() {
    // The lines come from conventionLines() in the transformer code; only the CR LF joining
    // happens here.
    return joined(conventionLines());
}

QString converterCaption(Converter converter) {
    // The caption is both the title the converter window shows and the key converterOfCaption
    // matches, so the two stay in step while both go through this function.
    switch (converter) {
    case Converter::FlyComplete:
        return DecoupTexts::tr("Convertisseur Flyback à démagnétisation complète");
    case Converter::FlyIncomplete:
        return DecoupTexts::tr("Convertisseur Flyback à démagnétisation incomplète");
    case Converter::Forward: return DecoupTexts::tr("Convertisseur Forward");
    }
    // This is reached only for a value outside the three enumerators.
    return {};
}

std::optional<Converter> converterOfCaption(const QString& caption) {
    // The converters are tried in the order of allConverters, and the first whose caption equals
    // the title exactly is returned. The designed title "Alimentation à découpage" equals none of
    // them.
    for (Converter c : allConverters)
        if (caption == converterCaption(c))
            return c;
    // When nothing matches, the converter window's handlers show no oscillograms and write no
    // text.
    return std::nullopt;
}

QString converterChoiceText(Converter converter) {
    switch (converter) {
    case Converter::FlyComplete:
        // This gives nine lines: the two shared opening lines, then seven of this converter's own,
        // joined by eight CR LF breaks.
        return joined(
            flybackOpening() +
            QStringList{
                DecoupTexts::tr(
                    "L'énergie est emmagasinée durant la période de conduction du transistor  H ( "
                    "de  0  à  aT ), puis restituée par le secondaire à partir de l'instant   aT."),
                DecoupTexts::tr("Un filtrage par condensateur est suffisant."),
                DecoupTexts::tr("La tension de sortie est donnée par:   V = E  ×  a  ×  ( (R × T) "
                                "/ (2 × L) )½"),
                dutyCycleAdjustment(DecoupTexts::tr("ou par la période de hachage  T.")),
                DecoupTexts::tr("D  est une diode rapide."),
                flybackSwitchVoltage(),
                DecoupTexts::tr(
                    "Le montage à démagnétisation incomplète                                       "
                    "             permet un courant de sortie plus important."),
            });
    case Converter::FlyIncomplete:
        // The shape is the same nine lines as the complete case. Only the timing of the energy's
        // return, the formula, the adjustment alternative and the last line differ.
        return joined(
            flybackOpening() +
            QStringList{
                DecoupTexts::tr(
                    "L'énergie est emmagasinée durant la période de conduction du transistor  H ( "
                    "de  0  à  aT ), puis restituée par le secondaire de  aT  à  T."),
                DecoupTexts::tr("Un filtrage par condensateur est suffisant."),
                DecoupTexts::tr("La tension de sortie est donnée par:   V = E  ×  ( n2 / n1 )  ×  "
                                "( a / ( 1 - a ) )."),
                dutyCycleAdjustment(DecoupTexts::tr("ou par le rapport du nombre de spires.")),
                DecoupTexts::tr("D  est une diode rapide."),
                flybackSwitchVoltage(),
                DecoupTexts::tr("Ce montage permet un courant de sortie plus important             "
                                "                   que le montage à démagnétisation complète."),
            });
    case Converter::Forward:
        // The forward text shares no lines with the flyback texts: its magnetic element works as a
        // transformer, and its switch voltage depends on n1/n3. It has ten lines.
        return joined({
            DecoupTexts::tr("La tension  E  est constante."),
            DecoupTexts::tr("L'élément magnétique fonctionne en transformateur."),
            DecoupTexts::tr("L'énergie transite du primaire  n1  au secondaire  n2                 "
                            "          pendant la phase de conduction du transistor  H  ."),
            DecoupTexts::tr("Un enroulement auxiliaire  n3  de démagnétisation est nécessaire."),
            DecoupTexts::tr("Un filtrage  L - C  est réalisé en sortie."),
            DecoupTexts::tr("La tension de sortie est donnée par:   V = E  ×  ( n2 / n1 )  ×   a"),
            dutyCycleAdjustment(DecoupTexts::tr("ou par le rapport du nombre de spires  n2 / n1.")),
            DecoupTexts::tr("D1, D2 et D3 sont des diodes rapides."),
            DecoupTexts::tr("H  doit tenir la tension:   E  × (1+n1/n3)."),
            DecoupTexts::tr("Les oscillogrammes sont donnés pour  n1 = n3."),
        });
    }
    // This is reached only for a value outside the three enumerators.
    return {};
}

}  // namespace volterna
