// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// The student's own oscillograms, without windows: the simulations against the calculators and
// against independent computations, the thermal path against the heat sink calculator, and the
// drawings they make on the oscillograms window's page.

#include <QTest>
#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "core/numbers.h"
#include "surface/page.h"
#include "surface/pagefont.h"
#include "surface/plot.h"
#include "topics/filter/condowaves.h"
#include "topics/filter/lcwaves.h"
#include "topics/heatsink/thermalpath.h"

using namespace volterna;

Q_DECLARE_METATYPE(volterna::LcInput)
Q_DECLARE_METATYPE(volterna::DissipInputs)

namespace {

constexpr double pi = std::numbers::pi;

// The page of the oscillograms window (9000 x 7200 twips).
PageDesign oscilloPage() {
    PageDesign design;
    design.clientSize = QSize(600, 480);
    return design;
}

// The filter capacitor circuit by brute force: C discharges into R step by step, and whenever
// the rectified sine stands above it the diodes make it follow the sine. Vr(min) and the time
// of the lowest point after a peak, measured over the third period.
struct Measured {
    double vrMin = 0;
    double td = 0;
};
Measured condoByBruteForce(double vrMax, bool halfWave, double r, double c) {
    const double w = 314.16;
    const double period = (halfWave ? 2 : 1) * pi / w;
    constexpr int steps = 400000;
    const double dt = period / steps;
    const double decay = std::exp(-dt / (r * c));
    double v = vrMax;
    Measured m{vrMax, 0};
    for (int k = 1; k <= 3 * steps; ++k) {
        const double t = k * dt;
        const double cosine = std::cos(w * t);
        const double rectified = vrMax * (halfWave ? std::max(cosine, 0.0) : std::abs(cosine));
        v = std::max(v * decay, rectified);
        if (k > 2 * steps && v < m.vrMin) {
            m.vrMin = v;
            m.td = t - 2 * period;
        }
    }
    return m;
}

// The amplitudes of the harmonics of the filter's input (cosines about a peak): a rectifier of
// n pulses gives 2 Vmoy / ((m n)² - 1) at m times f, the chopper 2 V / (m pi) at odd m.
double inputMean(LcInput input, double v) {
    switch (input) {
    case LcInput::MonoDouble: return 2 * v / pi;
    case LcInput::TriSimple: return 3 * std::sqrt(3.0) * v / (2 * pi);
    case LcInput::TriDouble: return 3 * v / pi;
    case LcInput::Hacheur: return v / 2;
    }
    return 0;
}
double harmonic(LcInput input, double v, int m) {
    if (input == LcInput::Hacheur)
        return m % 2 ? 2 * v / (m * pi) : 0;
    const int n = input == LcInput::MonoDouble ? 2 : input == LcInput::TriSimple ? 3 : 6;
    return 2 * inputMean(input, v) / ((m * n) * (m * n) - 1.0);
}

// How the L-C-R circuit passes the m-th harmonic to the output.
double gain(const LcWaves& s, int m) {
    const double w = 2 * pi * s.f * m;
    return 1 / std::abs(std::complex<double>(1 - w * w * s.l * s.c, w * s.l / s.r));
}

// Every operation of a page lies on the page, with finite coordinates.
QString offPage(const Page& page) {
    const QRectF client(QPointF(0, 0), QSizeF(page.clientSize()));
    for (const PageOp& op : page.ops()) {
        if (!std::isfinite(op.bounds.left()) || !std::isfinite(op.bounds.bottom()) ||
            !client.adjusted(-3, -3, 3, 3).contains(op.bounds))
            return QStringLiteral("%1 at %2,%3 %4x%5")
                .arg(op.text)
                .arg(op.bounds.left())
                .arg(op.bounds.top())
                .arg(op.bounds.width())
                .arg(op.bounds.height());
    }
    return {};
}

// The printed lines are the summary, fit the page's width and stay above the buttons.
void checkSummary(const Page& page, const QStringList& summary) {
    QStringList printed = page.textLines();
    while (!printed.isEmpty() && printed.first().isEmpty())
        printed.removeFirst();
    QStringList expected;
    for (const QString& line : summary)
        expected << QStringLiteral("   ") + line;
    QCOMPARE(printed, expected);
    for (const PageOp& op : page.ops()) {
        if (op.kind != PageOp::Kind::Text)
            continue;
        QVERIFY2(op.p1.x() + op.textWidth <= page.clientSize().width(), qPrintable(op.text));
        QVERIFY2(op.p1.y() + lineAdvance() <= page.clientSize().height() - 45, qPrintable(op.text));
    }
    for (const QString& line : printed)
        QVERIFY2(!line.contains(u"NaN") && !line.contains(u"Inf"), qPrintable(line));
}

QStringList labels(const Page& page) {
    QStringList out;
    for (const PageOp& op : page.ops())
        if (op.kind == PageOp::Kind::Label)
            out << op.text;
    return out;
}

const PageOp* curveOf(const Page& page, const QColor& colour, int width) {
    for (const PageOp& op : page.ops())
        if (op.kind == PageOp::Kind::Polyline && !op.closed && op.color == colour &&
            op.width == width)
            return &op;
    return nullptr;
}

}  // namespace

