// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "topics/switching/switchingtexts.h"

#include <QStringList>

#include "topics/transformer/transfocalc.h"

namespace volterna {

namespace {

// The formulas are stored in pieces joined by these single characters.
constexpr QChar kTimes(u'\u00D7');
constexpr QChar kOneHalf(u'\u00BD');

QString spaces(int count) {
    return QString(count, u' ');
}

QString joined(const QStringList& lines) {
    return lines.join(QStringLiteral("\r\n"));
}

// A line of labels: each label after its run of spaces.
QString labelLine(std::initializer_list<std::pair<int, const char16_t*>> labels) {
    QString line;
    for (const auto& [before, label] : labels)
        line += spaces(before) + QString::fromUtf16(label);
    return line;
}

// The first lines are the same for the two flyback converters.
QStringList flybackOpening() {
    return {
        QStringLiteral("La tension  E  est constante."),
        QStringLiteral("L'élément magnétique fonctionne en inductance d'accumulation d'énergie."),
    };
}

QString flybackSwitchVoltage() {
    return QStringLiteral("H  doit tenir la tension:   E + V ") + kTimes +
           QStringLiteral(" n1/n2.");
}

QString dutyCycleAdjustment(const QString& orElse) {
    return QStringLiteral("et peut être ajustée par le rapport cyclique  a") + spaces(45) + orElse;
}

}  // namespace

QString decoupPageCaption() {
    return QStringLiteral("Structure d'une alimentation à découpage régulée en tension");
}

QString decoupPageText() {
    const QString reseau = spaces(10) + QStringLiteral("réseau");
    return joined({
        QString(),
        spaces(10) +
            QStringLiteral("Le transformateur assure l'isolation galvanique. Il peut se situer: "),
        QString(),
        spaces(5) + QStringLiteral("- en tête de l'alimentation ( sur le réseau 50 Hz ):"),
        QString(),
        QString(),
        reseau,
        QString(),
        QString(),
        QString(),
        labelLine({{27, u"Transformateur"},
                   {7, u"Redresseur"},
                   {12, u"Filtre"},
                   {14, u"Hacheur"},
                   {16, u"Filtre"},
                   {17, u"Charge"}}),
        QString(),
        QString(),
        spaces(5) + QStringLiteral("- dans une partie intermédiaire, après un onduleur autonome:"),
        QString(),
        QString(),
        reseau,
        QString(),
        QString(),
        QString(),
        labelLine({{29, u"Redresseur"},
                   {10, u"Filtre"},
                   {9, u"Onduleur"},
                   {6, u"Transformateur"},
                   {7, u"Redresseur"},
                   {9, u"Filtre"},
                   {11, u"Charge"}}),
        QString(),
        QString(),
        spaces(10) + QStringLiteral("Cette dernière solution est la plus utilisée, car elle "
                                    "réduit la taille du transformateur."),
    });
}

QString decoupConventionText() {
    return joined(conventionLines());
}

QString converterCaption(Converter converter) {
    switch (converter) {
    case Converter::FlyComplete:
        return QStringLiteral("Convertisseur Flyback à démagnétisation complète");
    case Converter::FlyIncomplete:
        return QStringLiteral("Convertisseur Flyback à démagnétisation incomplète");
    case Converter::Forward: return QStringLiteral("Convertisseur Forward");
    }
    return {};
}

std::optional<Converter> converterOfCaption(const QString& caption) {
    for (Converter c : allConverters)
        if (caption == converterCaption(c))
            return c;
    return std::nullopt;
}

QString converterChoiceText(Converter converter) {
    switch (converter) {
    case Converter::FlyComplete:
        return joined(
            flybackOpening() +
            QStringList{
                QStringLiteral("L'énergie est emmagasinée durant la période de conduction du "
                               "transistor  H ( de  0  à  aT ), puis restituée par le secondaire "
                               "à partir de l'instant   aT."),
                QStringLiteral("Un filtrage par condensateur est suffisant."),
                QStringLiteral("La tension de sortie est donnée par:   V = E  ") + kTimes +
                    QStringLiteral("  a  ") + kTimes + QStringLiteral("  ( (R ") + kTimes +
                    QStringLiteral(" T) / (2 ") + kTimes + QStringLiteral(" L) )") + kOneHalf,
                dutyCycleAdjustment(QStringLiteral("ou par la période de hachage  T.")),
                QStringLiteral("D  est une diode rapide."),
                flybackSwitchVoltage(),
                QStringLiteral("Le montage à démagnétisation incomplète") + spaces(52) +
                    QStringLiteral("permet un courant de sortie plus important."),
            });
    case Converter::FlyIncomplete:
        return joined(
            flybackOpening() +
            QStringList{
                QStringLiteral("L'énergie est emmagasinée durant la période de conduction du "
                               "transistor  H ( de  0  à  aT ), puis restituée par le secondaire "
                               "de  aT  à  T."),
                QStringLiteral("Un filtrage par condensateur est suffisant."),
                QStringLiteral("La tension de sortie est donnée par:   V = E  ") + kTimes +
                    QStringLiteral("  ( n2 / n1 )  ") + kTimes +
                    QStringLiteral("  ( a / ( 1 - a ) )."),
                dutyCycleAdjustment(QStringLiteral("ou par le rapport du nombre de spires.")),
                QStringLiteral("D  est une diode rapide."),
                flybackSwitchVoltage(),
                QStringLiteral("Ce montage permet un courant de sortie plus important") +
                    spaces(32) + QStringLiteral("que le montage à démagnétisation complète."),
            });
    case Converter::Forward:
        return joined({
            QStringLiteral("La tension  E  est constante."),
            QStringLiteral("L'élément magnétique fonctionne en transformateur."),
            QStringLiteral("L'énergie transite du primaire  n1  au secondaire  n2") + spaces(27) +
                QStringLiteral("pendant la phase de conduction du transistor  H  ."),
            QStringLiteral("Un enroulement auxiliaire  n3  de démagnétisation est nécessaire."),
            QStringLiteral("Un filtrage  L - C  est réalisé en sortie."),
            QStringLiteral("La tension de sortie est donnée par:   V = E  ") + kTimes +
                QStringLiteral("  ( n2 / n1 )  ") + kTimes + QStringLiteral("   a"),
            dutyCycleAdjustment(QStringLiteral("ou par le rapport du nombre de spires  n2 / n1.")),
            QStringLiteral("D1, D2 et D3 sont des diodes rapides."),
            QStringLiteral("H  doit tenir la tension:   E  ") + kTimes +
                QStringLiteral(" (1+n1/n3)."),
            QStringLiteral("Les oscillogrammes sont donnés pour  n1 = n3."),
        });
    }
    return {};
}

}  // namespace volterna
