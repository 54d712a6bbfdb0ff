// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// The prompting protocol through the real value prompt and message windows: defaults, re-asks
// on each side of each bound, cancelling, the option frames, and the design of every opening.

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

#include "shell/msge.h"
#include "shell/program.h"
#include "shell/prompt.h"
#include "shell/twips.h"
#include "shell/window.h"
#include "support/driver.h"

using namespace volterna;

namespace {

// Builds the filter-capacitor voltage prompt that most tests reuse. The default "12" has
// selectionLength 2, so the whole default starts selected. Bounds are 2 and 600, and the tests
// below show that both bounds are accepted.
NumberPrompt voltagePrompt() {
    NumberPrompt p;
    p.caption = QStringLiteral("Calcul d'un condensateur de filtrage");
    p.defaultText = QStringLiteral("12");
    p.selectionLength = 2;
    // The runs of 33 and 28 spaces pad the phrases so that each following phrase begins a new line
    // in the word-wrapping prompt box. The tests compare the shown text with this exact string,
    // spaces included.
    p.text = QStringLiteral("Valeur maximale de la tension") + QString(33, u' ') +
             QStringLiteral("aux bornes du condensateur") + QString(28, u' ') +
             QStringLiteral("Vr(max)    (2 à 600V):");
    p.minimum = 2;
    p.maximum = 600;
    return p;
}

// What one opening of the value prompt looked like.
struct Opening {
    // The value prompt window's title at this opening.
    QString caption;
    QString entry;
    // The part of the entry box that was selected when the window opened. The tests expect it to
    // equal the default text.
    QString selected;
    QString prompt;
    bool entryVisible = false;
    bool entryFocused = false;
    // Visibility of the two option frames: the montage choice and the rectifier type choice.
    bool montageVisible = false;
    bool typeVisible = false;
    // Number of checked radio buttons across the whole window, both frames included.
    int checkedOptions = 0;
};

// Wraps an answer so that the window's state is appended to `openings` before `then` acts on it.
// Each opening of the window therefore adds exactly one entry. The list is captured by reference,
// so it must outlive the prompt call. The window must have children named TexteValeur, Texte,
// FrameMontage and FrameTypeRedresseur, because each lookup is used without a check.
Driver::Answer record(QList<Opening>& openings, Driver::Answer then) {
    return Driver::inspect(
        [&openings](Window& w) {
            Opening o;
            o.caption = w.windowTitle();
            auto* entry = w.findChild<QLineEdit*>(QStringLiteral("TexteValeur"));
            o.entry = entry->text();
            o.selected = entry->selectedText();
            o.entryVisible = entry->isVisible();
            // The entry counts as focused only if it is the window's current focus widget, not
            // merely able to take focus.
            o.entryFocused = w.focusWidget() == entry;
            o.prompt = w.findChild<QTextEdit*>(QStringLiteral("Texte"))->toPlainText();
            o.montageVisible = w.findChild<QWidget*>(QStringLiteral("FrameMontage"))->isVisible();
            o.typeVisible =
                w.findChild<QWidget*>(QStringLiteral("FrameTypeRedresseur"))->isVisible();
            // Each checked button adds 1, since a bool converts to 0 or 1.
            for (QRadioButton* r : w.findChildren<QRadioButton*>())
                o.checkedOptions += r->isChecked();
            openings << o;
        },
        std::move(then));
}

}  // namespace

class TestPrompt : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after every test function, so each test must leave no prompt or message
    // window open.
    void cleanup();

    void defaultIsSelectedAndFocused();
    void reasksOutOfRange_data();
    void reasksOutOfRange();
    void exclusiveBoundsAndFurtherCondition_data();
    void exclusiveBoundsAndFurtherCondition();
    void optionAnswers_data();
    void optionAnswers();
    void optionPromptCancelledPutsEntryBack();
    void escapeDoesNothing();
    void entryLimitedTo50Characters();
    void valeurDesign();
    void messageWindow();
};

void TestPrompt::cleanup() {
    Driver::verifyNoWindowLeft();
}

// One Enter accepts the preset default. The value comes back as 12, the text is kept in
// valeurSaisie, and the window is unloaded.
void TestPrompt::defaultIsSelectedAndFocused() {
    Driver driver;
    QList<Opening> openings;
    driver.answer(record(openings, Driver::enter()));
    const std::optional<double> v = askNumber(voltagePrompt());
    QCOMPARE(v, std::optional<double>(12));
    QCOMPARE(openings.size(), 1);
    QCOMPARE(openings[0].caption, QStringLiteral("Calcul d'un condensateur de filtrage"));
    QCOMPARE(openings[0].entry, QStringLiteral("12"));
    QCOMPARE(openings[0].selected, QStringLiteral("12"));
    QVERIFY(openings[0].entryFocused);
    QCOMPARE(openings[0].prompt, voltagePrompt().text);
    QCOMPARE(driver.program().valeurSaisie, QStringLiteral("12"));
    QVERIFY(!driver.program().isLoaded(WindowId::Valeur));  // closed after the answer
}

