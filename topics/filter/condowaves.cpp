// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "topics/filter/condowaves.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/numbers.h"
#include "surface/page.h"
#include "surface/plot.h"

namespace volterna {

namespace {

// The texts are translated with those of the window that shows them.
struct WaveTexts {
    Q_DECLARE_TR_FUNCTIONS(Oscillo)
};

// Samples drawn per period of the rectified voltage.
constexpr int kSamplesPerPeriod = 160;
constexpr int kPeriodsShown = 3;

// A simulated value as the window writes it: three significant digits, in Str form.
QString shown(double value) {
    return strForm(roundedTo(value, 3));
}

}  // namespace

double condoRectified(const CondoWaves& waves, double t) {
    const double c = std::cos(waves.w * t);
    return waves.vrMax * (waves.halfWave ? std::max(c, 0.0) : std::abs(c));
}

double condoCapacitorVoltage(const CondoWaves& waves, double t) {
    const double tau = t - std::floor(t / waves.period) * waves.period;
    if (tau <= waves.t0 || tau >= waves.td)
        return condoRectified(waves, t);
    return waves.vrT0 * std::exp(-(tau - waves.t0) / (waves.r * waves.c));
}

CondoWaves simulateCondo(const CondoInputs& in, const CondoResult& result) {
    CondoWaves s;
    s.halfWave = in.halfWave;
    s.vrMax = in.vrMax;
    s.computedC = result.c;
    s.c = displayedMicrofarads(result.c) * 1e-6;
    s.r = result.r;
    s.w = result.w;
    // The period of |cos(w t)| itself (the calculator's w is 100 x 3.1416 rad/s).
    s.period = (in.halfWave ? 2 : 1) * std::numbers::pi / s.w;
    const double rc = s.r * s.c;

    // The diodes conduct past the peak while the sine falls more slowly than C discharges:
    // w Vm sin(w t) < Vm cos(w t) / R C.
    s.t0 = std::atan(1 / (s.w * rc)) / s.w;
    s.vrT0 = condoRectified(s, s.t0);
    // The rising quarter of the sine before the next peak meets the falling exponential once:
    // their difference grows from below zero to above it.
    double low = s.period - std::numbers::pi / (2 * s.w);
    double high = s.period;
    auto gap = [&](double t) { return condoRectified(s, t) - s.vrT0 * std::exp(-(t - s.t0) / rc); };
    for (int i = 0; i < 200 && high - low > 1e-15; ++i) {
        const double mid = (low + high) / 2;
        (gap(mid) < 0 ? low : high) = mid;
    }
    s.td = (low + high) / 2;
    s.vrMin = condoRectified(s, s.td);
    s.ripple = s.vrMax - s.vrMin;

    s.printedVrMin = numtext::cutDown(in.vrMin, 1);
    s.printedTd = numtext::cutDown(result.td * 1000, 1) / 1000;

    for (int k = 0; k < kPeriodsShown; ++k) {
        const double start = k * s.period;
        for (int j = 0; j < kSamplesPerPeriod; ++j)
            s.t.push_back(start + j * s.period / kSamplesPerPeriod);
        s.t.push_back(start + s.t0);
        s.t.push_back(start + s.td);
    }
    s.t.push_back(kPeriodsShown * s.period);
    std::sort(s.t.begin(), s.t.end());
    for (double t : s.t) {
        s.rectified.push_back(condoRectified(s, t));
        s.vr.push_back(condoCapacitorVoltage(s, t));
    }
    return s;
}

bool condoAgreesWithCalculation(const CondoWaves& waves) {
    return std::abs(waves.vrMin - waves.printedVrMin) <= 0.01 * waves.printedVrMin;
}

QStringList condoWavesSummary(const CondoInputs& in, const CondoWaves& waves) {
    const QString type = in.halfWave ? halfWaveRectifierText() : fullWaveRectifierText();
    QStringList lines{
        WaveTexts::tr("%1;  C = %2 µF,  R = %3 ohm(s)  (iR(moy) = %4 A).")
            .arg(type, strForm(waves.c * 1e6), strForm(numtext::cutDown(waves.r, 1)),
                 strForm(numtext::cutDown(in.irMoy, 2))),
        WaveTexts::tr("Vr(max) = %1 V,  Vr(min) = %2 V  (calcul: %3 V),  ondulation crête à "
                      "crête: %4 V.")
            .arg(strForm(waves.vrMax), shown(waves.vrMin), strForm(waves.printedVrMin),
                 shown(waves.ripple)),
        WaveTexts::tr("Les diodes conduisent jusqu'à  t0 = %1 ms  après le sommet E,  puis C se "
                      "décharge dans R jusqu'en F:")
            .arg(shown(waves.t0 * 1000)),
        WaveTexts::tr("td = %1 ms  (calcul: %2 ms);  C se recharge ensuite le long de la "
                      "sinusoïde jusqu'au sommet G,  %3 ms  après E.")
            .arg(shown(waves.td * 1000), strForm(waves.printedTd * 1000),
                 shown(waves.period * 1000)),
    };
    if (!condoAgreesWithCalculation(waves)) {
        const QString off = shown(100 * (waves.vrMin - waves.printedVrMin) / waves.printedVrMin);
        if (waves.c < 0.99 * waves.computedC) {
            lines << WaveTexts::tr(
                         "Vr(min) s'écarte de %1 % du calcul: la capacité affichée, "
                         "coupée au µF, est plus faible que celle calculée (%2 µF).")
                         .arg(off, shown(waves.computedC * 1e6));
        } else {
            lines << WaveTexts::tr(
                         "Ondulation forte: la décharge commence nettement après le "
                         "sommet, et Vr(min) s'écarte de %1 % de la valeur calculée.")
                         .arg(off);
        }
    }
    return lines;
}

void drawCondoWaves(Page& page, const CondoInputs& in, const CondoResult& result) {
    const CondoWaves s = simulateCondo(in, result);
    const PageSettingsKept kept(page);
    const double width = page.clientSize().width();
    const QRectF area(QPointF(48, 34), QPointF(width - 62, drawingBottom(page) - 18));
    const double span = kPeriodsShown * s.period;
    const double top = s.vrMax * 1.18;
    Plot plot(page, area, 0, span, 0, top);
    const TimeUnit unit = timeUnitFor(span);
    plot.timeAxis(graduations(0, span, 8), unit);
    plot.valueAxis(graduations(0, s.vrMax, 6), QStringLiteral("V"));

    // Legend, above the drawing.
    const double legendY = 6;
    page.setDrawWidth(1);
    page.line(width - 330, legendY + 6, width - 310, legendY + 6, plotcolour::voltage);
    page.label(width - 305, legendY, WaveTexts::tr("tension redressée (sans C)"),
               plotcolour::voltage);
    page.setDrawWidth(2);
    page.line(width - 160, legendY + 6, width - 140, legendY + 6, plotcolour::current);
    page.label(width - 135, legendY, WaveTexts::tr("Vr, aux bornes de C"), plotcolour::current);

    plot.curve(s.t, s.rectified, plotcolour::voltage, 1);
    plot.curve(s.t, s.vr, plotcolour::current, 2);
    // The levels are named between the last two peaks, where the rectified sine is lowest.
    const double between = (kPeriodsShown - 0.5) * s.period;
    plot.level(s.vrMax, plotcolour::level, QStringLiteral("Vr(max) = %1 V").arg(strForm(s.vrMax)),
               false, between);
    plot.level(s.vrMin, plotcolour::level, QStringLiteral("Vr(min) = %1 V").arg(shown(s.vrMin)),
               true, between);

    // The points of the page: E the peak at t = 0, F the end of the discharge, G the next peak.
    const QColor black = plotcolour::axis;
    page.label(plot.xAt(0) + 3, plot.yAt(s.vrMax) - 1, QStringLiteral("E"), black,
               Qt::AlignLeft | Qt::AlignBottom);
    page.label(plot.xAt(s.td) + 3, plot.yAt(s.vrMin) + 1, QStringLiteral("F"), black,
               Qt::AlignLeft | Qt::AlignTop);
    page.label(plot.xAt(s.period), plot.yAt(s.vrMax) - 1, QStringLiteral("G"), black,
               Qt::AlignHCenter | Qt::AlignBottom);

    // td, from E to F, under the lowest point.
    plot.verticalMark(s.td, s.vrMin, plotcolour::level);
    const double tdY = plot.yAt(s.vrMin) + 24;
    drawArrow(page, QPointF(plot.xAt(0), tdY), QPointF(plot.xAt(s.td), tdY), black);
    clearLabel(page, (plot.xAt(0) + plot.xAt(s.td)) / 2, tdY - 2,
               QStringLiteral("td = %1 ms").arg(shown(s.td * 1000)), black,
               Qt::AlignHCenter | Qt::AlignBottom);

    // The ripple, from Vr(min) to Vr(max), beside the drawing.
    const double rippleX = area.right() + 8;
    drawArrow(page, QPointF(rippleX, plot.yAt(s.vrMin)), QPointF(rippleX, plot.yAt(s.vrMax)),
              plotcolour::current);
    const double middle = (plot.yAt(s.vrMin) + plot.yAt(s.vrMax)) / 2;
    page.label(rippleX + 4, middle, QStringLiteral("ΔVr ="), plotcolour::current,
               Qt::AlignLeft | Qt::AlignBottom);
    page.label(rippleX + 4, middle, QStringLiteral("%1 V").arg(shown(s.ripple)),
               plotcolour::current, Qt::AlignLeft | Qt::AlignTop);

    printSummary(page, condoWavesSummary(in, s));
}

}  // namespace volterna
