// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// What screen readers are given, read through the toolkit's accessibility interface over every
// window in each of its states: every control and every informative picture named, names that
// tell apart the controls of one window, entry boxes named and labelled by their question, the
// message window an alert, a disabled window greyed down to its menu items, and page text that
// keeps its tabs.

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <functional>

#include "shell/msge.h"
#include "shell/picture.h"
#include "shell/program.h"
#include "shell/window.h"
#include "support/driver.h"
#include "support/menucaptions.h"
#include "surface/pageview.h"
#include "topics/filter/condocalc.h"

using namespace volterna;
using namespace volterna::bar;

namespace {

QString roleName(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Button: return QStringLiteral("button");
    case QAccessible::RadioButton: return QStringLiteral("option");
    case QAccessible::MenuItem: return QStringLiteral("menu item");
    case QAccessible::Graphic: return QStringLiteral("picture");
    case QAccessible::EditableText: return QStringLiteral("text box");
    case QAccessible::StaticText: return QStringLiteral("text");
    default: return QStringLiteral("role %1").arg(int(role));
    }
}

// The controls a student acts on or reads as one thing: each needs a name.
bool isControl(QAccessibleInterface* a) {
    switch (a->role()) {
    case QAccessible::Button:
    case QAccessible::RadioButton:
    case QAccessible::CheckBox:
    case QAccessible::MenuItem:
    case QAccessible::Graphic:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox: return true;
    // A text box is a control when it takes the keyboard; the pages are read-only text that
    // never does.
    case QAccessible::EditableText: return a->state().focusable;
    default: return false;
    }
}

QString nameOf(QAccessibleInterface* a) {
    return a->text(QAccessible::Name).trimmed();
}

QString idOf(QAccessibleInterface* a) {
    const QString object = a->object() ? a->object()->objectName() : QString();
    return QStringLiteral("%1 %2 \"%3\"").arg(roleName(a->role()), object, nameOf(a));
}

// Reads the windows on the screen as a screen reader does and notes every fault.
class Reader {
public:
    // Reads every visible window of the program.
    void look(const QString& where) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<Window*>(w); window && window->isVisible())
                read(*window, where);
    }

    void read(Window& window, const QString& where) {
        m_windows.insert(window.objectName());
        m_where = where + QStringLiteral(" [") + window.objectName() + u']';
        m_disabled = !window.isEnabled();
        m_names.clear();
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
        if (!root) {
            fail(QStringLiteral("no accessible interface"));
            return;
        }
        readAlert(window, root);
        readPrompt(window);
        readPage(window);
        walk(root);
    }

    QStringList problems() const { return m_problems; }
    QSet<QString> windows() const { return m_windows; }