// A double column cannot hold "no value", so NaN stands for a prompt that ends without one. Trace
// "just above, then in": 601 and then 600.5 are both above 600, so the prompt asks twice more
// before 7 is accepted, giving 3 openings. In "overflow re-asked", 1E400 and -9E999 are each
// refused and re-asked, and "1 0" is then read as 10. In "letters read 0", "abc" reads as 0, which
// is below 2, so the prompt asks again.
void TestPrompt::reasksOutOfRange_data() {
    QTest::addColumn<QStringList>("answers");  // "" = Annuler, "<empty>" = emptied box + OK
    QTest::addColumn<double>("expected");      // NaN: the calculation ends
    QTest::addColumn<int>("openings");
    const double cancelled = qQNaN();
    QTest::addRow("lower bound accepted") << QStringList{"2"} << 2.0 << 1;
    QTest::addRow("upper bound accepted") << QStringList{"600"} << 600.0 << 1;
    QTest::addRow("just below, then in") << QStringList{"1.99", "5"} << 5.0 << 2;
    QTest::addRow("just above, then in") << QStringList{"601", "600.5", "7"} << 7.0 << 3;
    QTest::addRow("decimal comma") << QStringList{"2,5"} << 2.5 << 1;
    QTest::addRow("letters read 0, re-asked") << QStringList{"abc", "12V"} << 12.0 << 2;
    QTest::addRow("overflow re-asked") << QStringList{"1E400", "-9E999", "1 0"} << 10.0 << 3;
    QTest::addRow("Annuler") << QStringList{""} << cancelled << 1;
    QTest::addRow("emptied box") << QStringList{"<empty>"} << cancelled << 1;
    QTest::addRow("Annuler after a re-ask") << QStringList{"0", ""} << cancelled << 2;
}

void TestPrompt::reasksOutOfRange() {
    QFETCH(QStringList, answers);
    QFETCH(double, expected);
    QFETCH(int, openings);
    Driver driver;
    QList<Opening> seen;
    for (const QString& a : answers) {
        // Answers are queued in order, and each one is consumed by one opening. An empty string
        // means Annuler, and the "<empty>" marker clears the box before pressing OK.
        Driver::Answer answer = a.isEmpty()       ? Driver::cancel()
                                : a == u"<empty>" ? Driver::emptyThenOk()
                                                  : Driver::type(a);
        driver.answer(record(seen, answer));
    }
    const std::optional<double> v = askNumber(voltagePrompt());
    QCOMPARE(seen.size(), openings);
    // A re-ask does not keep the refused text. It refills the default and selects it again.
    for (const Opening& o : seen) {  // every re-ask shows the default again, selected
        QCOMPARE(o.entry, QStringLiteral("12"));
        QCOMPARE(o.selected, QStringLiteral("12"));
    }
    if (qIsNaN(expected)) {
        QVERIFY(!v);
        // A prompt that ends without a value also leaves valeurSaisie empty.
        QCOMPARE(driver.program().valeurSaisie, QString());
    } else {
        QVERIFY(v);
        QCOMPARE(*v, expected);
    }
    // No unused answer may remain, so the number of openings matched the queued answers exactly.
    QVERIFY(!driver.answersLeft());
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join("; ")));
}

// Each row gives one refused answer, then one accepted answer. In the test below, the bounds 1 and
// 3 are both excluded and askAgainIf refuses 2. So "1" is re-asked because it equals the open
// lower bound, "3" is re-asked at the open upper bound, and "2" lies inside the range but still
// meets the further condition.
void TestPrompt::exclusiveBoundsAndFurtherCondition_data() {
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<double>("expected");
    QTest::addRow("open lower bound") << QStringList{"1", "1.5"} << 1.5;
    QTest::addRow("open upper bound") << QStringList{"3", "2.5"} << 2.5;
    QTest::addRow("further condition") << QStringList{"2", "2.25"} << 2.25;
}

void TestPrompt::exclusiveBoundsAndFurtherCondition() {
    QFETCH(QStringList, answers);
    QFETCH(double, expected);
    Driver driver;
    for (const QString& a : answers)
        driver.answer(Driver::type(a));
    NumberPrompt p = voltagePrompt();
    p.minimum = 1;
    p.maximum = 3;
    // Clearing the Accepted flags turns the bounds from inclusive into exclusive.
    p.minimumAccepted = false;
    p.maximumAccepted = false;
    p.askAgainIf = [](double v) { return v == 2; };
    QCOMPARE(askNumber(p), std::optional<double>(expected));
    QVERIFY(!driver.answersLeft());
}

