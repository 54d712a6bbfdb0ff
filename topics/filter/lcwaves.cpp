// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "topics/filter/lcwaves.h"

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

constexpr int kSteps = 1024;   // integration steps per period
constexpr int kDrawEvery = 8;  // one drawn sample every so many steps
constexpr int kPeriodsShown = 3;
constexpr int kMostPeriods = 4000;  // to reach the steady state when iL stops at zero

struct State {
    double i = 0;  // in L
    double v = 0;  // across C
};

State operator+(State a, State b) {
    return {a.i + b.i, a.v + b.v};
}

State operator*(double k, State a) {
    return {k * a.i, k * a.v};
}

// The circuit over one period of its input, integrated step by step.
class Circuit {
public:
    Circuit(const LcInputs& in, double l, double c, double r) : m_l(l), m_c(c), m_r(r) {
        const double h = 1.0 / (in.f * kSteps);
        // Inside a step the input of the chopper is constant (its edges fall between steps);
        // the rectified sine is taken where each stage of the step stands.
        const bool square = in.input == LcInput::Hacheur;
        for (int k = 0; k < kSteps; ++k) {
            const double mid = lcInputVoltage(in.input, in.vCrete, in.f, (k + 0.5) * h);
            m_start.push_back(square ? mid : lcInputVoltage(in.input, in.vCrete, in.f, k * h));
            m_middle.push_back(mid);
            m_end.push_back(square ? mid : lcInputVoltage(in.input, in.vCrete, in.f, (k + 1) * h));
        }
        m_h = h;
    }

    // One period from `x`. With `blocking`, iL cannot go below zero: while it is zero and the
    // input is below Vr, no diode conducts and L carries nothing. Without `driven` the input is
    // held at zero (the free response). `record` receives the state and the voltage at the
    // filter's input at the start of every step.
    State period(State x, bool blocking, bool driven, std::vector<State>* record = nullptr,
                 std::vector<double>* inputs = nullptr) const {
        for (int k = 0; k < kSteps; ++k) {
            const double u0 = driven ? m_start[k] : 0;
            const double um = driven ? m_middle[k] : 0;
            const double u1 = driven ? m_end[k] : 0;
            if (record)
                record->push_back(x);
            if (inputs)
                inputs->push_back(blocking && x.i <= 0 && u0 < x.v ? x.v : u0);
            const State k1 = slope(x, u0, blocking);
            const State k2 = slope(x + (m_h / 2) * k1, um, blocking);
            const State k3 = slope(x + (m_h / 2) * k2, um, blocking);
            const State k4 = slope(x + m_h * k3, u1, blocking);
            x = x + (m_h / 6) * (k1 + 2 * k2 + 2 * k3 + k4);
            if (blocking && x.i < 0)
                x.i = 0;
        }
        return x;
    }

private:
    State slope(State x, double u, bool blocking) const {
        const double di = blocking && x.i <= 0 && u < x.v ? 0 : (u - x.v) / m_l;
        return {di, (x.i - x.v / m_r) / m_c};
    }

    double m_l, m_c, m_r, m_h = 0;
    std::vector<double> m_start, m_middle, m_end;
};

// The periodic state of the linear circuit (iL free to change sign): x0 = Phi x0 + p over one
// period, with Phi the free response and p the response from rest.
State linearSteadyState(const Circuit& circuit) {
    const State p = circuit.period({}, false, true);
    const State a = circuit.period({1, 0}, false, false);
    const State b = circuit.period({0, 1}, false, false);
    const double m11 = 1 - a.i, m12 = -b.i, m21 = -a.v, m22 = 1 - b.v;
    const double det = m11 * m22 - m12 * m21;
    return {(m22 * p.i - m12 * p.v) / det, (m11 * p.v - m21 * p.i) / det};
}

// A measured value as the window writes it: three significant digits, in Str form.
QString shown(double value) {
    return strForm(roundedTo(value, 3));
}

// The largest of 1, 2, 5, 10, 20, 50... not above `most` (1 at least).
double magnificationFor(double most) {
    double best = 1;
    for (double decade = 1; decade <= 1e9; decade *= 10)
        for (double k : {1.0, 2.0, 5.0})
            if (k * decade <= most)
                best = k * decade;
    return best;
}

}  // namespace

double lcInputVoltage(LcInput input, double vCrete, double f, double t) {
    const double phase = t * f - std::floor(t * f);
    if (input == LcInput::Hacheur)
        return phase < 0.5 ? vCrete : 0.0;
    const int n = input == LcInput::MonoDouble ? 2 : input == LcInput::TriSimple ? 3 : 6;
    // One cap of the sine per period, from one commutation to the next, its peak in the middle.
    return vCrete * std::cos(2 * std::numbers::pi * (phase - 0.5) / n);
}

