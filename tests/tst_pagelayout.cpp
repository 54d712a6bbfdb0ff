// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// Every page the program can show, walked through the real windows: from each menu item, every
// button and clickable picture that is there to press, then the buttons of the state it leads
// to, and every modal window on the way (prompts answered with their default, results and
// examples read, then left). On every window and page the walk reaches:
// - no visible control (picture, button, print picture, text box) stands over a printed
//   character, so nothing printed is hidden;
// - the page ends with its last printed line: no empty line after it, and no line below the
//   window, so that a screen reader hears exactly the lines the page shows.

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "shell/menu.h"
#include "shell/picture.h"
#include "shell/program.h"
#include "shell/scheduler.h"
#include "shell/window.h"
#include "support/driver.h"
#include "support/menucaptions.h"
#include "surface/page.h"
#include "surface/pagefont.h"
#include "surface/pageview.h"

using namespace volterna;

namespace {

// Paths of presses from a menu item are walked this deep (the longest page sequences, the
// exercise and the determination pages, are reached well within it).
constexpr int kMaxDepth = 4;

struct Press {
    QString window;
    QString control;
};

// The box of every character a page shows (spaces excepted): its advance across, and from the
// top of the font's ascent to the bottom of its descent; what lies past the page's edge is not
// shown and not counted.
struct CharacterBox {
    QRectF box;
    QChar character;
    QString line;
};

std::vector<CharacterBox> characterBoxes(const Page& page) {
    const QFontMetricsF metrics(pageFont());
    const QRectF shown(QPointF(0, 0), QSizeF(page.clientSize()));
    std::vector<CharacterBox> boxes;
    for (const PageOp& op : page.ops()) {
        if (op.kind != PageOp::Kind::Text)
            continue;
        double x = op.p1.x();
        const double top = op.p1.y() + baselineOffset() - metrics.ascent();
        for (QChar c : op.text) {
            const double advance = metrics.horizontalAdvance(c);
            const QRectF box(x, top, advance, metrics.ascent() + metrics.descent());
            if (!c.isSpace() && box.intersects(shown))
                boxes.push_back({box.intersected(shown), c, op.text});
            x += advance;
        }
    }
    return boxes;
}

QString describe(const Window& w) {
    return QStringLiteral("%1 \"%2\"").arg(w.objectName(), w.windowTitle().trimmed());
}

// The accessible text of a page, as a screen reader asks for it.
QString accessibleValue(PageView* view) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view);
    return accessible ? accessible->text(QAccessible::Value) : QString();
}

class Walk {
public:
    QStringList covered;         // a control over a printed character
    QStringList badEndings;      // a page that does not end with its last printed line
    QSet<QString> pagesChecked;  // windows whose printed page was checked, by name
    int statesChecked = 0;

    void run() {
        const std::vector<QStringList> items = menuItems();
        QVERIFY(!items.empty());
        for (const QStringList& item : items)
            explore(item, {});
    }

private:
    // The leaf items of the menu bar, by caption, leaving out the one that ends the program.
    static std::vector<QStringList> menuItems() {
        Driver driver;
        driver.passSplash();
        auto* menu = qobject_cast<Menu*>(driver.window(QStringLiteral("Menu")));
        std::vector<QStringList> items;
        if (!menu)
            return items;
        std::function<void(const QList<QAction*>&, const QStringList&)> collect =
            [&](const QList<QAction*>& actions, const QStringList& path) {
                for (QAction* a : actions) {
                    if (a->isSeparator() || a->text() == bar::quitter)
                        continue;
                    const QStringList here = path + QStringList{a->text()};
                    if (a->menu())
                        collect(a->menu()->actions(), here);
                    else
                        items.push_back(here);
                }
            };
        collect(menu->menuBar()->actions(), {});
        return items;
    }

    // Runs every timer that falls due, so that animations end where they end.
    static void settle(Driver& driver) {
        for (int i = 0; i < 50 && Scheduler::instance().nextDue() >= 0; ++i)
            driver.advance(Scheduler::instance().nextDue());
        QCoreApplication::processEvents();
    }

    // Answers whatever modal window comes up: checks it, then goes on with its default (OK on a
    // prompt, the message or the About windows) or leaves it ("Retourner").
    void answerModals(Driver& driver) {
        driver.setAnswering(false);
        m_answerer = std::make_unique<QTimer>();
        m_answerer->setInterval(1);
        QObject::connect(m_answerer.get(), &QTimer::timeout, [this] {
            auto* w = qobject_cast<Window*>(QApplication::activeModalWidget());
            if (!w || !w->isVisible())
                return;
            check(*w);
            for (const char* name : {"OK", "BPOK", "BPRetour", "Annuler"}) {
                auto* button = w->findChild<QAbstractButton*>(QString::fromLatin1(name));
                if (button && button->isVisible() && button->isEnabled()) {
                    button->click();
                    return;
                }
            }
            w->closeWindow();
        });
        m_answerer->start();
    }