private:
    void fail(const QString& what) {
        if (m_problems.size() < 40)
            m_problems << m_where + QStringLiteral(": ") + what;
    }

    void walk(QAccessibleInterface* parent) {
        for (int i = 0; i < parent->childCount(); ++i) {
            QAccessibleInterface* a = parent->child(i);
            if (!a)
                continue;
            const QAccessible::Role role = a->role();
            // The sub-menus stay hidden until opened, yet screen readers walk into them.
            const bool menuPart = role == QAccessible::MenuItem || role == QAccessible::PopupMenu;
            if (a->state().invisible && !menuPart)
                continue;
            check(a);
            walk(a);
        }
    }

    void check(QAccessibleInterface* a) {
        const QAccessible::State state = a->state();
        const QString name = nameOf(a);
        const bool control = isControl(a);
        if (control && name.isEmpty())
            fail(QStringLiteral("unnamed ") + idOf(a));
        if (m_disabled && (control || a->role() == QAccessible::StaticText) && !state.disabled)
            fail(idOf(a) + QStringLiteral(" reported sensitive in a disabled window"));
        if (a->role() == QAccessible::EditableText && state.editable && !state.readOnly) {
            const auto labels = a->relations(QAccessible::Label);
            if (labels.isEmpty() || nameOf(labels.front().first).isEmpty())
                fail(QStringLiteral("unlabelled ") + idOf(a));
            else if (nameOf(labels.front().first) != name)
                fail(idOf(a) + QStringLiteral(" not named by its label"));
        }
        // Controls of one window that share a caption are told apart by their names.
        if (control && !name.isEmpty() && a->role() != QAccessible::MenuItem) {
            const QString key = roleName(a->role()) + u'|' + name;
            if (m_names.contains(key))
                fail(QStringLiteral("two controls named alike: ") + idOf(a));
            m_names.insert(key);
        }
    }

    // The message window is an alert: its caption, then its message.
    void readAlert(Window& window, QAccessibleInterface* root) {
        if (window.objectName() != u"Msge") {
            if (root->role() == QAccessible::AlertMessage)
                fail(QStringLiteral("an alert that is no message"));
            return;
        }
        if (root->role() != QAccessible::AlertMessage)
            fail(QStringLiteral("message window not an alert"));
        const QString message =
            window.findChild<QTextEdit*>(QStringLiteral("Texte"))->toPlainText().simplified();
        if (message.isEmpty() || root->text(QAccessible::Description) != message)
            fail(QStringLiteral("alert without its message: ") +
                 root->text(QAccessible::Description));
    }

    // A value prompt opens with the keyboard on its entry box, read with its question and its
    // default answer.
    void readPrompt(Window& window) {
        if (window.objectName() != u"Valeur")
            return;
        auto* entry = window.findChild<QLineEdit*>(QStringLiteral("TexteValeur"));
        if (!entry->isVisibleTo(&window))
            return;
        if (window.focusWidget() != entry)
            fail(QStringLiteral("the entry box does not have the keyboard"));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(entry);
        const QString question =
            window.findChild<QTextEdit*>(QStringLiteral("Texte"))->toPlainText().simplified();
        if (question.isEmpty() || nameOf(a) != question)
            fail(QStringLiteral("entry named \"%1\", not by its question").arg(nameOf(a)));
        if (a->text(QAccessible::Value) != entry->text() || !a->textInterface() ||
            a->textInterface()->text(0, a->textInterface()->characterCount()) != entry->text())
            fail(QStringLiteral("entry does not read its answer"));
    }

    // The page reads line by line, as screen readers read it, into the whole text as printed:
    // its tabs kept.
    void readPage(Window& window) {
        QAccessibleInterface* page = QAccessible::queryAccessibleInterface(window.pageView());
        QAccessibleTextInterface* text = page ? page->textInterface() : nullptr;
        if (!text) {
            fail(QStringLiteral("page without text"));
            return;
        }
        const QString all = text->text(0, text->characterCount());
        if (all != window.page().textLines(Gaps::Tabs).join(u'\n'))
            fail(QStringLiteral("page text not as printed"));
        QString lines;
        int start = 0, end = 0;
        for (int offset = 0; offset < all.size() && lines.size() <= all.size(); offset = end) {
            lines += text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
            if (end <= offset) {
                fail(QStringLiteral("page reading stuck at %1").arg(offset));
                return;
            }
        }
        if (lines != all)
            fail(QStringLiteral("page read line by line differs from its text"));
    }

    QString m_where;
    bool m_disabled = false;
    QSet<QString> m_names;
    QStringList m_problems;
    QSet<QString> m_windows;
};

// The default answer of a modal window, as the student gives it (the photograph window has no
// working default button: it is left by "Retourner").
void answerByDefault(Window& w) {
    if (auto* back = w.findChild<QAbstractButton*>(QStringLiteral("BPRetour"))) {
        back->click();
        return;
    }
    for (QPushButton* button : w.findChildren<QPushButton*>())
        if (button->isDefault() && button->isVisible() && button->isEnabled()) {
            button->click();
            return;
        }
    w.closeWindow();
}

// The buttons and clickable pictures of a window that lead further ("Retourner" and the print
// picture apart), in the order the window holds them.
QStringList leadsFurther(Window& w) {
    QStringList names;
    for (QWidget* c : w.findChildren<QWidget*>()) {
        const bool button = qobject_cast<QAbstractButton*>(c) && !qobject_cast<QRadioButton*>(c);
        auto* picture = qobject_cast<Picture*>(c);
        if (!button && !(picture && picture->isClickable()))
            continue;
        if (c->objectName() == u"Annuler" || c->objectName() == u"ImageImprimer" ||
            c->objectName().startsWith(u"qt_") || !c->isVisibleTo(&w))
            continue;
        names << c->objectName();
    }
    return names;
}

bool shown(Driver& driver, const QString& name) {
    Window* w = driver.window(name);
    return w && w->isVisible();
}

