// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// The principle of a transformer drawn on a page, without windows: the exact drawing operations
// of each step for the mains look and for a twin look with other laminations and label colours,
// the origin each step leaves, and the chaining of the four timers in virtual time.

#include <QRegularExpression>
#include <QTest>

#include "shell/scheduler.h"
#include "surface/page.h"
#include "surface/pagefont.h"
#include "topics/transformer/principle.h"

using namespace volterna;

Q_DECLARE_METATYPE(volterna::PrincipleStep)

namespace {

PageDesign transfoPage() {
    PageDesign design;
    design.clientSize = QSize(8970 / 15, 5685 / 15);
    return design;
}

QString num(double v) {
    return QString::number(v, 'g', 10);
}

// A drawing operation in words: its kind, where it stands in page pixels, and its colour.
// Texts are told without their colour when they are black, so the tables stay readable.
QString describe(const PageOp& op) {
    const QString colour = op.color.name();
    switch (op.kind) {
    case PageOp::Kind::Text: {
        const QString where =
            QStringLiteral("text '%1' @%2,%3").arg(op.text, num(op.p1.x()), num(op.p1.y()));
        return op.color == QColor(0, 0, 0) ? where : where + u' ' + colour;
    }
    case PageOp::Kind::Line:
        return QStringLiteral("line %1,%2-%3,%4 %5")
            .arg(num(op.p1.x()), num(op.p1.y()), num(op.p2.x()), num(op.p2.y()), colour);
    case PageOp::Kind::Box:
    case PageOp::Kind::FilledBox:
        return QStringLiteral("%1 %2,%3-%4,%5 %6")
            .arg(op.kind == PageOp::Kind::Box ? QStringLiteral("box") : QStringLiteral("filled"),
                 num(op.rect.left()), num(op.rect.top()), num(op.rect.right()),
                 num(op.rect.bottom()), colour);
    case PageOp::Kind::Arc:
        return QStringLiteral("arc %1,%2 r%3 aspect %4 from %5 to %6 %7")
            .arg(num(op.rect.center().x()), num(op.rect.center().y()), num(op.rect.width() / 2),
                 num(op.rect.height() / op.rect.width()), num(op.startAngle), num(op.endAngle),
                 colour);
    case PageOp::Kind::Ellipse: return QStringLiteral("ellipse");
    case PageOp::Kind::Polyline: return QStringLiteral("polyline");
    case PageOp::Kind::Label: return QStringLiteral("label '%1'").arg(op.text);
    }
    return {};
}

QStringList describeFrom(const Page& page, size_t first) {
    QStringList out;
    for (size_t i = first; i < page.ops().size(); ++i)
        out << describe(page.ops()[i]);
    return out;
}

// The twin look: ten dark red outlines one pixel apart, a black front sheet, "Flux" in green
// and "i2" in red.
PrincipleLook twinLook() {
    PrincipleLook look = mainsPrincipleLook();
    look.laminations = 10;
    look.laminationStep = 1;
    look.laminationColor = QColor(80, 0, 0);
    look.frontSheetColor = QColor(0, 0, 0);
    look.fluxLabelColor = QColor(0, 255, 0);
    look.i2LabelColor = QColor(255, 0, 0);
    look.introText = QStringLiteral("\r\n\r\nintro\r\n");
    look.conclusionText = QStringLiteral("one\r\ntwo\r\n");
    look.windingsText = QStringLiteral("three\r\n");
    return look;
}

QStringList laminations(int count, int step, const QString& colour) {
    QStringList out;
    for (int n = 0; n < count; ++n) {
        const int x = 400 + n * step;
        const int y = 110 + n * step;
        out << QStringLiteral("box %1,%2-%3,%4 %5")
                   .arg(x)
                   .arg(y)
                   .arg(x + 60)
                   .arg(y + 60)
                   .arg(colour)
            << QStringLiteral("box %1,%2-%3,%4 %5")
                   .arg(x + 90)
                   .arg(y)
                   .arg(x + 150)
                   .arg(y + 60)
                   .arg(colour)
            << QStringLiteral("box %1,%2-%3,%4 %5")
                   .arg(x - 15)
                   .arg(y - 15)
                   .arg(x + 165)
                   .arg(y + 75)
                   .arg(colour);
    }
    return out;
}

QStringList frontSheet(const QString& colour) {
    return {
        "filled 386,96-564,110 " + colour, "filled 386,170-564,184 " + colour,
        "filled 386,96-400,184 " + colour, "filled 461,96-490,184 " + colour,
        "filled 551,96-564,184 " + colour,
    };
}

// Five turns, each two arcs one pixel apart, from `top` upwards three pixels a turn.
QStringList turns(int centreY, const QString& colour) {
    QStringList out;
    for (int turn = 0; turn < 5; ++turn)
        for (int y : {centreY - 3 * turn, centreY - 3 * turn - 1})
            out << QStringLiteral("arc 476,%1 r40 aspect 0.25 from 5.4 to 4.3 %2")
                       .arg(y)
                       .arg(colour);
    return out;
}

const QString blue = QStringLiteral("#0000ff");
const QString green = QStringLiteral("#00ff00");
const QString red = QStringLiteral("#ff0000");

}  // namespace