// The frame is passed as an int because the column holds plain values, and it is cast back to
// OptionFrame in the test. The preset names the radio button checked when the window opens. Both
// Mono and Double answer with the same text, "Redresseur monophasé double alternance".
void TestPrompt::optionAnswers_data() {
    QTest::addColumn<int>("frame");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("picked");  // empty: accept the preset with Enter
    QTest::addColumn<QString>("answer");
    const int montage = int(OptionFrame::Montage);
    const int type = int(OptionFrame::TypeRedresseur);
    QTest::addRow("Hacheur") << montage << "OptionMono"
                             << "OptionHacheur"
                             << "Hacheur";
    QTest::addRow("Mono") << montage << "OptionHacheur"
                          << "OptionMono"
                          << "Redresseur monophasé double alternance";
    QTest::addRow("TriSimple") << montage << "OptionMono"
                               << "OptionTriSimple"
                               << "Redresseur triphasé simple alternance";
    QTest::addRow("TriDouble") << montage << "OptionMono"
                               << "OptionTriDouble"
                               << "Redresseur triphasé double alternance";
    QTest::addRow("Simple") << type << "OptionDouble"
                            << "OptionSimple"
                            << "Redresseur monophasé simple alternance";
    QTest::addRow("Double") << type << "OptionSimple"
                            << "OptionDouble"
                            << "Redresseur monophasé double alternance";
    QTest::addRow("preset Mono with Enter") << montage << "OptionMono"
                                            << ""
                                            << "Redresseur monophasé double alternance";
    QTest::addRow("preset Double with Enter") << type << "OptionDouble"
                                              << ""
                                              << "Redresseur monophasé double alternance";
}

void TestPrompt::optionAnswers() {
    QFETCH(int, frame);
    QFETCH(QString, preset);
    QFETCH(QString, picked);
    QFETCH(QString, answer);
    Driver driver;
    QList<Opening> seen;
    QString presetChecked;
    bool okFocused = false;
    // `record` captures the opening first. The inner inspect then records which radio button is
    // checked and whether OK has focus, and only then is the choice made by Enter or by picking a
    // button. If more than one button is checked, presetChecked keeps the name of the last one
    // found.
    driver.answer(record(seen, Driver::inspect(
                                   [&](Window& w) {
                                       for (QRadioButton* r : w.findChildren<QRadioButton*>())
                                           if (r->isChecked())
                                               presetChecked = r->objectName();
                                       okFocused = w.focusWidget() ==
                                                   w.findChild<QWidget*>(QStringLiteral("OK"));
                                   },
                                   picked.isEmpty() ? Driver::enter() : Driver::pick(picked))));
    const std::optional<QString> got =
        askOption(QStringLiteral("Calcul"), OptionFrame(frame), preset);
    QCOMPARE(got, std::optional<QString>(answer));
    QCOMPARE(seen.size(), 1);
    // In option mode the entry box is hidden and only the requested frame is visible.
    QVERIFY(!seen[0].entryVisible);
    QCOMPARE(seen[0].montageVisible, frame == int(OptionFrame::Montage));
    QCOMPARE(seen[0].typeVisible, frame == int(OptionFrame::TypeRedresseur));
    QCOMPARE(presetChecked, preset);
    QVERIFY(okFocused);
    QCOMPARE(seen[0].caption, QStringLiteral("Calcul"));
}

// Cancelling an option prompt must not leave the window in option mode. The next value prompt
// shows the entry again, hides both frames, and has no radio button checked.
void TestPrompt::optionPromptCancelledPutsEntryBack() {
    Driver driver;
    QList<Opening> seen;
    driver.answer(record(seen, Driver::cancel()));
    driver.answer(record(seen, Driver::type(QStringLiteral("5"))));
    QVERIFY(!askOption(QStringLiteral("Calcul"), OptionFrame::TypeRedresseur,
                       QStringLiteral("OptionDouble")));
    QCOMPARE(askNumber(voltagePrompt()), std::optional<double>(5));
    QCOMPARE(seen.size(), 2);
    QVERIFY(seen[1].entryVisible);
    QVERIFY(!seen[1].montageVisible);
    QVERIFY(!seen[1].typeVisible);
    QCOMPARE(seen[1].checkedOptions, 0);
}

// The second answer still finds the window visible, which shows that Escape neither closed nor
// answered the prompt. The 40 typed after it is the value that comes back.
void TestPrompt::escapeDoesNothing() {
    Driver driver;
    bool stillOpen = false;
    driver.answer(Driver::escape());
    driver.answer(Driver::inspect([&](Window& w) { stillOpen = w.isVisible(); },
                                  Driver::type(QStringLiteral("40"))));
    QCOMPARE(askNumber(voltagePrompt()), std::optional<double>(40));
    QVERIFY(stillOpen);
    QVERIFY(!driver.answersLeft());
}