class TestWaves : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installPinnedFonts(); }

    void chartNumbersAndGraduations();
    void curvesKeepTheirShape();

    void condoAgreesWithCalculator_data();
    void condoAgreesWithCalculator();
    void condoStrongRipple();
    void condoDrawing_data();
    void condoDrawing();

    void lcAgainstTheory_data();
    void lcAgainstTheory();
    void lcDiscontinuousConduction();
    void lcDrawing_data();
    void lcDrawing();

    void thermalPathAddsUp_data();
    void thermalPathAddsUp();
    void thermalDrawing();
};

void TestWaves::chartNumbersAndGraduations() {
    QCOMPARE(chartNumber(9.0312), QStringLiteral("9.03"));
    QCOMPARE(chartNumber(0.1 * 3), QStringLiteral("0.3"));
    QCOMPARE(chartNumber(-3.14159), QStringLiteral("-3.14"));
    QCOMPARE(chartNumber(101320.7), QStringLiteral("101000"));
    QCOMPARE(chartNumber(0.0004567), QStringLiteral("0.000457"));
    QCOMPARE(chartNumber(0.00004567), QStringLiteral("4.57E-05"));
    QCOMPARE(timeUnitFor(0.03).symbol, QStringLiteral("ms"));
    QCOMPARE(timeUnitFor(60e-6).symbol, QStringLiteral("µs"));
    QCOMPARE(graduations(0, 0.03, 8),
             (std::vector<double>{0, 0.005, 0.01, 0.015, 0.02, 0.025, 0.03}));
    QCOMPARE(graduations(31.6, 32.0, 4).size(), size_t(3));
    QCOMPARE(graduations(31.6, 32.0, 4).front(), 31.6);
    QCOMPARE(graduations(-38, 143, 6), (std::vector<double>{0, 50, 100}));
    QVERIFY(graduations(1, 1, 5).empty());
}

void TestWaves::curvesKeepTheirShape() {
    // A straight run needs its two ends; a sine drawn through fewer points stays within the
    // tolerance of every sample; the corners of a square wave stay where they are.
    std::vector<QPointF> line;
    for (int i = 0; i <= 100; ++i)
        line.emplace_back(i, 2 * i + 1);
    QCOMPARE(simplified(line, 0.2), (std::vector<QPointF>{{0, 1}, {100, 201}}));

    std::vector<QPointF> sine;
    for (int i = 0; i <= 400; ++i)
        sine.emplace_back(i * 1.2, 100 + 40 * std::sin(i * 1.2 / 160 * 2 * pi));
    const std::vector<QPointF> kept = simplified(sine, 0.2);
    QVERIFY(kept.size() < sine.size() / 3);
    QCOMPARE(kept.front(), sine.front());
    QCOMPARE(kept.back(), sine.back());
    // Every sample lies within the tolerance of the curve drawn.
    for (const QPointF& p : sine) {
        double nearest = 1e9;
        for (size_t i = 0; i + 1 < kept.size(); ++i) {
            const QPointF d = kept[i + 1] - kept[i], e = p - kept[i];
            const double along = std::clamp(
                (d.x() * e.x() + d.y() * e.y()) / (d.x() * d.x() + d.y() * d.y()), 0.0, 1.0);
            const QPointF off = e - along * d;
            nearest = std::min(nearest, std::hypot(off.x(), off.y()));
        }
        QVERIFY(nearest <= 0.2 + 1e-9);
    }

    const std::vector<QPointF> square{{0, 0}, {1, 0}, {2, 0}, {2, 10}, {3, 10}, {4, 10}, {4, 0}};
    QCOMPARE(simplified(square, 0.2),
             (std::vector<QPointF>{{0, 0}, {2, 0}, {2, 10}, {4, 10}, {4, 0}}));
}