// Opens every page of a window in turn, reading the screen after each step and in every modal
// window that comes up; a sub-window opened on the way (Fly, ExHF) is walked too, then left.
void walkWindow(Driver& driver, Reader& reader, const QString& name, bool sub = false) {
    reader.look(name);
    // Animated pages draw in steps two seconds apart.
    for (int step = 1; step <= 4; ++step) {
        driver.advance(2000);
        reader.look(name + QStringLiteral(" after %1 s").arg(2 * step));
    }
    Window* w = driver.window(name);
    if (!w)
        return;
    for (const QString& control : leadsFurther(*w)) {
        if (!driver.click(name, control))
            continue;
        driver.advance(8000);
        reader.look(name + QStringLiteral(" > ") + control);
        for (const char* subName : {"Fly", "ExHF"}) {
            const QString subWindow = QString::fromUtf8(subName);
            if (sub || subWindow == name || !shown(driver, subWindow))
                continue;
            walkWindow(driver, reader, subWindow, true);
            driver.click(subWindow, QStringLiteral("Annuler"));
            reader.look(subWindow + QStringLiteral(" left"));
        }
    }
}

// Leaves a topic window by "Retourner" (the L-C filter's may first rebuild its page).
void leave(Driver& driver, const QString& name) {
    for (int i = 0; i < 3 && shown(driver, name); ++i)
        driver.click(name, QStringLiteral("Annuler"));
}

using Walk = std::function<void(Driver&, Reader&)>;

Walk topic(const QStringList& menu, const QString& window) {
    return [menu, window](Driver& driver, Reader& reader) {
        driver.passSplash();
        if (!driver.chooseMenu(menu)) {
            driver.fail(QStringLiteral("menu item missing: ") + menu.join(u'>'));
            return;
        }
        walkWindow(driver, reader, window);
        leave(driver, window);
        reader.look(QStringLiteral("back at the menu"));
    };
}

}  // namespace

Q_DECLARE_METATYPE(Walk)

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void everyWindow_data();
    void everyWindow();
    void promptEntryReadsItsQuestion();
    void optionPromptKeepsItsTitles();
    void messageIsAnAlert();
    void disabledMenuItemsAreNotSensitive();
    void notesBoxNamedWithFocusFrame();
    void pageTextKeepsItsTabs();
};

void TestAccessibility::cleanup() {
    Driver::verifyNoWindowLeft();
}

// One row per way into the program; each walks every page and modal window it leads to. The
// windows a row must have read show that the walk went where it should.
void TestAccessibility::everyWindow_data() {
    QTest::addColumn<Walk>("walk");
    QTest::addColumn<QStringList>("windows");

    const QString alternance = QStringLiteral("Double alternance");
    QTest::addRow("splash and menu") << Walk([](Driver& driver, Reader& reader) {
        reader.look(QStringLiteral("splash"));
        driver.passSplash();
        reader.look(QStringLiteral("menu"));
    }) << QStringList{"Debut", "Menu"};
    QTest::addRow("general pages") << Walk([](Driver& driver, Reader&) {
        driver.passSplash();
        driver.chooseMenu({alimentation, QStringLiteral("Généralités")});
        driver.chooseMenu({alimentation, QStringLiteral("Etude comparative")});
    }) << QStringList{"Menu", "Result"};
    QTest::addRow("linear") << topic({alimentation, QStringLiteral("Alimentation linéaire")},
                                     QStringLiteral("Linear"))
                            << QStringList{"Menu", "Linear", "Exemple", "Photo"};
    QTest::addRow("switching") << topic({alimentation, QStringLiteral("Alimentation à découpage")},
                                        QStringLiteral("Decoup"))
                               << QStringList{"Menu", "Decoup", "Fly", "Result", "Photo"};
    QTest::addRow("transformer") << topic({transformateur,
                                           QStringLiteral("Pour alimentation linéaire")},
                                          QStringLiteral("Transfo"))
                                 << QStringList{"Menu",   "Transfo", "Valeur",
                                                "Result", "Exemple", "Photo"};
    QTest::addRow("hf transformer")
        << topic({transformateur, QStringLiteral("Pour alimentation à découpage")},
                 QStringLiteral("TransHF"))
        << QStringList{"Menu", "TransHF", "ExHF", "Result", "Photo"};
    QTest::addRow("half-wave rectifier")
        << topic({redresseur, QStringLiteral("Simple alternance")}, QStringLiteral("Redress"))
        << QStringList{"Menu", "Redress", "Photo"};
    QTest::addRow("bridge rectifier")
        << topic({redresseur, alternance, QStringLiteral("Par pont de Graetz")},
                 QStringLiteral("Redress"))
        << QStringList{"Menu", "Redress", "Exemple", "Photo"};
    QTest::addRow("centre-tap rectifier")
        << topic({redresseur, alternance, QStringLiteral("Par transformateur à point milieu")},
                 QStringLiteral("Redress"))
        << QStringList{"Menu", "Redress", "Photo"};
    QTest::addRow("filter capacitor")
        << topic({filtre, QStringLiteral("Condensateur de filtrage")}, QStringLiteral("Condo"))
        << QStringList{"Menu", "Condo", "Valeur", "Result", "Exemple", "Photo"};
    QTest::addRow("L-C filter") << topic({filtre, QStringLiteral("Filtre  L - C")},
                                         QStringLiteral("FiltreLC"))
                                << QStringList{"Menu",   "FiltreLC", "Valeur",
                                               "Result", "Exemple",  "Photo"};
    QTest::addRow("heat sink") << topic({dissipateur}, QStringLiteral("Dissip"))
                               << QStringList{"Menu",   "Dissip",  "Valeur",
                                              "Result", "Exemple", "Photo"};
    QTest::addRow("about") << Walk([](Driver& driver, Reader& reader) {
        driver.passSplash();
        driver.chooseMenu({apropos, QStringLiteral("Auteur")});
        reader.look(QStringLiteral("author"));
        driver.click(QStringLiteral("Debut"), QStringLiteral("OK"));
        driver.chooseMenu({apropos, QStringLiteral("Tarvelon")});
        reader.look(QStringLiteral("publisher"));
        driver.click(QStringLiteral("Tarvelon"), QStringLiteral("OK"));
    }) << QStringList{"Menu", "Debut", "Tarvelon"};
    QTest::addRow("message") << Walk([](Driver& driver, Reader&) {
        driver.passSplash();
        Msge::report(Msge::valuesErrorText());
    }) << QStringList{"Msge"};
}