// The 60 key presses are cut to 50 characters by the entry's length limit. Annuler then ends the
// prompt with no value.
void TestPrompt::entryLimitedTo50Characters() {
    Driver driver;
    QString typed;
    driver.answer([&](Window& w) {
        auto* entry = w.findChild<QLineEdit*>(QStringLiteral("TexteValeur"));
        QTest::keyClicks(entry, QString(60, u'7'));
        typed = entry->text();
        w.findChild<QPushButton*>(QStringLiteral("Annuler"))->click();
    });
    QVERIFY(!askNumber(voltagePrompt()));
    QCOMPARE(typed, QString(50, u'7'));
}

// The window is loaded but never shown. That is why visibility is checked with isHidden, the
// widget's own flag, rather than isVisible, which would be false for every control. Options inside
// the hidden frames are not hidden themselves. Geometries are given in twips and converted by
// twipsRect.
void TestPrompt::valeurDesign() {
    Driver driver;
    Window& valeur = driver.program().window(WindowId::Valeur);
    struct Control {
        const char* name;
        QRect rect;
        bool visible;
    };
    const Control controls[] = {
        {"FrameTexte", twipsRect(120, 0, 3975, 1215), true},
        {"Texte", twipsRect(120, 120, 3735, 975), true},
        {"TexteValeur", twipsRect(120, 1440, 5295, 375), true},
        {"OK", twipsRect(4320, 120, 1095, 495), true},
        {"Annuler", twipsRect(4320, 720, 1095, 495), true},
        {"FrameMontage", twipsRect(120, 0, 3975, 1815), false},
        {"OptionHacheur", twipsRect(240, 360, 3615, 195), true},
        {"OptionTriDouble", twipsRect(240, 1440, 3615, 195), true},
        {"FrameTypeRedresseur", twipsRect(240, 360, 3615, 1095), false},
        {"OptionDouble", twipsRect(240, 720, 2895, 195), true},
    };
    for (const Control& c : controls) {
        QWidget* w = valeur.findChild<QWidget*>(QString::fromLatin1(c.name));
        QVERIFY2(w, c.name);
        // The expected rectangle comes from twips, so any change to the layout units or the
        // conversion shows up here.
        QCOMPARE(w->geometry(), c.rect);
        QCOMPARE(!w->isHidden(), c.visible);
    }
    QVERIFY(valeur.findChild<QPushButton*>(QStringLiteral("OK"))->isDefault());
    QVERIFY(!valeur.findChild<QPushButton*>(QStringLiteral("Annuler"))->isDefault());
    QVERIFY(!valeur.findChild<QWidget*>(QStringLiteral("FrameTexte"))->isEnabled());
    QCOMPARE(valeur.findChild<QLineEdit*>(QStringLiteral("TexteValeur"))->maxLength(), 50);
    // Tab order: the entry box, OK, Annuler.
    QWidget* entry = valeur.findChild<QWidget*>(QStringLiteral("TexteValeur"));
    // The order of the focus chain gives the Tab order, checked one step at a time from the entry
    // box.
    QCOMPARE(entry->nextInFocusChain()->objectName(), QStringLiteral("OK"));
    QCOMPARE(entry->nextInFocusChain()->nextInFocusChain()->objectName(),
             QStringLiteral("Annuler"));
    // The window was loaded by window(), so it is closed here for cleanup's check that no window
    // is left.
    driver.program().close(WindowId::Valeur);
}

// A message window opens with OK focused, and one Enter closes it and unloads it.
void TestPrompt::messageWindow() {
    Driver driver;
    QString caption, text;
    bool okDefault = false;
    driver.answer(Driver::inspect(
        [&](Window& w) {
            caption = w.windowTitle();
            text = w.findChild<QTextEdit*>(QStringLiteral("Texte"))->toPlainText();
            okDefault = w.focusWidget() == w.findChild<QWidget*>(QStringLiteral("BPOK"));
        },
        Driver::enter()));
    Msge::report(Msge::valuesErrorText());
    // The caption starts with a space, and the text's 29 spaces carry "que vous avez données..."
    // to a line of its own.
    QCOMPARE(caption, QStringLiteral(" Message d'erreur"));
    QCOMPARE(text, QStringLiteral("Il y a certainement une erreur dans les valeurs") +
                       QString(29, u' ') + QStringLiteral("que vous avez données..."));
    QVERIFY(okDefault);
    QVERIFY(!driver.program().isLoaded(WindowId::Msge));
    QVERIFY(driver.failures().isEmpty());
}

QTEST_MAIN(TestPrompt)
#include "tst_prompt.moc"
