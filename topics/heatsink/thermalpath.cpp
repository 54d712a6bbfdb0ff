// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "topics/heatsink/thermalpath.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "core/numbers.h"
#include "surface/page.h"
#include "surface/plot.h"

namespace volterna {

namespace {

// The texts are translated with those of the window that shows them.
struct WaveTexts {
    Q_DECLARE_TR_FUNCTIONS(Oscillo)
};

constexpr QChar kTimes(u'\u00D7');

// Temperatures and their drops as the window writes them: to a tenth of a degree, in Str form.
QString tenths(double value) {
    // Rounds to the nearest tenth. A value that rounds to zero from below, such as -0.04, gives
    // -0.0; it compares equal to 0, so +0.0 is passed on instead of the signed zero.
    const double rounded = std::round(value * 10) / 10;
    return strForm(rounded == 0 ? 0.0 : rounded);
}

}  // namespace

// Builds the path in two passes. The names, resistances and labels are set first, with every drop
// and temperature at 0. The drops and temperatures are then filled in from the ambient end.
ThermalPath thermalPath(const DissipInputs& in, const DissipResult& result) {
    ThermalPath path;
    path.pth = in.pth;
    path.tjMax = in.tjMax;
    // The heat sink's step takes displayedRthRA rather than result.rthRA, so the ladder and the
    // summary show the same RthR-A that the results print.
    path.steps = {{
        {QStringLiteral("RthJ-C"), in.rthJC, 0},
        {QStringLiteral("RthC-R"), in.rthCR, 0},
        {QStringLiteral("Rthi"), in.rthI, 0},
        {QStringLiteral("RthR-A"), displayedRthRA(result), 0},
    }};
    path.nodes = {{
        {QStringLiteral("Tj"), WaveTexts::tr("jonction"), 0},
        {QStringLiteral("Tc"), WaveTexts::tr("boîtier"), 0},
        {QString(), QString(), 0},  // between the contact and the insulator
        {QStringLiteral("Tr"), WaveTexts::tr("dissipateur"), 0},
        {QStringLiteral("Ta"), WaveTexts::tr("air ambiant"), 0},
    }};
    // From the air upwards: every node is warmer than the next by the drop across the
    // resistance between them.
    path.nodes[4].temperature = in.ta;
    // Runs from the last step to the first because each node's temperature needs the one on its
    // air side. Example: Ta = 40, Pth = 10 and RthR-A = 2 give a drop of 20, so Tr = 60. Then Rthi
    // = 0.5 gives 5, so node 2 = 65, and so on up to Tj.
    for (int i = 3; i >= 0; --i) {
        ThermalStep& step = path.steps[size_t(i)];
        step.drop = in.pth * step.resistance;
        path.nodes[size_t(i)].temperature = path.nodes[size_t(i) + 1].temperature + step.drop;
    }
    return path;
}

// Returns five lines: the resistances, the drops and their total, the four named temperatures, the
// check of Tj against Tjmax, and a closing remark.
QStringList thermalPathSummary(const ThermalPath& path) {
    const auto& s = path.steps;
    const auto& n = path.nodes;
    // The drops add up to tj() minus Ta, so this total is what lifts the ambient temperature to
    // the junction's.
    double total = 0;
    for (const ThermalStep& step : s)
        total += step.drop;
    return {
        WaveTexts::tr("Pth = %1 W  traverse  RthJ-C = %2,  RthC-R = %3,  Rthi = %4  et  "
                      "RthR-A = %5 °C/W,  la résistance requise du dissipateur.")
            .arg(strForm(path.pth), strForm(s[0].resistance), strForm(s[1].resistance),
                 strForm(s[2].resistance), strForm(s[3].resistance)),
        WaveTexts::tr("Chacune abaisse la température de  Pth %1 Rth:  %2,  %3,  %4  et  %5 °C,  "
                      "en tout  %6 °C.")
            .arg(kTimes)
            .arg(tenths(s[0].drop), tenths(s[1].drop), tenths(s[2].drop), tenths(s[3].drop),
                 tenths(total)),
        WaveTexts::tr("Températures:  Tj = %1 °C (jonction),  Tc = %2 °C (boîtier),  Tr = %3 °C "
                      "(dissipateur),  Ta = %4 °C (air).")
            .arg(tenths(n[0].temperature), tenths(n[1].temperature), tenths(n[3].temperature),
                 tenths(n[4].temperature)),
        WaveTexts::tr("Ta plus les quatre chutes donne  Tj = %1 °C  (Tjmax = %2 °C).")
            .arg(tenths(path.tj()), strForm(path.tjMax)),
        WaveTexts::tr("Un dissipateur de résistance plus faible que RthR-A garde la jonction "
                      "plus froide."),
    };
}

void drawThermalPath(Page& page, const DissipInputs& in, const DissipResult& result) {
    const ThermalPath path = thermalPath(in, result);
    const PageSettingsKept kept(page);
    const double width = page.clientSize().width();
    const QColor black = plotcolour::axis;
    const QColor temperature = plotcolour::voltage;

    // The temperature along the path; its columns are the nodes of the ladder above it.
    const double ta = path.nodes[4].temperature;
    // The top of the chart covers both the Tjmax level and the computed Tj, whichever is higher.
    const double hot = std::max(path.tjMax, path.tj());
    // Keeps the vertical range above zero when every drop is 0 and Tjmax equals Ta. Without it,
    // the bottom and top of the plot would be the same value.
    const double spread = std::max(hot - ta, 1e-3);
    const QRectF chart(QPointF(48, 150), QPointF(width - 36, drawingBottom(page) - 6));
    // Node i sits at x = i. The range -0.3 to 4.3 leaves a margin beside the outer columns. The
    // value range adds 8 % of the spread below Ta and 18 % above the top, which leaves room for
    // the Tjmax label.
    Plot plot(page, chart, -0.3, 4.3, ta - 0.08 * spread, hot + 0.18 * spread);
    // Node columns are rounded to whole pixels so the ladder, the dotted guides and the chart
    // markers line up.
    auto x = [&](int i) { return std::round(plot.xAt(i)); };

    // The heat sink's column stands out, in the chart and in the ladder.
    page.setFillStyle(FillStyle::Solid);
    // Shades the band between node 3 and node 4, where the heat sink's step lies on the curve.
    page.line(x(3), chart.top(), x(4), chart.bottom(), plotcolour::highlight, LineForm::FilledBox);
    plot.valueAxis(graduations(ta - 0.08 * spread, hot + 0.18 * spread, 6),
                   WaveTexts::tr("T (°C),  le long du chemin de la chaleur"));
    page.setDrawWidth(1);
    page.setDrawStyle(DrawStyle::Solid);
    page.line(chart.left(), chart.bottom(), chart.right(), chart.bottom(), black);

    // The ladder.
    const double wireY = 78;
    // Each dotted guide runs from just under the ladder's wire down to that node's point on the
    // temperature curve.
    for (int i = 0; i < 5; ++i) {
        page.setDrawStyle(DrawStyle::Dot);
        page.line(x(i), wireY + 6, x(i), plot.yAt(path.nodes[size_t(i)].temperature),
                  plotcolour::faint);
    }
    page.setDrawStyle(DrawStyle::Solid);
    page.line(x(0), wireY, x(4), wireY, black);
    constexpr double boxWidth = 62, boxHeight = 20;
    // Step i's box is centred halfway between node i and node i + 1. Only the last step, the
    // required heat sink, gets a thicker outline, the highlight fill and the "requise" label.
    for (int i = 0; i < 4; ++i) {
        const ThermalStep& step = path.steps[size_t(i)];
        const bool required = i == 3;
        const double centre = (x(i) + x(i + 1)) / 2;
        page.setDrawWidth(required ? 2 : 1);
        page.setFillColor(required ? plotcolour::highlight : QColor(255, 255, 255));
        page.line(centre - boxWidth / 2, wireY - boxHeight / 2, centre + boxWidth / 2,
                  wireY + boxHeight / 2, black, LineForm::Box);
        page.label(centre, wireY, step.name, black, Qt::AlignHCenter | Qt::AlignVCenter);
        page.label(centre, wireY + boxHeight / 2 + 2,
                   QStringLiteral("%1 °C/W").arg(strForm(step.resistance)), black,
                   Qt::AlignHCenter | Qt::AlignTop);
        if (required)
            page.label(centre, wireY - boxHeight / 2 - 2, WaveTexts::tr("requise"), black,
                       Qt::AlignHCenter | Qt::AlignBottom);
    }
    page.setDrawWidth(1);
    page.setFillColor(black);
    for (int i = 0; i < 5; ++i) {
        const ThermalNode& node = path.nodes[size_t(i)];
        page.circle(x(i), wireY, 3, black);
        // The node between the contact and the insulator has no name, so it shows only its
        // temperature.
        const QString name =
            node.name.isEmpty()
                ? QStringLiteral("%1 °C").arg(tenths(node.temperature))
                : QStringLiteral("%1 = %2 °C").arg(node.name, tenths(node.temperature));
        page.label(x(i), wireY - 16, name, temperature, Qt::AlignHCenter | Qt::AlignBottom);
        page.label(x(i), wireY - 29, node.what, black, Qt::AlignHCenter | Qt::AlignBottom);
    }
    // The heat, from the junction to the air.
    drawArrow(page, QPointF(x(0), 20), QPointF(x(4), 20), plotcolour::current, false);
    page.label((x(0) + x(4)) / 2, 19, QStringLiteral("Pth = %1 W").arg(strForm(path.pth)),
               plotcolour::current, Qt::AlignHCenter | Qt::AlignBottom);

    // The temperature falling from node to node, under Tjmax.
    std::vector<double> xs, ts;
    for (int i = 0; i < 5; ++i) {
        xs.push_back(i);
        ts.push_back(path.nodes[size_t(i)].temperature);
    }
    // The x values are the node indices, so every point of the curve falls under its node in the
    // ladder.
    plot.curve(xs, ts, temperature, 2);
    page.setFillStyle(FillStyle::Solid);
    page.setFillColor(temperature);
    for (int i = 0; i < 5; ++i)
        page.circle(x(i), plot.yAt(ts[size_t(i)]), 3, temperature);
    plot.level(path.tjMax, black, QStringLiteral("Tjmax = %1 °C").arg(strForm(path.tjMax)), false,
               2.0);
    for (int i = 0; i < 4; ++i) {
        const double midX = (x(i) + x(i + 1)) / 2;
        const double midY = (plot.yAt(ts[size_t(i)]) + plot.yAt(ts[size_t(i) + 1])) / 2;
        // Any padding is removed before the zero test, so a zero drop reads "0 °C" rather than "-0
        // °C".
        const QString drop = tenths(path.steps[size_t(i)].drop).trimmed();
        // Only the heat sink's drop gets the highlight background. The others pass an invalid
        // colour.
        clearLabel(page, midX + 4, midY - 2,
                   drop == u"0" ? QStringLiteral("0 °C") : QStringLiteral("-%1 °C").arg(drop),
                   temperature, Qt::AlignLeft | Qt::AlignBottom,
                   i == 3 ? plotcolour::highlight : QColor());
    }

    // Prints the same lines that thermalPathSummary gives screen readers, under the drawing.
    printSummary(page, thermalPathSummary(path));
}

}  // namespace volterna