class TestPrinciple : public QObject {
    Q_OBJECT
private slots:
    void stepDrawing_data();
    void stepDrawing();
    void coreClearsThePage();
    void mainsTextsLayout();
    void animationInVirtualTime();
    void stopAndStartAgain();
};

// Each row: the look, the step, the operations it adds to the page, the text colour it leaves
// and the origin it leaves.
void TestPrinciple::stepDrawing_data() {
    QTest::addColumn<bool>("twin");
    QTest::addColumn<PrincipleStep>("step");
    QTest::addColumn<QStringList>("ops");
    QTest::addColumn<QPointF>("origin");

    const QStringList primary =
        turns(160, blue) + QStringList{
                               "line 436,160-436,225 " + blue, "text '          V1' @436,225",
                               "line 516,160-516,225 " + blue, "line 436,192-432,200 " + blue,
                               "line 436,192-440,200 " + blue, "text 'i1' @440,200",
                           };
    const QStringList fluxLoops{
        "box 396,105-471,175 " + green,  "line 426,105-421,102 " + green,
        "line 426,105-421,108 " + green, "box 481,105-556,175 " + green,
        "line 526,105-531,102 " + green, "line 526,105-531,108 " + green,
    };
    const QStringList secondaryTurns =
        turns(125, red) + QStringList{
                              "line 436,110-436,75 " + red, "text '          V2' @436,75",
                              "line 516,110-516,75 " + red, "line 436,82-432,90 " + red,
                              "line 436,82-440,90 " + red,
                          };

    QTest::addRow("mains core") << false << PrincipleStep::Core
                                << laminations(5, 2, QStringLiteral("#808080")) +
                                       frontSheet(QStringLiteral("#808080"))
                                << QPointF(410, 120);
    QTest::addRow("twin core") << true << PrincipleStep::Core
                               << QStringList{"text 'intro' @0,26"} +
                                      laminations(10, 1, QStringLiteral("#500000")) +
                                      frontSheet(QStringLiteral("#000000"))
                               << QPointF(410, 120);
    QTest::addRow("mains primary")
        << false << PrincipleStep::Primary << primary << QPointF(476, 145);
    QTest::addRow("twin primary") << true << PrincipleStep::Primary << primary << QPointF(476, 145);
    QTest::addRow("mains flux") << false << PrincipleStep::Flux
                                << fluxLoops + QStringList{"text 'Flux' @531,108"}
                                << QPointF(476, 145);
    QTest::addRow("twin flux") << true << PrincipleStep::Flux
                               << fluxLoops + QStringList{"text 'Flux' @531,108 " + green}
                               << QPointF(476, 145);
    QTest::addRow("mains secondary")
        << false << PrincipleStep::Secondary << secondaryTurns + QStringList{"text 'i2' @440,90"}
        << QPointF(476, 110);
    QTest::addRow("twin secondary")
        << true << PrincipleStep::Secondary
        << secondaryTurns + QStringList{"text 'i2' @440,90 " + red} << QPointF(476, 110);
    QTest::addRow("twin conclusion")
        << true << PrincipleStep::Conclusion
        << QStringList{"text 'one' @0,120", "text 'two' @0,133", "text 'three' @0,250"}
        << QPointF(-1, -1);  // left as it was
}