void TestAccessibility::everyWindow() {
    QFETCH(Walk, walk);
    QFETCH(QStringList, windows);

    Driver driver;
    Reader reader;
    driver.answerOthersWith([&reader](Window& w) {
        reader.look(w.objectName() + QStringLiteral(" up"));
        answerByDefault(w);
    });
    walk(driver, reader);

    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join(u'\n')));
    QVERIFY2(reader.problems().isEmpty(), qPrintable(reader.problems().join(u'\n')));
    for (const QString& name : windows)
        QVERIFY2(reader.windows().contains(name), qPrintable(name + QStringLiteral(" not read")));
}

// The first prompt of the filter capacitor, as a screen reader finds it: the window's caption,
// then the entry box named by the question and labelled by its text, holding the default.
void TestAccessibility::promptEntryReadsItsQuestion() {
    Driver driver;
    driver.passSplash();
    QVERIFY(driver.chooseMenu({filtre, QStringLiteral("Condensateur de filtrage")}));
    struct Seen {
        QString caption, name, value, label, labelFor, labelRole;
        int selection = 0;
    } seen;
    driver.answer(Driver::inspect(
        [&seen](Window& w) {
            QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&w);
            seen.caption = window->text(QAccessible::Name);
            QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(w.focusWidget());
            seen.name = entry->text(QAccessible::Name);
            seen.value = entry->text(QAccessible::Value);
            seen.selection = entry->textInterface()->selectionCount();
            const auto labels = entry->relations(QAccessible::Label);
            if (labels.isEmpty())
                return;
            QAccessibleInterface* label = labels.front().first;
            seen.label = label->text(QAccessible::Name);
            seen.labelRole = roleName(label->role());
            const auto labelled = label->relations(QAccessible::Labelled);
            if (!labelled.isEmpty())
                seen.labelFor = labelled.front().first->object()->objectName();
        },
        Driver::cancel()));
    QVERIFY(driver.click(QStringLiteral("Condo"), QStringLiteral("BPCalcul")));

    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join(u'\n')));
    QCOMPARE(seen.caption, QStringLiteral("Calcul d'un condensateur de filtrage"));
    const QString question = QStringLiteral(
        "Valeur maximale de la tension aux bornes du condensateur Vr(max) (2 à 600V):");
    QCOMPARE(seen.name, question);
    QCOMPARE(seen.value, QStringLiteral("12"));
    QCOMPARE(seen.selection, 1);  // the whole default, replaced by the first key
    QCOMPARE(seen.label, question);
    QCOMPARE(seen.labelRole, QStringLiteral("text"));
    QCOMPARE(seen.labelFor, QStringLiteral("TexteValeur"));
    leave(driver, QStringLiteral("Condo"));
}