LcWaves simulateLc(const LcInputs& in, const LcResult& result) {
    LcWaves s;
    s.input = in.input;
    s.vCrete = in.vCrete;
    s.f = in.f;
    s.period = 1 / in.f;
    s.l = displayedTenthsOfMicro(result.l) * 1e-6;
    s.c = displayedTenthsOfMicro(result.c) * 1e-6;
    s.r = result.r;
    const double w = 2 * std::numbers::pi * in.f;
    s.lcw2 = s.l * s.c * w * w;
    s.requestedPercent = in.dVr;

    const Circuit circuit(in, s.l, s.c, s.r);
    State x = linearSteadyState(circuit);
    std::vector<State> states;
    std::vector<double> inputs;
    circuit.period(x, false, true, &states);
    const bool negative =
        std::any_of(states.begin(), states.end(), [](const State& st) { return st.i < 0; });
    if (negative) {
        // The diodes stop iL at zero: the circuit is no longer linear. Run it until it repeats.
        const double scaleI = std::max(std::abs(result.vrMoy / s.r), 1e-12);
        const double scaleV = std::max(in.vCrete, 1e-12);
        x.i = std::max(x.i, 0.0);
        for (int n = 0; n < kMostPeriods; ++n) {
            const State next = circuit.period(x, true, true);
            const bool settled = std::abs(next.i - x.i) <= 1e-10 * scaleI &&
                                 std::abs(next.v - x.v) <= 1e-10 * scaleV;
            x = next;
            if (settled)
                break;
        }
    }
    states.clear();
    circuit.period(x, negative, true, &states, &inputs);

    double sumI = 0, sumV = 0;
    s.iLMin = s.iLMax = states.front().i;
    s.vrMin = s.vrMax = states.front().v;
    for (const State& st : states) {
        sumI += st.i;
        sumV += st.v;
        s.iLMin = std::min(s.iLMin, st.i);
        s.iLMax = std::max(s.iLMax, st.i);
        s.vrMin = std::min(s.vrMin, st.v);
        s.vrMax = std::max(s.vrMax, st.v);
        s.periodVr.push_back(st.v);
    }
    s.iLMean = sumI / double(states.size());
    s.vrMean = sumV / double(states.size());
    s.ripple = s.vrMax - s.vrMin;
    s.ripplePercent = 100 * s.ripple / s.vrMean;
    s.continuous = s.iLMin > 1e-9 * std::max(s.iLMean, 1e-12);

    for (int p = 0; p < kPeriodsShown; ++p)
        for (int k = 0; k < kSteps; k += kDrawEvery) {
            s.t.push_back((p + double(k) / kSteps) * s.period);
            s.v.push_back(inputs[size_t(k)]);
            s.iL.push_back(states[size_t(k)].i);
            s.vr.push_back(states[size_t(k)].v);
        }
    s.t.push_back(kPeriodsShown * s.period);
    s.v.push_back(inputs.front());
    s.iL.push_back(states.front().i);
    s.vr.push_back(states.front().v);
    return s;
}

QStringList lcWavesSummary(const LcInputs& in, const LcWaves& waves, double magnification) {
    using numtext::cutDown;
    const QString iL = waves.continuous
                           ? WaveTexts::tr(
                                 "iL:  moyenne  IL = %1 A,  de %2 A à %3 A  (ondulation "
                                 "crête à crête: %4 A);  conduction continue.")
                           : WaveTexts::tr(
                                 "iL:  moyenne  IL = %1 A,  de %2 A à %3 A  (ondulation "
                                 "crête à crête: %4 A);  iL s'annule: conduction "
                                 "discontinue.");
    const QString vrMean = shown(waves.vrMean), ripple = shown(waves.ripple),
                  percent = shown(waves.ripplePercent), asked = strForm(cutDown(in.dVr, 1));
    const QString vr =
        magnification > 1
            ? WaveTexts::tr(
                  "Vr:  moyenne %1 V,  ondulation crête à crête %2 V,  soit %3 %  "
                  "(demandé: %4 %),  agrandie %5 fois sur le dessin.")
                  .arg(vrMean, ripple, percent, asked, QString::number(magnification, 'f', 0))
            : WaveTexts::tr(
                  "Vr:  moyenne %1 V,  ondulation crête à crête %2 V,  soit %3 %  "
                  "(demandé: %4 %),  à l'échelle de V sur le dessin.")
                  .arg(vrMean, ripple, percent, asked);
    QStringList lines{
        WaveTexts::tr("%1;  L = %2 µH,  C = %3 µF,  charge  R = %4 ohm(s).")
            .arg(lcInputText(in.input), strForm(waves.l * 1e6), strForm(waves.c * 1e6),
                 shown(waves.r)),
        WaveTexts::tr("V:  V(crête) = %1 V,  f = %2 Hz,  moyenne %3 V.")
            .arg(strForm(cutDown(in.vCrete, 1)), strForm(cutDown(in.f, 1)), shown(waves.vrMean)),
        iL.arg(shown(waves.iLMean), shown(waves.iLMin), shown(waves.iLMax),
               shown(waves.iLMax - waves.iLMin)),
        vr,
    };
    const double off = waves.ripplePercent / waves.requestedPercent - 1;
    if (std::abs(off) > 0.1 || !waves.continuous) {
        lines << WaveTexts::tr(
                     "Le calcul ne garde que le fondamental de V et suppose  L C w² "
                     "très grand devant 1;  ici  L C w² = %1.")
                     .arg(shown(waves.lcw2));
    }
    return lines;
}