void TestPrinciple::stepDrawing() {
    QFETCH(bool, twin);
    QFETCH(PrincipleStep, step);
    QFETCH(QStringList, ops);
    QFETCH(QPointF, origin);
    const PrincipleLook look = twin ? twinLook() : mainsPrincipleLook();
    Page page(transfoPage());
    // Whatever another drawing left in the origin, the step starts from its own values.
    double x = -1;
    double y = -1;
    if (step != PrincipleStep::Core) {
        page.print(QStringLiteral("before"));
        page.setCurrentY(300);
    }
    const size_t before = page.ops().size();
    drawPrinciple(step, look, page, x, y);
    QStringList drawn = describeFrom(page, before);
    if (step == PrincipleStep::Core && !twin)
        drawn = drawn.filter(QRegularExpression(QStringLiteral("^(box|filled)")));
    QCOMPARE(drawn, ops);
    QCOMPARE(QPointF(x, y), origin);
    // Labels in colour give the text colour back: the next print is black.
    QCOMPARE(page.foreColor(), QColor(0, 0, 0));
}

void TestPrinciple::coreClearsThePage() {
    Page page(transfoPage());
    double x = 0;
    double y = 0;
    for (PrincipleStep step : {PrincipleStep::Core, PrincipleStep::Primary, PrincipleStep::Flux,
                               PrincipleStep::Secondary, PrincipleStep::Conclusion})
        drawPrinciple(step, mainsPrincipleLook(), page, x, y);
    drawPrinciple(PrincipleStep::Core, mainsPrincipleLook(), page, x, y);
    Page fresh(transfoPage());
    drawPrinciple(PrincipleStep::Core, mainsPrincipleLook(), fresh, x, y);
    QCOMPARE(describeFrom(page, 0), describeFrom(fresh, 0));
}

// The texts of the mains look: their lines, indents and quoted pieces, the conclusion beside
// the core (left of its outlines) and the last text below everything drawn.
void TestPrinciple::mainsTextsLayout() {
    Page page(transfoPage());
    double x = 0;
    double y = 0;
    for (PrincipleStep step : {PrincipleStep::Core, PrincipleStep::Primary, PrincipleStep::Flux,
                               PrincipleStep::Secondary, PrincipleStep::Conclusion})
        drawPrinciple(step, mainsPrincipleLook(), page, x, y);

    const QString times(QChar(u'\u00D7'));
    const QStringList intro = mainsPrincipleLook().introText.split(QStringLiteral("\r\n"));
    QCOMPARE(intro.size(), 5);  // five lines; the Print statement ends the last one
    QVERIFY(intro[0].isEmpty() && intro[1].isEmpty() && !intro[4].isEmpty());
    struct Line {
        QString text;
        int indent;
        QString starts;  // the text after the indent starts with this
        QString ends;
    };
    const QStringList conclusion =
        mainsPrincipleLook().conclusionText.split(QStringLiteral("\r\n"));
    const QStringList windings = mainsPrincipleLook().windingsText.split(QStringLiteral("\r\n"));
    QCOMPARE(conclusion.size(), 5);
    QCOMPARE(windings.size(), 5);
    const Line lines[] = {
        {intro[2], 10, "", "Pour limiter les pertes par"},
        {intro[3], 5, "courants de Foucault,", ""},
        {intro[4], 10, "", ""},
        {conclusion[0], 10, "", "tension   V1"},
        {conclusion[1], 5, "alternative,", ""},
        {conclusion[2], 5, "(n2 spires) une F.E.M.  V2 = V1 " + times + " n2 / n1.", ""},
        {conclusion[3], 10,
         "La puissance  V1 " + times + " i1  est transmise avec un très bon rendement:", ""},
        {conclusion[4], 0, "\t     V1 " + times + " i1  #  V2 " + times + " i2 .", ""},
        {windings[0], 10, "", "Les différentes"},
        {windings[1], 5, "", ""},
        {windings[2], 10, "", ""},
        {windings[3], 5, "", ""},
        {windings[4], 5, "", "enroulements !"},
    };
    for (const Line& l : lines) {
        QVERIFY2(l.text.startsWith(QString(l.indent, u' ') + l.starts), qPrintable(l.text));
        QVERIFY2(l.text.at(l.indent) != u' ', qPrintable(l.text));
        QVERIFY2(l.text.endsWith(l.ends), qPrintable(l.text));
    }
    QCOMPARE(conclusion[2], "     (n2 spires) une F.E.M.  V2 = V1 " + times + " n2 / n1.");
    QCOMPARE(conclusion[3], "          La puissance  V1 " + times +
                                " i1  est transmise avec un très bon rendement:");

    // Where the texts land: nothing leaves the page, the conclusion stands left of the core
    // outlines, the last text starts below the lowest label.
    double lowestDrawing = 0;
    for (const PageOp& op : page.ops()) {
        if (op.kind == PageOp::Kind::Text) {
            QVERIFY2(op.p1.x() + op.textWidth <= page.clientSize().width(), qPrintable(op.text));
            if (op.p1.y() >= 120 && op.p1.y() < 250 && op.p1.x() == 0)
                QVERIFY2(op.p1.x() + op.textWidth < 385, qPrintable(op.text));
            if (op.p1.y() < 250 && op.p1.x() > 0)
                lowestDrawing = std::max(lowestDrawing, op.bounds.bottom());
        } else {
            lowestDrawing = std::max(lowestDrawing, op.rect.bottom());
        }
    }
    QVERIFY(lowestDrawing <= 250);
    // The intro ends above the highest label ("V2" at y = 75) and the outlines (y = 95).
    QVERIFY(page.printedLines().at(4).y + lineAdvance() <= 75);
}