// ---- Filter capacitor -----------------------------------------------------------------------

void TestWaves::condoAgreesWithCalculator_data() {
    QTest::addColumn<double>("vrMax");
    QTest::addColumn<double>("vrMin");
    QTest::addColumn<double>("irMoy");
    QTest::addColumn<bool>("halfWave");
    QTest::addRow("worked example, 4011 uF") << 11.0 << 9.0 << 1.0 << false;
    QTest::addRow("12 V to 9 V, full-wave") << 12.0 << 9.0 << 1.0 << false;
    QTest::addRow("12 V to 9 V, half-wave") << 12.0 << 9.0 << 1.0 << true;
    QTest::addRow("half-wave, half the peak") << 24.0 << 12.0 << 0.5 << true;
    QTest::addRow("full-wave, 0.72 of the peak") << 230.0 << 165.6 << 0.2 << false;
    QTest::addRow("600 V, 71 uF") << 600.0 << 540.0 << 0.5 << false;
    QTest::addRow("11.8 of 12 V") << 12.0 << 11.8 << 10.0 << false;
}

void TestWaves::condoAgreesWithCalculator() {
    QFETCH(double, vrMax);
    QFETCH(double, vrMin);
    QFETCH(double, irMoy);
    QFETCH(bool, halfWave);
    const CondoInputs in{vrMax, vrMin, irMoy, halfWave};
    const CondoResult result = computeCondo(in);
    QVERIFY(!result.impossible);
    const CondoWaves s = simulateCondo(in, result);

    // With the capacitance the results print and R = Vr(moy) / iR(moy).
    QCOMPARE(s.c, displayedMicrofarads(result.c) * 1e-6);
    QCOMPARE(s.r, (vrMax + vrMin) / 2 / irMoy);
    // The simulated Vr(min) within 1 % of the printed one; td close to the printed one.
    QVERIFY2(std::abs(s.vrMin - vrMin) <= 0.01 * vrMin,
             qPrintable(QStringLiteral("%1 against %2").arg(s.vrMin).arg(vrMin)));
    QVERIFY(condoAgreesWithCalculation(s));
    QVERIFY(std::abs(s.td - result.td) <= 0.02 * result.td);
    QCOMPARE(s.ripple, vrMax - s.vrMin);
    // The diodes stop conducting after the peak, before C has lost 1 %.
    QVERIFY(s.t0 > 0 && s.vrT0 < vrMax && s.vrT0 > 0.99 * vrMax);

    // The same circuit integrated step by step agrees with the model.
    const Measured m = condoByBruteForce(vrMax, halfWave, s.r, s.c);
    QVERIFY2(std::abs(m.vrMin - s.vrMin) <= 1e-4 * vrMax,
             qPrintable(QStringLiteral("%1 against %2").arg(m.vrMin).arg(s.vrMin)));
    QVERIFY2(std::abs(m.td - s.td) <= 1e-3 * s.period,
             qPrintable(QStringLiteral("%1 against %2").arg(m.td).arg(s.td)));

    // The curves: three periods, the capacitor never below its minimum nor above the sine's
    // peak, and never below the rectified voltage (the diodes would conduct).
    QCOMPARE(s.t.front(), 0.0);
    QCOMPARE(s.t.back(), 3 * s.period);
    for (size_t i = 0; i < s.t.size(); ++i) {
        QVERIFY(s.vr[i] >= s.vrMin - 1e-9 * vrMax && s.vr[i] <= vrMax * (1 + 1e-9));
        QVERIFY(s.vr[i] >= s.rectified[i] - 1e-9 * vrMax);
    }
    // No extra sentence when the two agree.
    QCOMPARE(condoWavesSummary(in, s).size(), 4);
}

