// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The principle of a transformer, drawn on a window's page in five states: the laminated core
// with a short text, then, two seconds apart, the primary winding with V1 and i1, the flux, the
// secondary winding with V2 and i2, and the closing texts. The mains transformer window and the
// HF transformer window both draw it; what differs between them is a PrincipleLook.
//
// Every step sets the drawing origin (the program's shared origineX, origineY) to its own
// starting values before drawing, so no step depends on what another step or another drawing
// left in it. Coordinates are page pixels.

#include <QColor>
#include <QObject>
#include <QString>
#include <array>

namespace volterna {

class Page;
class Timer;

// What one window's principle page has of its own.
struct PrincipleLook {
    // Printed from the top left corner of the cleared page, above the core.
    QString introText;
    // The stack of laminations: how many outlines, how far apart (pixels, along x and y) and
    // their colour.
    int laminations = 5;
    int laminationStep = 2;
    QColor laminationColor = QColor(128, 128, 128);
    // The five filled boxes of the front sheet.
    QColor frontSheetColor = QColor(128, 128, 128);
    // The text colour of "Flux" and "i2"; an invalid colour leaves the page's text colour as it
    // is, a valid one is set before the label and black is set again after it.
    QColor fluxLabelColor;
    QColor i2LabelColor;
    // The two closing texts, printed from (0, 120) beside the core and from (0, 250) below it.
    QString conclusionText;
    QString windingsText;
};

// The look of the mains transformer: five grey laminations two pixels apart, a grey front
// sheet, labels in the page's text colour, and its own texts.
PrincipleLook mainsPrincipleLook();

enum class PrincipleStep {
    Core,        // clears the page, prints the intro text, draws the laminations
    Primary,     // blue winding around the centre leg, its leads, "V1" and "i1"
    Flux,        // green loops around the two windows of the core, "Flux"
    Secondary,   // red winding above the primary, its leads, "V2" and "i2"
    Conclusion,  // the two closing texts
};

// Draws one step on the page, with the shared drawing origin.
void drawPrinciple(PrincipleStep step, const PrincipleLook& look, Page& page, double& origineX,
                   double& origineY);

// The four timers of a window chained into the animation: start() draws the core and enables
// the first timer; each tick disables its own timer, enables the next one (the fourth enables
// none) and draws the next step. Nothing else touches the timers: a window that stops the
// animation when it is left disables them itself (stop()).
class PrincipleAnimation : public QObject {
    Q_OBJECT
public:
    // The page, the origin and the timers must outlive the animation (they belong to the
    // window and the program that own it).
    PrincipleAnimation(const PrincipleLook& look, Page& page, double& origineX, double& origineY,
                       const std::array<Timer*, 4>& timers, QObject* parent = nullptr);

    // The first state of the page (cleared, core drawn), then Timer1 enabled. Timers still
    // enabled from an earlier start are left as they are.
    void start();
    // Disables the four timers: the page stays as far as it was drawn.
    void stop();
    // Disables the four timers and draws the whole principle at once, as the last step leaves
    // it (the page on paper).
    void finish();

    const PrincipleLook& look() const { return m_look; }

private:
    void tick(int n);

    PrincipleLook m_look;
    Page& m_page;
    double& m_origineX;
    double& m_origineY;
    std::array<Timer*, 4> m_timers;
};

}  // namespace volterna
