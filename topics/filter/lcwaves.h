// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The student's own oscillograms of the L-C filter: the voltage V at the filter's input (the
// rectifier's or the chopper's output), the current iL in the inductor and the ripple of the
// output voltage Vr, for the L and C the results print and the load R = Vr(moy) / iR(moy)min,
// over three periods of V, with what the curves show in words.
//
// The circuit is simulated as it is, not as the calculator approximates it: V is the ideal
// rectified sine of the type answered (n caps of a sine per period 1/f) or the chopper's square
// wave of duty cycle one half; L feeds C in parallel with R; the rectifier (or the chopper's
// diode) cannot carry a negative current, so iL stops at zero until V exceeds Vr again. The
// steady state is found exactly: while iL stays positive the circuit is linear and its periodic
// state follows from one period of integration (fourth-order Runge-Kutta, 1024 steps per
// period); when iL would fall to zero the circuit is integrated period after period until it
// repeats.
//
// The calculator keeps only the fundamental of V (amplitude Vh, angular frequency w) and takes
// the output ripple as 2 Vh / (L C w²): C carries all the alternating current and L takes all
// the alternating voltage, which holds when L C w² >> 1. The simulated ripple differs from the
// requested dVr by the harmonics it neglects and by the terms 1 and j w L / R it drops beside
// L C w².

#include <QString>
#include <QStringList>
#include <vector>

#include "topics/filter/lccalc.h"

namespace volterna {

class Page;

struct LcWaves {
    // The circuit.
    LcInput input = LcInput::MonoDouble;
    double vCrete = 0;  // volts
    double f = 0;       // of V, hertz
    double period = 0;  // 1 / f, seconds
    double l = 0;       // the inductance the results print, henries
    double c = 0;       // the capacitance the results print, farads
    double r = 0;       // the load, ohms
    double lcw2 = 0;    // L C w², w = 2 pi f

    // The steady state.
    bool continuous = true;                   // iL never falls to zero
    double iLMean = 0, iLMin = 0, iLMax = 0;  // amperes
    double vrMean = 0, vrMin = 0, vrMax = 0;  // volts
    double ripple = 0;                        // of Vr, peak to peak, volts
    double ripplePercent = 0;                 // of Vr, peak to peak, % of its mean
    double requestedPercent = 0;              // dVr as answered

    // One period from t = 0, finely (1024 samples, uniform), for measuring.
    std::vector<double> periodVr;
    // Three periods for drawing (128 samples a period).
    std::vector<double> t;   // seconds
    std::vector<double> v;   // the filter's input voltage, volts
    std::vector<double> iL;  // amperes
    std::vector<double> vr;  // volts
};

// The ideal voltage at the filter's input, t seconds into a period that starts between two caps
// of the rectified sine (or at a rising edge of the chopper's square wave).
double lcInputVoltage(LcInput input, double vCrete, double f, double t);

// Simulates the circuit the calculation sized.
LcWaves simulateLc(const LcInputs& in, const LcResult& result);

// What the curves show, line by line; `magnification` is how much more the drawing enlarges
// the ripple of Vr than V.
QStringList lcWavesSummary(const LcInputs& in, const LcWaves& waves, double magnification);

// Draws the oscillograms and prints their summary on `page` (the oscillograms window's page).
// Returns the magnification of the ripple of Vr.
double drawLcWaves(Page& page, const LcInputs& in, const LcResult& result);

}  // namespace volterna