void TestWaves::condoStrongRipple() {
    // Vr(min) at 0.4 Vr(max): the discharge starts well after the peak, and the true Vr(min)
    // lies 9 % above the calculator's. The window says so.
    const CondoInputs in{12, 4.8, 1, false};
    const CondoResult result = computeCondo(in);
    const CondoWaves s = simulateCondo(in, result);
    QVERIFY(!condoAgreesWithCalculation(s));
    QVERIFY(s.vrMin > 1.08 * 4.8 && s.vrMin < 1.10 * 4.8);
    const Measured m = condoByBruteForce(12, false, s.r, s.c);
    QVERIFY(std::abs(m.vrMin - s.vrMin) <= 1e-3);
    const QStringList summary = condoWavesSummary(in, s);
    QCOMPARE(summary.size(), 5);
    QVERIFY2(summary.last().startsWith(QStringLiteral("Ondulation forte")),
             qPrintable(summary.last()));

    // 1.42 µF printed as 1 µF: the capacitor printed lets Vr fall further, and the window
    // names the cause.
    const CondoInputs small{600, 540, 0.01, false};
    const CondoWaves cut = simulateCondo(small, computeCondo(small));
    QCOMPARE(cut.c, 1e-6);
    QVERIFY(cut.vrMin < 0.97 * 540);
    QVERIFY(condoWavesSummary(small, cut).last().contains(QStringLiteral("coupée au µF")));
}

void TestWaves::condoDrawing_data() {
    QTest::addColumn<double>("vrMax");
    QTest::addColumn<double>("vrMin");
    QTest::addColumn<double>("irMoy");
    QTest::addColumn<bool>("halfWave");
    QTest::addRow("worked example") << 11.0 << 9.0 << 1.0 << false;
    QTest::addRow("half-wave") << 12.0 << 9.0 << 1.0 << true;
    QTest::addRow("strong ripple") << 12.0 << 4.8 << 1.0 << false;
    QTest::addRow("600 V") << 600.0 << 599.0 << 0.01 << false;
}

void TestWaves::condoDrawing() {
    QFETCH(double, vrMax);
    QFETCH(double, vrMin);
    QFETCH(double, irMoy);
    QFETCH(bool, halfWave);
    const CondoInputs in{vrMax, vrMin, irMoy, halfWave};
    const CondoResult result = computeCondo(in);
    const CondoWaves s = simulateCondo(in, result);
    Page page(oscilloPage());
    page.setDrawWidth(3);
    drawCondoWaves(page, in, result);
    QCOMPARE(page.drawWidth(), 3);  // the drawing leaves the page's settings as it found them
    QVERIFY2(offPage(page).isEmpty(), qPrintable(offPage(page)));
    checkSummary(page, condoWavesSummary(in, s));

    // The key values are written on the curves.
    const QStringList written = labels(page);
    for (const QString& expected :
         {QStringLiteral("Vr(max) = %1 V").arg(strForm(vrMax)),
          QStringLiteral("Vr(min) = %1 V").arg(strForm(roundedTo(s.vrMin, 3))),
          QStringLiteral("td = %1 ms").arg(strForm(roundedTo(s.td * 1000, 3))),
          QStringLiteral("ΔVr ="), QStringLiteral("%1 V").arg(strForm(roundedTo(s.ripple, 3))),
          QStringLiteral("t (ms)"), QStringLiteral("V"), QStringLiteral("E"), QStringLiteral("F"),
          QStringLiteral("G")})
        QVERIFY2(written.contains(expected), qPrintable(expected));

    // The capacitor's curve touches the level marked Vr(min) and the one marked Vr(max).
    const PageOp* vr = curveOf(page, plotcolour::current, 2);
    QVERIFY(vr);
    double lowest = 0, highest = 1e9;
    for (const QPointF& p : vr->points) {
        lowest = std::max(lowest, p.y());
        highest = std::min(highest, p.y());
    }
    // A level is the line drawn last before its label (and the clear patch under it).
    auto levelAt = [&](const QString& text) {
        const auto& ops = page.ops();
        for (size_t i = 1; i < ops.size(); ++i)
            if (ops[i].kind == PageOp::Kind::Label && ops[i].text == text)
                for (size_t j = i; j-- > 0;)
                    if (ops[j].kind == PageOp::Kind::Line)
                        return ops[j].p1.y();
        return -1.0;
    };
    QVERIFY(std::abs(levelAt(QStringLiteral("Vr(min) = %1 V").arg(strForm(roundedTo(s.vrMin, 3)))) -
                     lowest) <= 1);
    QVERIFY(std::abs(levelAt(QStringLiteral("Vr(max) = %1 V").arg(strForm(vrMax))) - highest) <= 1);
}