    void check(Window& w) {
        ++statesChecked;
        const Page& page = w.page();
        const std::vector<CharacterBox> boxes = characterBoxes(page);
        for (QWidget* control : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control == w.pageView() || !control->isVisibleTo(&w))
                continue;
            const QRectF area(control->geometry());
            for (const CharacterBox& c : boxes) {
                if (!area.intersects(c.box))
                    continue;
                const QString problem = QStringLiteral("%1: %2 covers \"%3\" of \"%4\"")
                                            .arg(describe(w), control->objectName(),
                                                 QString(c.character), c.line.trimmed());
                if (!covered.contains(problem))
                    covered << problem;
                break;
            }
        }

        const std::vector<PrintedLine> lines = page.printedLines();
        if (lines.empty())
            return;
        pagesChecked << w.objectName();
        QString ending;
        if (lines.back().text.isEmpty())
            ending = QStringLiteral("ends with an empty line");
        else if (lines.back().y >= page.clientSize().height())
            ending = QStringLiteral("has a line below the window");
        if (ending.isEmpty() &&
            accessibleValue(w.pageView()) != page.textLines(Gaps::Tabs).join(u'\n'))
            ending = QStringLiteral("reads otherwise than it prints");
        if (!ending.isEmpty()) {
            const QString problem = QStringLiteral("%1 %2 (%3 lines, the last \"%4\")")
                                        .arg(describe(w), ending)
                                        .arg(lines.size())
                                        .arg(lines.back().text.trimmed());
            if (!badEndings.contains(problem))
                badEndings << problem;
        }
    }

    // The windows the student sees now, by name, and what each shows.
    static QString signature() {
        QStringList parts;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* w = qobject_cast<Window*>(top);
            if (!w || !w->isVisible())
                continue;
            QStringList part{w->objectName(), w->windowTitle()};
            for (QWidget* c : w->findChildren<QWidget*>())
                if (c->isVisibleTo(w))
                    part << c->objectName();
            part << w->page().textLines() << QString::number(w->page().ops().size());
            parts << part.join(u'\x1f');
        }
        parts.sort();
        return parts.join(u'\x1e');
    }

    // What can be pressed now on the visible topic windows: their buttons and clickable
    // pictures, but not "Retourner" (it leaves) nor the print picture (it offers printing).
    static std::vector<Press> presses() {
        std::vector<Press> out;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* w = qobject_cast<Window*>(top);
            if (!w || !w->isVisible() || !w->isEnabled() || w->objectName() == u"Menu")
                continue;
            for (QWidget* c : w->findChildren<QWidget*>()) {
                const QString name = c->objectName();
                const bool pressable =
                    qobject_cast<QAbstractButton*>(c) ||
                    (qobject_cast<Picture*>(c) && static_cast<Picture*>(c)->isClickable());
                if (!pressable || name.isEmpty() || name.startsWith(u"qt_") || name == u"Annuler" ||
                    name == u"ImageImprimer" || !c->isVisible() || !c->isEnabled())
                    continue;
                out.push_back({w->objectName(), name});
            }
        }
        std::sort(out.begin(), out.end(), [](const Press& a, const Press& b) {
            return std::tie(a.window, a.control) < std::tie(b.window, b.control);
        });
        return out;
    }

    // Opens the menu item on a freshly started program, presses along the path, checks every
    // window then shown, and goes on with each press possible from there.
    void explore(const QStringList& item, const std::vector<Press>& path) {
        std::vector<Press> next;
        {
            Driver driver;
            answerModals(driver);
            driver.passSplash();
            if (!driver.chooseMenu(item)) {
                covered << QStringLiteral("menu item %1 could not be chosen").arg(item.join(" > "));
                return;
            }
            settle(driver);
            for (const Press& press : path) {
                driver.click(press.window, press.control);
                settle(driver);
            }
            const QString here = signature();
            if (m_seen.contains(here))
                return;
            m_seen << here;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* w = qobject_cast<Window*>(top); w && w->isVisible())
                    check(*w);
            if (int(path.size()) < kMaxDepth)
                next = presses();
            m_answerer.reset();
        }
        for (const Press& press : next) {
            std::vector<Press> longer = path;
            longer.push_back(press);
            explore(item, longer);
        }
    }

    std::unique_ptr<QTimer> m_answerer;
    QSet<QString> m_seen;
};

}  // namespace

class TestPageLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void noControlCoversPrintedText();
    void pagesEndWithTheirLastLine();

private:
    Walk m_walk;
};

void TestPageLayout::initTestCase() {
    m_walk.run();
    // The walk reached every window that prints a page.
    for (const char* name : {"Result", "Exemple", "Linear", "Decoup", "Condo", "FiltreLC", "Dissip",
                             "Transfo", "TransHF", "ExHF"})
        QVERIFY2(m_walk.pagesChecked.contains(QString::fromLatin1(name)), name);
    qInfo("%d window states checked", m_walk.statesChecked);
}

void TestPageLayout::noControlCoversPrintedText() {
    for (const QString& problem : m_walk.covered)
        qWarning("%s", qPrintable(problem));
    QVERIFY2(m_walk.covered.isEmpty(), "printed characters hidden by controls (see above)");
}

void TestPageLayout::pagesEndWithTheirLastLine() {
    for (const QString& problem : m_walk.badEndings)
        qWarning("%s", qPrintable(problem));
    QVERIFY2(m_walk.badEndings.isEmpty(), "pages that read otherwise than they print (see above)");
}

QTEST_MAIN(TestPageLayout)
#include "tst_pagelayout.moc"
