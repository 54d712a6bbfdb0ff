// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The student's own oscillograms of the filter capacitor: the rectified voltage and the voltage
// across C, for the capacitance the results print and the load R = Vr(moy) / iR(moy), drawn
// over three periods of the rectified voltage, with what the curves show in words.
//
// The circuit is simulated as the page states it: the rectifier's voltage drop is neglected
// (ideal diodes, no source resistance). Each period, from a peak of the sine (t = 0): the diodes
// conduct while the sine falls more slowly than C would discharge, that is until t0 with
// tan(w t0) = 1 / (w R C); then C discharges into R along exp(-(t - t0) / R C) until the rising
// sine meets it again at td; C then charges along the sine up to the next peak.
//
// The calculator makes the discharge start at the peak itself (t0 = 0). The two agree closely
// while the ripple is moderate (the simulated Vr(min) is within 1 % of the calculator's while
// Vr(min) >= 0.71 Vr(max) with a full-wave rectifier, 0.47 Vr(max) with a half-wave one); with a
// strong ripple the discharge starts visibly later and Vr(min) is higher than computed. A small
// capacitance printed in whole microfarads (1 µF for 1.4 µF) also lowers Vr(min) visibly.

#include <QString>
#include <QStringList>
#include <vector>

#include "topics/filter/condocalc.h"

namespace volterna {

class Page;

struct CondoWaves {
    // The circuit.
    bool halfWave = false;
    double vrMax = 0;   // peak of the rectified voltage, volts
    double c = 0;       // the capacitance the results print, farads
    double r = 0;       // the load, ohms
    double w = 0;       // angular frequency of the mains, rad/s
    double period = 0;  // of the rectified voltage, seconds (10 ms full-wave, 20 ms half-wave)

    // One period, from a peak of the sine.
    double t0 = 0;      // the diodes stop conducting, seconds after the peak
    double vrT0 = 0;    // the voltage across C then
    double td = 0;      // the rising sine meets the discharging C: end of the discharge, seconds
    double vrMin = 0;   // the voltage across C then, its lowest
    double ripple = 0;  // peak to peak, Vr(max) - Vr(min)

    // What the calculator computed and printed, for comparison.
    double computedC = 0;  // farads, before the display cut it down to whole microfarads
    double printedVrMin = 0;
    double printedTd = 0;  // seconds

    // Three periods from a peak, sampled for drawing (the corners t0 and td among the samples).
    std::vector<double> t;          // seconds
    std::vector<double> rectified;  // the rectifier's output without C, volts
    std::vector<double> vr;         // the voltage across C, volts
};

// Simulates the circuit the calculation sized.
CondoWaves simulateCondo(const CondoInputs& in, const CondoResult& result);

// The rectified voltage and the voltage across C at time t (seconds from a peak).
double condoRectified(const CondoWaves& waves, double t);
double condoCapacitorVoltage(const CondoWaves& waves, double t);

// Whether the simulated Vr(min) lies within 1 % of the printed one.
bool condoAgreesWithCalculation(const CondoWaves& waves);

// What the curves show, line by line, for the page of the window and for screen readers.
QStringList condoWavesSummary(const CondoInputs& in, const CondoWaves& waves);

// Draws the oscillograms and prints their summary on `page` (the oscillograms window's page).
void drawCondoWaves(Page& page, const CondoInputs& in, const CondoResult& result);

}  // namespace volterna