// ---- L-C filter -----------------------------------------------------------------------------

void TestWaves::lcAgainstTheory_data() {
    QTest::addColumn<double>("vCrete");
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("irMoyMin");
    QTest::addColumn<double>("dVr");
    QTest::addColumn<LcInput>("input");
    QTest::addRow("worked defaults, single-phase")
        << 50.0 << 100.0 << 1.0 << 1.0 << LcInput::MonoDouble;
    QTest::addRow("three-phase half-wave") << 50.0 << 150.0 << 1.0 << 1.0 << LcInput::TriSimple;
    QTest::addRow("three-phase full-wave") << 50.0 << 300.0 << 1.0 << 1.0 << LcInput::TriDouble;
    QTest::addRow("chopper") << 50.0 << 100.0 << 1.0 << 1.0 << LcInput::Hacheur;
    QTest::addRow("chopper, 50 kHz, 20 percent")
        << 6.0 << 50000.0 << 10.0 << 20.0 << LcInput::Hacheur;
    QTest::addRow("single-phase, 10 percent")
        << 325.0 << 100.0 << 2.0 << 10.0 << LcInput::MonoDouble;
    QTest::addRow("three-phase full-wave, 20 percent")
        << 560.0 << 300.0 << 10.0 << 20.0 << LcInput::TriDouble;
}

void TestWaves::lcAgainstTheory() {
    QFETCH(double, vCrete);
    QFETCH(double, f);
    QFETCH(double, irMoyMin);
    QFETCH(double, dVr);
    QFETCH(LcInput, input);
    const LcInputs in{vCrete, f, irMoyMin, dVr, input};
    const LcResult result = computeLc(in);
    QVERIFY(!result.impossible);
    const LcWaves s = simulateLc(in, result);
    QCOMPARE(s.l, displayedTenthsOfMicro(result.l) * 1e-6);
    QCOMPARE(s.c, displayedTenthsOfMicro(result.c) * 1e-6);
    QVERIFY(s.continuous);  // L = 3 L(crit) keeps iL above zero
    QVERIFY(s.iLMin > 0);

    // The means: V's mean reaches Vr (L carries no mean voltage), and iL carries Vr / R.
    const double mean = inputMean(input, vCrete);
    QVERIFY(std::abs(s.vrMean - mean) <= 1e-4 * mean);
    QVERIFY(std::abs(s.iLMean - s.vrMean / s.r) <= 1e-4 * s.iLMean);
    QVERIFY(std::abs(s.vrMean - result.vrMoy) <= 1e-4 * mean);

    // The fundamental of the simulated Vr is the input's fundamental through the circuit's
    // exact transfer 1 / (1 - L C w² + j w L / R).
    std::complex<double> sum;
    const size_t n = s.periodVr.size();
    for (size_t k = 0; k < n; ++k)
        sum += s.periodVr[k] * std::polar(1.0, -2 * pi * double(k) / double(n));
    const double fundamental = 2 * std::abs(sum) / double(n);
    const double expected = harmonic(input, vCrete, 1) * gain(s, 1);
    QVERIFY2(std::abs(fundamental - expected) <= 2e-3 * expected,
             qPrintable(QStringLiteral("%1 against %2").arg(fundamental).arg(expected)));

    // Against the requested ripple. The calculator keeps the fundamental alone and takes its
    // gain as 1 / (L C w²). The true peak-to-peak ripple differs from dVr by no more than what
    // it leaves out: the exact gain of the fundamental in place of 1 / (L C w²), and the
    // harmonics, each passed with its own gain.
    const double requested = dVr / 100 * result.vrMoy;
    const double approximated = 2 * result.vh / (result.l * result.c * result.w * result.w);
    QVERIFY(std::abs(approximated - requested) <= 1e-9 * requested);
    double others = 0;
    for (int m = 2; m <= 400; ++m)
        others += 2 * std::abs(harmonic(input, vCrete, m)) * gain(s, m);
    const double bound = std::abs(2 * expected - requested) + others;
    QVERIFY2(std::abs(s.ripple - requested) <= bound * 1.001,
             qPrintable(QStringLiteral("ripple %1, requested %2, bound %3")
                            .arg(s.ripple)
                            .arg(requested)
                            .arg(bound)));
    QCOMPARE(s.ripplePercent, 100 * s.ripple / s.vrMean);
}

