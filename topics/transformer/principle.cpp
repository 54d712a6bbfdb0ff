// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "topics/transformer/principle.h"

#include <QCoreApplication>
#include <QStringList>

#include "shell/scheduler.h"
#include "surface/page.h"

namespace volterna {

namespace {

// The texts are translated with those of the window that shows them.
struct PrincipleTexts {
    Q_DECLARE_TR_FUNCTIONS(Transfo)
};

}  // namespace

namespace {

const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

constexpr QChar kTimes(u'\u00D7');

QString indented(int spaces, const QString& text) {
    return QString(spaces, u' ') + text;
}

// One Print text: the lines joined by CR LF. The Print statement ends the last line itself, so
// the text carries no line break after it: a page ends with its last line.
QString printText(const QStringList& lines) {
    return lines.join(QStringLiteral("\r\n"));
}

// The stack of laminations seen in perspective: each sheet is drawn as its outer outline and
// the outlines of its two windows, the next one a little lower and to the right; then the
// front sheet, whose yokes and legs are filled, leaves the two windows of the core open.
void drawCore(const PrincipleLook& look, Page& page, double& origineX, double& origineY) {
    page.cls();
    page.print(look.introText);
    origineX = 400;
    origineY = 110;
    for (int n = 0; n < look.laminations; ++n) {
        const double x = origineX;
        const double y = origineY;
        page.line(x, y, x + 60, y + 60, look.laminationColor, LineForm::Box);
        page.line(x + 90, y, x + 150, y + 60, look.laminationColor, LineForm::Box);
        page.line(x - 15, y - 15, x + 165, y + 75, look.laminationColor, LineForm::Box);
        origineX += look.laminationStep;
        origineY += look.laminationStep;
    }
    const double x = origineX;
    const double y = origineY;
    const QColor& sheet = look.frontSheetColor;
    page.line(x - 24, y - 24, x + 154, y - 10, sheet, LineForm::FilledBox);   // top yoke
    page.line(x - 24, y + 50, x + 154, y + 64, sheet, LineForm::FilledBox);   // bottom yoke
    page.line(x - 24, y - 24, x - 10, y + 64, sheet, LineForm::FilledBox);    // left leg
    page.line(x + 51, y - 24, x + 80, y + 64, sheet, LineForm::FilledBox);    // centre leg
    page.line(x + 141, y - 24, x + 154, y + 64, sheet, LineForm::FilledBox);  // right leg
}

// Five turns around the centre leg, each a pair of flat elliptic arcs one pixel apart, going up
// three pixels a turn; the gap of each arc stands in front of the leg.
void drawTurns(Page& page, const QColor& color, double& origineX, double& origineY) {
    for (int turn = 0; turn < 5; ++turn) {
        page.arc(origineX, origineY, 40, color, 5.4, 4.3, 0.25);
        page.arc(origineX, origineY - 1, 40, color, 5.4, 4.3, 0.25);
        origineY -= 3;
    }
}

void drawPrimary(Page& page, double& origineX, double& origineY) {
    origineX = 476;
    origineY = 160;
    drawTurns(page, kBlue, origineX, origineY);
    page.line(436, 160, 436, 225, kBlue);
    page.print(QStringLiteral("          V1"));
    page.line(516, 160, 516, 225, kBlue);
    // The current enters the winding: an arrow head on the left lead, pointing up.
    page.line(436, 192, 432, 200, kBlue);
    page.line(436, 192, 440, 200, kBlue);
    page.print(QStringLiteral("i1"));
}

void printInColor(Page& page, const QString& text, const QColor& color) {
    if (color.isValid())
        page.setForeColor(color);
    page.print(text);
    if (color.isValid())
        page.setForeColor(kBlack);
}

void drawFlux(const PrincipleLook& look, Page& page, double& origineX, double& origineY) {
    origineX = 476;
    origineY = 145;
    // One loop through each window of the core, the two turning the same way round the centre
    // leg.
    page.line(396, 105, 471, 175, kGreen, LineForm::Box);
    page.line(426, 105, 421, 102, kGreen);
    page.line(426, 105, 421, 108, kGreen);
    page.line(481, 105, 556, 175, kGreen, LineForm::Box);
    page.line(526, 105, 531, 102, kGreen);
    page.line(526, 105, 531, 108, kGreen);
    printInColor(page, PrincipleTexts::tr("Flux"), look.fluxLabelColor);
}

void drawSecondary(const PrincipleLook& look, Page& page, double& origineX, double& origineY) {
    origineX = 476;
    origineY = 125;
    drawTurns(page, kRed, origineX, origineY);
    page.line(436, 110, 436, 75, kRed);
    page.print(QStringLiteral("          V2"));
    page.line(516, 110, 516, 75, kRed);
    // The current leaves the winding: an arrow head on the left lead, pointing up.
    page.line(436, 82, 432, 90, kRed);
    page.line(436, 82, 440, 90, kRed);
    printInColor(page, QStringLiteral("i2"), look.i2LabelColor);
}

void drawConclusion(const PrincipleLook& look, Page& page) {
    page.setCurrentX(0);
    page.setCurrentY(120);
    page.print(look.conclusionText);
    page.setCurrentX(0);
    page.setCurrentY(250);
    page.print(look.windingsText);
}

}  // namespace

PrincipleLook mainsPrincipleLook() {
    const QString x(kTimes);
    PrincipleLook look;
    look.introText = printText({
        QString(),
        QString(),
        indented(10, PrincipleTexts::tr("Un transformateur comporte un circuit magnétique qui "
                                        "canalise le flux. Pour limiter les pertes par")),
        indented(5, PrincipleTexts::tr("courants de Foucault, ce circuit est feuilleté: il est "
                                       "fait de tôles minces isolées entre elles par oxydation.")),
        indented(10, PrincipleTexts::tr("Pour réduire les pertes par hystérésis, les tôles sont en "
                                        "acier au silicium ou en acier à grains orientés.")),
    });
    look.conclusionText = printText({
        indented(10, PrincipleTexts::tr(
                         "L'enroulement primaire (n1 spires), relié à une source de tension   V1")),
        indented(
            5,
            PrincipleTexts::tr(
                "alternative, crée un flux alternatif qui induit dans l'enroulement secondaire")),
        PrincipleTexts::tr("     (n2 spires) une F.E.M.  V2 = V1 × n2 / n1."),
        PrincipleTexts::tr(
            "          La puissance  V1 × i1  est transmise avec un très bon rendement:"),
        QStringLiteral("\t     V1 ") + x + QStringLiteral(" i1  #  V2 ") + x +
            QStringLiteral(" i2 ."),
    });
    look.windingsText = printText({
        indented(
            10, PrincipleTexts::tr("Les enroulements primaire et secondaire sont bobinés en fil de "
                                   "cuivre émaillé sur une carcasse isolante. Les différentes")),
        indented(5,
                 PrincipleTexts::tr("couches de spires peuvent être séparées par des isolants.")),
        indented(10, PrincipleTexts::tr("Dans le cas fréquent d'un transformateur abaisseur, le "
                                        "primaire comporte plus de spires")),
        indented(5, PrincipleTexts::tr("et un fil plus fin que le secondaire: sa résistance est "
                                       "donc plus élevée, propriété")),
        indented(5, PrincipleTexts::tr("très utile pour distinguer les enroulements !")),
    });
    return look;
}

void drawPrinciple(PrincipleStep step, const PrincipleLook& look, Page& page, double& origineX,
                   double& origineY) {
    switch (step) {
    case PrincipleStep::Core: drawCore(look, page, origineX, origineY); break;
    case PrincipleStep::Primary: drawPrimary(page, origineX, origineY); break;
    case PrincipleStep::Flux: drawFlux(look, page, origineX, origineY); break;
    case PrincipleStep::Secondary: drawSecondary(look, page, origineX, origineY); break;
    case PrincipleStep::Conclusion: drawConclusion(look, page); break;
    }
}

PrincipleAnimation::PrincipleAnimation(const PrincipleLook& look, Page& page, double& origineX,
                                       double& origineY, const std::array<Timer*, 4>& timers,
                                       QObject* parent)
    : QObject(parent),
      m_look(look),
      m_page(page),
      m_origineX(origineX),
      m_origineY(origineY),
      m_timers(timers) {
    for (int n = 1; n <= 4; ++n)
        connect(m_timers[size_t(n - 1)], &Timer::tick, this, [this, n] { tick(n); });
}

void PrincipleAnimation::start() {
    drawPrinciple(PrincipleStep::Core, m_look, m_page, m_origineX, m_origineY);
    m_timers[0]->setEnabled(true);
}

void PrincipleAnimation::stop() {
    for (Timer* timer : m_timers)
        timer->setEnabled(false);
}

void PrincipleAnimation::finish() {
    stop();
    for (PrincipleStep step : {PrincipleStep::Core, PrincipleStep::Primary, PrincipleStep::Flux,
                               PrincipleStep::Secondary, PrincipleStep::Conclusion})
        drawPrinciple(step, m_look, m_page, m_origineX, m_origineY);
}

void PrincipleAnimation::tick(int n) {
    m_timers[size_t(n - 1)]->setEnabled(false);
    if (n < 4)
        m_timers[size_t(n)]->setEnabled(true);
    drawPrinciple(PrincipleStep(n), m_look, m_page, m_origineX, m_origineY);
}

}  // namespace volterna
