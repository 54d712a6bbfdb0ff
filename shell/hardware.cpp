// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/hardware.h"

#include "shell/program.h"
#include "shell/result.h"
#include "surface/page.h"

namespace volterna::hardware {

namespace {

// Every hole and rim is seen at this slant.
constexpr double kAspect = 0.5;

// The angles are the written numbers the drawings have always used (3.14, not pi); from 3.14 to
// 6.28 is the lower, front half of an ellipse.
constexpr double kFrontFrom = 3.14;
constexpr double kFrontTo = 6.28;

// The page of the results window and the shared origin, as one piece draws with them.
struct Drawing {
    Page& page;
    double& x;
    double& y;

    explicit Drawing(Result& result)
        : page(result.page()), x(Program::instance().origineX), y(Program::instance().origineY) {}

    void ellipse(double cx, double cy, double r, const QColor& c) const {
        page.circle(cx, cy, r, c, kAspect);
    }
    void arc(double cx, double cy, double r, double from, double to, const QColor& c) const {
        page.arc(cx, cy, r, c, from, to, kAspect);
    }
    void frontArc(double cx, double cy, double r, const QColor& c) const {
        arc(cx, cy, r, kFrontFrom, kFrontTo, c);
    }
    void line(double x1, double y1, double x2, double y2, const QColor& c) const {
        page.line(x1, y1, x2, y2, c);
    }
    void box(double x1, double y1, double x2, double y2, const QColor& c) const {
        page.line(x1, y1, x2, y2, c, LineForm::Box);
    }
    void filledBox(double x1, double y1, double x2, double y2, const QColor& c) const {
        page.line(x1, y1, x2, y2, c, LineForm::FilledBox);
    }
};

// The far wall of a hole: three arcs, one pixel lower each, shorter as they go down.
void holeWall(Page& page, double cx, double cy, double r, const QColor& c) {
    page.arc(cx, cy + 1, r, c, 6.28, 3.14, kAspect);
    page.arc(cx, cy + 2, r, c, 0.14, 3, kAspect);
    page.arc(cx, cy + 3, r, c, 0.34, 2.8, kAspect);
}

}  // namespace

void hole(Page& page, double cx, double cy, double r, const QColor& color) {
    page.circle(cx, cy, r, color, kAspect);
    holeWall(page, cx, cy, r, color);
}

void vis(Result& result) {
    Drawing d(result);
    const double x = d.x;
    const double y = d.y;

    // The top of the head, filled grey.
    d.page.setFillStyle(FillStyle::Solid);
    d.page.setFillColor(grey);
    d.ellipse(x, y, 15, black);
    d.page.setFillStyle(FillStyle::Transparent);

    // The side of the head: ten front halves a pixel apart.
    for (int k = 0; k <= 9; ++k)
        d.frontArc(x, y + k, 15, black);

    // The slot, thick.
    d.page.setDrawWidth(3);
    d.line(x - 5, y - 6, x + 9, y + 8, black);
    d.page.setDrawWidth(1);

    // The thread: twenty small front halves three pixels apart, from Y+10 to Y+67.
    for (int k = 0; k <= 19; ++k)
        d.frontArc(x, y + 10 + 3 * k, 7, black);

    // The sides of the shank.
    d.line(x - 6, y + 70, x - 6, y + 15, black);
    d.line(x + 6, y + 70, x + 6, y + 15, black);

    // The next piece of the stack starts at the end of the shank.
    d.y = y + 70;
}

void rondelle(Result& result) {
    Drawing d(result);
    const double x = d.x;
    const double y = d.y;

    // The face, filled grey, and its hole, filled light grey.
    d.page.setFillStyle(FillStyle::Solid);
    d.page.setFillColor(grey);
    d.ellipse(x, y, 18, black);
    d.page.setFillColor(lightGrey);
    d.ellipse(x, y, 8, black);
    d.page.setFillStyle(FillStyle::Transparent);

    // The edge, three pixels thick, and the inside of the hole.
    for (int k = 1; k <= 3; ++k)
        d.frontArc(x, y + k, 18, black);
    holeWall(d.page, x, y, 8, black);
}

void ecrou(Result& result) {
    Drawing d(result);
    const double x = d.x;
    const double y = d.y;

    hole(d.page, x, y, 8, black);
    // The front face.
    d.box(x - 8, y + 7, x + 8, y + 15, black);
    // The right faces.
    d.line(x + 8, y + 7, x + 13, y, black);
    d.line(x + 8, y + 15, x + 13, y + 8, black);
    d.line(x + 13, y, x + 13, y + 8, black);
    d.line(x + 7, y - 6, x + 13, y, black);
    // The left faces.
    d.line(x - 8, y + 7, x - 13, y, black);
    d.line(x - 8, y + 15, x - 13, y + 8, black);
    d.line(x - 13, y, x - 13, y + 8, black);
    d.line(x - 7, y - 6, x - 13, y, black);
    // The back edge of the hexagonal top face.
    d.line(x - 7, y - 6, x + 7, y - 6, black);
}

void canon(Result& result) {
    Drawing d(result);
    const double x = d.x;
    const double y = d.y;

    // The collar: its top and its edge, three pixels thick.
    d.ellipse(x, y, 24, magenta);
    for (int k = 1; k <= 3; ++k)
        d.frontArc(x, y + k, 24, magenta);
    // The sleeve rising from the collar, from Y+1 up to Y-5, and its top.
    for (int k = 1; k <= 7; ++k)
        d.frontArc(x, y + 2 - k, 16, magenta);
    d.ellipse(x, y - 4, 16, magenta);
    // The bore: its front, then its inside from Y-5 down to Y-2.
    d.frontArc(x, y - 4, 8, magenta);
    for (int k = 1; k <= 4; ++k)
        d.arc(x, y - 6 + k, 8, 0, 3.14, magenta);
    // The origin stays on the collar.
}

void to220(Result& result) {
    Drawing d(result);
    const double x = d.x;
    const double y = d.y;

    // The three leads, front to back.
    d.filledBox(x, y + 5, x - 50, y + 6, grey);
    d.filledBox(x, y - 2, x - 43, y - 1, grey);
    d.filledBox(x + 14, y - 9, x - 36, y - 8, grey);

    // The front face of the body.
    d.filledBox(x, y, x + 60, y + 15, black);
    // The top face, hatched line by line, one pixel apart.
    for (int k = 1; k <= 60; ++k)
        d.line(x + 1 + k, y - 2, x + 20 + k, y - 21, black);
    // The right face, likewise.
    for (int k = 1; k <= 15; ++k)
        d.line(x + 62, y + 14 - k, x + 80, y - 4 - k, black);

    // The metal tab: its front edge and its visible edges.
    d.box(x, y + 16, x + 100, y + 20, black);
    d.line(x + 80, y - 4, x + 120, y - 4, black);
    d.line(x + 120, y - 4, x + 100, y + 16, black);
    d.line(x + 120, y, x + 100, y + 20, black);
    d.line(x + 120, y - 4, x + 120, y, black);

    // The hole of the tab; the origin stays on its centre.
    d.x = x + 90;
    d.y = y + 6;
    hole(d.page, d.x, d.y, 8, black);
}

void mica(Result& result) {
    Drawing d(result);
    const double x = d.x;
    const double y = d.y;

    d.filledBox(x, y + 15, x + 100, y + 19, magenta);  // the front edge
    d.line(x + 20, y - 5, x + 120, y - 5, magenta);    // the back edge
    d.line(x, y + 15, x + 20, y - 5, magenta);         // the left edge
    for (int k = 0; k <= 5; ++k)                       // the right edge, six lines thick
        d.line(x + 120, y - 5 + k, x + 100, y + 15 + k, magenta);

    // The hole; the origin stays on its centre.
    d.x = x + 90;
    d.y = y + 5;
    hole(d.page, d.x, d.y, 8, magenta);
}

}  // namespace volterna::hardware