// An option prompt reads its frame's title as the label of each option.
void TestAccessibility::optionPromptKeepsItsTitles() {
    Driver driver;
    driver.passSplash();
    QVERIFY(driver.chooseMenu({filtre, QStringLiteral("Filtre  L - C")}));
    QStringList seen;
    for (int i = 0; i < 4; ++i)
        driver.answer(Driver::ok());
    driver.answer(Driver::inspect(
        [&seen](Window& w) {
            for (QRadioButton* option : w.findChildren<QRadioButton*>()) {
                if (!option->isVisible())
                    continue;
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(option);
                const auto labels = a->relations(QAccessible::Label);
                seen << a->text(QAccessible::Name) + QStringLiteral(" | ") +
                            (labels.isEmpty() ? QString()
                                              : labels.front().first->text(QAccessible::Name)) +
                            (a->state().checked ? QStringLiteral(" | checked") : QString());
            }
        },
        Driver::cancel()));
    QVERIFY(driver.click(QStringLiteral("FiltreLC"), QStringLiteral("BPCalcul")));

    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join(u'\n')));
    const QStringList expected = {
        "Hacheur | Type de montage",
        "Redresseur monophasé double alternance | Type de montage | checked",
        "Redresseur triphasé simple alternance | Type de montage",
        "Redresseur triphasé double alternance | Type de montage",
    };
    QCOMPARE(seen, expected);
    leave(driver, QStringLiteral("FiltreLC"));
}

// The message window is an alert, named by its caption, its message its text (that it is
// announced when it comes up is read on the accessibility bus: tests/atspi); its two decorations
// are hidden, its stop picture named.
void TestAccessibility::messageIsAnAlert() {
    Driver driver;
    driver.passSplash();
    struct Seen {
        QAccessible::Role role = QAccessible::NoRole;
        QString name, description, text, stop;
        int hidden = 0;
    } seen;
    driver.answer(Driver::inspect(
        [&seen](Window& w) {
            QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(&w);
            seen.role = alert->role();
            seen.name = alert->text(QAccessible::Name);
            seen.description = alert->text(QAccessible::Description);
            for (int i = 0; i < alert->childCount(); ++i) {
                QAccessibleInterface* c = alert->child(i);
                for (int j = 0; c && j <= c->childCount(); ++j) {
                    QAccessibleInterface* d = j == 0 ? c : c->child(j - 1);
                    if (!d)
                        continue;
                    if (d->role() == QAccessible::StaticText && !d->state().invisible)
                        seen.text = d->text(QAccessible::Name);
                    if (d->role() == QAccessible::Graphic && d->state().invisible)
                        ++seen.hidden;
                    if (d->role() == QAccessible::Graphic && !d->state().invisible)
                        seen.stop = d->text(QAccessible::Name);
                }
            }
        },
        Driver::ok()));
    Msge::report(Msge::valuesErrorText());

    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join(u'\n')));
    const QString message =
        QStringLiteral("Il y a certainement une erreur dans les valeurs que vous avez données...");
    QCOMPARE(seen.role, QAccessible::AlertMessage);
    QCOMPARE(seen.name, QStringLiteral("Message d'erreur"));
    QCOMPARE(seen.description, message);
    QCOMPARE(seen.text, message);
    QCOMPARE(seen.stop, QStringLiteral("Symbole d'arrêt"));
    QCOMPARE(seen.hidden, 2);
}