// The chain: nothing before 2000 ms, then one step every 2000 ms, one timer enabled at a time,
// and none after the fourth step.
void TestPrinciple::animationInVirtualTime() {
    Scheduler::instance().useVirtualClock();
    Page page(transfoPage());
    double x = 0;
    double y = 0;
    std::array<Timer*, 4> timers{};
    QObject owner;
    for (int n = 0; n < 4; ++n)
        timers[size_t(n)] = new Timer(QStringLiteral("Timer%1").arg(n + 1), 2000, false, &owner);
    PrincipleAnimation animation(mainsPrincipleLook(), page, x, y, timers);

    auto enabled = [&timers] {
        QString out;
        for (Timer* t : timers)
            out += t->isEnabled() ? u'1' : u'0';
        return out;
    };
    // The operations each state adds, drawn directly for comparison.
    std::vector<size_t> sizes;
    {
        Page reference(transfoPage());
        double rx = 0;
        double ry = 0;
        for (int s = 0; s <= 4; ++s) {
            drawPrinciple(PrincipleStep(s), mainsPrincipleLook(), reference, rx, ry);
            sizes.push_back(reference.ops().size());
        }
    }

    animation.start();
    QCOMPARE(enabled(), QStringLiteral("1000"));
    QCOMPARE(page.ops().size(), sizes[0]);
    const char* states[] = {"0100", "0010", "0001", "0000"};
    for (int s = 1; s <= 4; ++s) {
        Scheduler::instance().advance(1999);
        QCOMPARE(page.ops().size(), sizes[size_t(s - 1)]);
        Scheduler::instance().advance(1);
        QCOMPARE(page.ops().size(), sizes[size_t(s)]);
        QCOMPARE(enabled(), QString::fromLatin1(states[s - 1]));
    }
    Scheduler::instance().advance(10000);
    QCOMPARE(page.ops().size(), sizes[4]);
    QCOMPARE(Scheduler::instance().nextDue(), qint64(-1));
}

// Stopped after the first step and started again: the page shows the core alone, then the
// whole sequence once, in order.
void TestPrinciple::stopAndStartAgain() {
    Scheduler::instance().useVirtualClock();
    Page page(transfoPage());
    double x = 0;
    double y = 0;
    std::array<Timer*, 4> timers{};
    QObject owner;
    for (int n = 0; n < 4; ++n)
        timers[size_t(n)] = new Timer(QStringLiteral("Timer%1").arg(n + 1), 2000, false, &owner);
    PrincipleAnimation animation(mainsPrincipleLook(), page, x, y, timers);

    animation.start();
    Scheduler::instance().advance(3000);
    animation.stop();
    Scheduler::instance().advance(5000);
    const size_t halfDrawn = page.ops().size();
    Scheduler::instance().advance(10000);
    QCOMPARE(page.ops().size(), halfDrawn);

    animation.start();
    Page reference(transfoPage());
    drawPrinciple(PrincipleStep::Core, mainsPrincipleLook(), reference, x, y);
    QCOMPARE(describeFrom(page, 0), describeFrom(reference, 0));
    for (int s = 1; s <= 4; ++s) {
        Scheduler::instance().advance(2000);
        drawPrinciple(PrincipleStep(s), mainsPrincipleLook(), reference, x, y);
        QCOMPARE(describeFrom(page, 0), describeFrom(reference, 0));
    }
    Scheduler::instance().advance(10000);
    QCOMPARE(describeFrom(page, 0), describeFrom(reference, 0));
}

QTEST_MAIN(TestPrinciple)
#include "tst_principle.moc"