double drawLcWaves(Page& page, const LcInputs& in, const LcResult& result) {
    const LcWaves s = simulateLc(in, result);
    const PageSettingsKept kept(page);
    const double width = page.clientSize().width();
    const double left = 56, right = width - 62;
    constexpr double firstTop = 24, gap = 31;
    const double lastBottom = drawingBottom(page) - 14;
    const double height = (lastBottom - firstTop - 2 * gap) / 3;
    auto panel = [&](int i) {
        const double top = firstTop + i * (height + gap);
        return QRectF(QPointF(left, top), QPointF(right, top + height));
    };
    const double span = kPeriodsShown * s.period;
    const TimeUnit unit = timeUnitFor(span);
    const std::vector<double> timeTicks = graduations(0, span, 8);
    const QColor black = plotcolour::axis;

    // V, at the filter's input, and its mean.
    const double vTop = s.vCrete * 1.2;
    Plot vPlot(page, panel(0), 0, span, 0, vTop);
    vPlot.timeAxis(timeTicks, unit);
    vPlot.valueAxis(graduations(0, s.vCrete, 4), WaveTexts::tr("V (V),  à l'entrée du filtre"));
    vPlot.curve(s.t, s.v, plotcolour::voltage, 2);
    vPlot.level(s.vrMean, plotcolour::level,
                WaveTexts::tr("valeur moyenne %1 V").arg(shown(s.vrMean)), true);
    page.label(vPlot.xAt(span / 2), vPlot.yAt(s.vCrete) - 1,
               WaveTexts::tr("V(crête) = %1 V").arg(strForm(s.vCrete)), black,
               Qt::AlignHCenter | Qt::AlignBottom);

    // iL, its mean and its ripple.
    const double iTop = std::max(s.iLMax, 1e-9) * 1.25;
    Plot iPlot(page, panel(1), 0, span, 0, iTop);
    iPlot.timeAxis(timeTicks, unit);
    iPlot.valueAxis(graduations(0, s.iLMax, 4), WaveTexts::tr("iL (A),  dans l'inductance"));
    iPlot.curve(s.t, s.iL, plotcolour::current, 2);
    iPlot.level(s.iLMean, plotcolour::level, QStringLiteral("IL = %1 A").arg(shown(s.iLMean)),
                true);
    const double iArrowX = right + 8;
    drawArrow(page, QPointF(iArrowX, iPlot.yAt(s.iLMin)), QPointF(iArrowX, iPlot.yAt(s.iLMax)),
              plotcolour::current);
    const double iMiddle = (iPlot.yAt(s.iLMin) + iPlot.yAt(s.iLMax)) / 2;
    page.label(iArrowX + 4, iMiddle, QStringLiteral("ΔiL ="), plotcolour::current,
               Qt::AlignLeft | Qt::AlignBottom);
    page.label(iArrowX + 4, iMiddle, QStringLiteral("%1 A").arg(shown(s.iLMax - s.iLMin)),
               plotcolour::current, Qt::AlignLeft | Qt::AlignTop);

    // Vr, its ripple enlarged against the scale of V.
    const double most = s.ripple > 0 ? 0.7 * vTop / s.ripple : 1;
    const double magnification = magnificationFor(most);
    const double half = vTop / magnification / 2;
    const double centre = (s.vrMax + s.vrMin) / 2;
    Plot rPlot(page, panel(2), 0, span, centre - half, centre + half);
    rPlot.timeAxis(timeTicks, unit);
    const QString enlarged =
        magnification > 1 ? WaveTexts::tr("Vr (V),  ondulation agrandie %1 fois").arg(magnification)
                          : QStringLiteral("Vr (V)");
    rPlot.valueAxis(graduations(centre - half, centre + half, 4), enlarged);
    rPlot.curve(s.t, s.vr, plotcolour::voltage, 2);
    rPlot.level(s.vrMean, plotcolour::level, QStringLiteral("%1 V").arg(shown(s.vrMean)), true);
    const double rArrowX = right + 8;
    drawArrow(page, QPointF(rArrowX, rPlot.yAt(s.vrMin)), QPointF(rArrowX, rPlot.yAt(s.vrMax)),
              plotcolour::voltage);
    const double rMiddle = (rPlot.yAt(s.vrMin) + rPlot.yAt(s.vrMax)) / 2;
    page.label(rArrowX + 4, rMiddle, QStringLiteral("ΔVr ="), plotcolour::voltage,
               Qt::AlignLeft | Qt::AlignBottom);
    page.label(rArrowX + 4, rMiddle, QStringLiteral("%1 V").arg(shown(s.ripple)),
               plotcolour::voltage, Qt::AlignLeft | Qt::AlignTop);

    printSummary(page, lcWavesSummary(in, s, magnification));
    return magnification;
}

}  // namespace volterna