void TestWaves::lcDiscontinuousConduction() {
    // A six-pulse rectifier whose ripple is asked at 10 %: L C w² comes near 1, the filter
    // resonates on the fundamental and iL would swing below zero. The rectifier stops it at
    // zero; the output ripple is far above the request, and the window says why.
    const LcInputs in{50, 300, 1, 10, LcInput::TriDouble};
    const LcResult result = computeLc(in);
    const LcWaves s = simulateLc(in, result);
    QVERIFY(!s.continuous);
    QCOMPARE(s.iLMin, 0.0);
    for (double i : s.iL)
        QVERIFY(i >= 0);
    QVERIFY(s.lcw2 < 1.5);
    QVERIFY(s.ripplePercent > 2 * in.dVr);
    // The mean current is still the load's: nothing is stored over a period.
    QVERIFY(std::abs(s.iLMean - s.vrMean / s.r) <= 1e-3 * s.iLMean);
    const QStringList summary = lcWavesSummary(in, s, 1);
    QCOMPARE(summary.size(), 5);
    QVERIFY(summary[2].contains(QStringLiteral("conduction discontinue")));
    QVERIFY(summary[4].contains(QStringLiteral("L C w²")));
}

void TestWaves::lcDrawing_data() {
    QTest::addColumn<double>("vCrete");
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("irMoyMin");
    QTest::addColumn<double>("dVr");
    QTest::addColumn<LcInput>("input");
    QTest::addRow("worked defaults") << 50.0 << 100.0 << 1.0 << 1.0 << LcInput::MonoDouble;
    QTest::addRow("chopper, 50 kHz") << 6.0 << 50000.0 << 10.0 << 20.0 << LcInput::Hacheur;
    QTest::addRow("resonant") << 50.0 << 300.0 << 1.0 << 10.0 << LcInput::TriDouble;
    QTest::addRow("600 V, three-phase half-wave")
        << 600.0 << 150.0 << 10.0 << 1.0 << LcInput::TriSimple;
}

void TestWaves::lcDrawing() {
    QFETCH(double, vCrete);
    QFETCH(double, f);
    QFETCH(double, irMoyMin);
    QFETCH(double, dVr);
    QFETCH(LcInput, input);
    const LcInputs in{vCrete, f, irMoyMin, dVr, input};
    const LcResult result = computeLc(in);
    const LcWaves s = simulateLc(in, result);
    Page page(oscilloPage());
    const double magnification = drawLcWaves(page, in, result);
    QVERIFY2(offPage(page).isEmpty(), qPrintable(offPage(page)));
    checkSummary(page, lcWavesSummary(in, s, magnification));

    // The ripple of Vr is enlarged by 1, 2 or 5 times a power of ten, as far as it fits its
    // panel (the panel spans 1.2 V(crête) at the enlarged scale), and the factor is written.
    const double share = s.ripple * magnification / (1.2 * vCrete);
    QVERIFY2(share <= 0.7 + 1e-9 && (share > 0.28 || magnification == 1),
             qPrintable(QString::number(share)));
    const QStringList written = labels(page);
    if (magnification > 1)
        QVERIFY(written.contains(
            QStringLiteral("Vr (V),  ondulation agrandie %1 fois").arg(magnification)));
    for (const QString& expected :
         {QStringLiteral("V(crête) = %1 V").arg(strForm(vCrete)),
          QStringLiteral("IL = %1 A").arg(strForm(roundedTo(s.iLMean, 3))),
          QStringLiteral("%1 A").arg(strForm(roundedTo(s.iLMax - s.iLMin, 3))),
          QStringLiteral("%1 V").arg(strForm(roundedTo(s.ripple, 3)))})
        QVERIFY2(written.contains(expected), qPrintable(expected));
    // The three curves: V and Vr in blue, iL in red.
    int blue = 0, red = 0;
    for (const PageOp& op : page.ops())
        if (op.kind == PageOp::Kind::Polyline && !op.closed && op.width == 2) {
            blue += op.color == plotcolour::voltage;
            red += op.color == plotcolour::current;
        }
    QCOMPARE(blue, 2);
    QCOMPARE(red, 1);
}