// While a topic window is open the menu window is disabled: its menu items, sub-menus included,
// say so, and say it no longer once the topic window is left.
void TestAccessibility::disabledMenuItemsAreNotSensitive() {
    Driver driver;
    driver.passSplash();
    auto menuItems = [&driver](bool disabled) {
        QStringList wrong;
        QAccessibleInterface* menu =
            QAccessible::queryAccessibleInterface(driver.window(QStringLiteral("Menu")));
        std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* a) {
            for (int i = 0; i < a->childCount(); ++i) {
                QAccessibleInterface* c = a->child(i);
                if (!c)
                    continue;
                if (c->role() == QAccessible::MenuItem && c->state().disabled != disabled)
                    wrong << nameOf(c);
                walk(c);
            }
        };
        walk(menu);
        return wrong;
    };
    QVERIFY(menuItems(false).isEmpty());
    QVERIFY(driver.chooseMenu({filtre, QStringLiteral("Condensateur de filtrage")}));
    QCOMPARE(menuItems(true), QStringList());
    // A disabled item cannot be chosen either.
    QVERIFY(!driver.chooseMenu({dissipateur}));
    leave(driver, QStringLiteral("Condo"));
    QCOMPARE(menuItems(false), QStringList());
    QVERIFY(driver.chooseMenu({dissipateur}));
    leave(driver, QStringLiteral("Dissip"));
}

// The flyback notes are named, and framed while they have the keyboard.
void TestAccessibility::notesBoxNamedWithFocusFrame() {
    Driver driver;
    driver.passSplash();
    QVERIFY(driver.chooseMenu({transformateur, QStringLiteral("Pour alimentation à découpage")}));
    QVERIFY(driver.click(QStringLiteral("TransHF"), QStringLiteral("BPExemple")));
    Window* exhf = driver.window(QStringLiteral("ExHF"));
    QVERIFY(exhf && exhf->isVisible());
    auto* notes = exhf->findChild<QPlainTextEdit*>(QStringLiteral("Texte"));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(notes);
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Notes de l'avant-projet"));
    QVERIFY(a->state().focusable);
    // A caret, which screen readers follow line by line, moves through the read-only notes.
    QVERIFY(notes->isReadOnly());
    QVERIFY(notes->textInteractionFlags() & Qt::TextSelectableByKeyboard);

    // The frame is dotted, just inside the text area's top edge.
    auto framePixels = [notes] {
        const QImage image = notes->grab().toImage();
        const QPoint corner = notes->viewport()->geometry().topLeft();
        int dark = 0;
        for (int y = 1; y <= 2; ++y)
            for (int x = 4; x < 64; ++x)
                if (qGray(image.pixel(corner + QPoint(x, y))) < 64)
                    ++dark;
        return dark;
    };
    QApplication::setActiveWindow(exhf);
    exhf->findChild<QWidget*>(QStringLiteral("Annuler"))->setFocus();
    QVERIFY(!notes->hasFocus());
    QCOMPARE(framePixels(), 0);
    notes->setFocus(Qt::TabFocusReason);
    QVERIFY(notes->hasFocus());
    QVERIFY(a->state().focused);
    QVERIFY(framePixels() >= 8);
    // Scrolling draws it again where it belongs.
    notes->verticalScrollBar()->setValue(notes->verticalScrollBar()->maximum() / 2);
    QVERIFY(framePixels() >= 8);

    driver.click(QStringLiteral("ExHF"), QStringLiteral("Annuler"));
    leave(driver, QStringLiteral("TransHF"));
}

// The page text read by screen readers, and copied, keeps the tabs that put each value in its
// column: the page of the filter capacitor reads as it was printed, and so does its result.
void TestAccessibility::pageTextKeepsItsTabs() {
    Driver driver;
    driver.passSplash();
    QVERIFY(driver.chooseMenu({filtre, QStringLiteral("Condensateur de filtrage")}));
    auto read = [](Window& w) {
        QAccessibleTextInterface* text =
            QAccessible::queryAccessibleInterface(w.pageView())->textInterface();
        return text->text(0, text->characterCount());
    };
    QString page = condoPageText();
    page.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QCOMPARE(read(*driver.window(QStringLiteral("Condo"))), page);
    QVERIFY(page.split(u'\n').contains(
        QStringLiteral("\t\t(1)\ttd = ( Arc sin ( Vr(min) / Vt(crête) ) ) / w    + 5 ms .")));

    QString result;
    driver.answerOthersWith([&](Window& w) {
        if (w.objectName() == u"Result")
            result = read(w);
        answerByDefault(w);
    });
    QVERIFY(driver.click(QStringLiteral("Condo"), QStringLiteral("BPCalcul")));
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join(u'\n')));
    QVERIFY2(result.split(u'\n').contains(QStringLiteral(
                 "     Valeur moyenne du courant dans la charge:\t\t\tiR(moy) =  1 A")),
             qPrintable(result));
    leave(driver, QStringLiteral("Condo"));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