// ---- Heat sink ------------------------------------------------------------------------------

void TestWaves::thermalPathAddsUp_data() {
    QTest::addColumn<DissipInputs>("in");
    QTest::addRow("defaults") << DissipInputs{125, 30, 10, 1.5, 0.5, 0.5};
    QTest::addRow("worked example") << DissipInputs{125, 40, 6, 2, 0, 0};
    QTest::addRow("7.8 printed as 7.7") << DissipInputs{125, 25, 10, 1.5, 0.3, 0.4};
    QTest::addRow("a tenth or less") << DissipInputs{125, 124.9, 0.5, 0.1, 0, 0};
    QTest::addRow("cold air") << DissipInputs{150, -40, 50, 0.5, 0.2, 0.3};
}

void TestWaves::thermalPathAddsUp() {
    QFETCH(DissipInputs, in);
    const DissipResult result = computeDissip(in);
    QVERIFY(!result.impossible);
    const ThermalPath path = thermalPath(in, result);
    QCOMPARE(path.steps[3].resistance, displayedRthRA(result));
    QCOMPARE(path.nodes[4].temperature, in.ta);
    // Ta and the drops across the four resistances add up to Tj, node by node.
    double sum = in.ta;
    for (int i = 3; i >= 0; --i) {
        QCOMPARE(path.steps[size_t(i)].drop, in.pth * path.steps[size_t(i)].resistance);
        sum += path.steps[size_t(i)].drop;
        QVERIFY(std::abs(path.nodes[size_t(i)].temperature - sum) <= 1e-9);
    }
    QVERIFY(std::abs(path.tj() - (in.ta + in.pth * (in.rthJC + in.rthCR + in.rthI +
                                                    displayedRthRA(result)))) <= 1e-9);
    // The heat sink printed never lets Tj pass Tjmax; being cut down to a tenth it keeps Tj
    // at most Pth / 10 below it. With RthR-A uncut, Tj is Tjmax.
    QVERIFY(path.tj() <= in.tjMax + 1e-9);
    QVERIFY(in.tjMax - path.tj() < in.pth * 0.1);
    QVERIFY(std::abs(in.ta + in.pth * (in.rthJC + in.rthCR + in.rthI + result.q) - in.tjMax) <=
            1e-9);
}

void TestWaves::thermalDrawing() {
    const DissipInputs in{125, 30, 10, 1.5, 0.5, 0.5};
    const DissipResult result = computeDissip(in);
    Page page(oscilloPage());
    drawThermalPath(page, in, result);
    QVERIFY2(offPage(page).isEmpty(), qPrintable(offPage(page)));
    const ThermalPath path = thermalPath(in, result);
    checkSummary(page, thermalPathSummary(path));
    QCOMPARE(thermalPathSummary(path)[2],
             QStringLiteral("Températures:  Tj =  125 °C (jonction),  Tc =  110 °C (boîtier),  "
                            "Tr =  100 °C (dissipateur),  Ta =  30 °C (air)."));
    const QStringList written = labels(page);
    for (const char* expected : {"Tj =  125 °C", "Tc =  110 °C", " 105 °C", "Tr =  100 °C",
                                 "Ta =  30 °C", "RthJ-C", " 1.5 °C/W", "RthR-A", " 7 °C/W",
                                 "requise", "Pth =  10 W", "Tjmax =  125 °C", "-15 °C", "-70 °C"})
        QVERIFY2(written.contains(QString::fromUtf8(expected)), expected);
    // RthR-A stands out: its box is the one drawn twice as wide, filled with the highlight.
    int highlighted = 0;
    for (const PageOp& op : page.ops())
        highlighted += op.kind == PageOp::Kind::Box && op.width == 2 && op.filled &&
                       op.fillColor == plotcolour::highlight;
    QCOMPARE(highlighted, 1);
}

QTEST_MAIN(TestWaves)
#include "tst_waves.moc"
