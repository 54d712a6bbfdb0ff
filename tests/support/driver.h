// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Drives the program as a student would, for the end-to-end tests: starts it on the virtual
// clock, chooses menu items by their captions, clicks controls by name, answers the modal
// windows as they come, and reads what the windows show.

#include <QDialog>
#include <QList>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "shell/windowid.h"
#include "surface/page.h"

class QAbstractButton;
class QAction;

namespace volterna {

class Program;
class Window;

class Driver {
public:
    // Starts the program on the virtual clock; the splash is shown.
    Driver();
    // Quits the program if the test did not, and destroys every window.
    ~Driver();

    Program& program();

    // Moves the virtual clock forward (timer ticks run).
    void advance(qint64 ms);
    // Waits out the splash: the menu is up.
    void passSplash();

    // Waits out the splash, then opens a window by the menu item the captions lead to; the window.
    Window& openFromMenu(const QStringList& captions, WindowId id);
    template <class W>
    W& openFromMenu(const QStringList& captions) {
        return static_cast<W&>(openFromMenu(captions, W::Id));
    }

    // Chooses a menu item by the captions leading to it, e.g. {"Filtre      ",
    // "Condensateur de filtrage"}, in French in either language. Returns false when an item is
    // missing or disabled.
    bool chooseMenu(const QStringList& captions);
    QAction* menuAction(const QStringList& captions) const;

    // A window by name among the program's windows (the visible one first), or nullptr.
    Window* window(const QString& name) const;
    // A control of a window by its name, or nullptr.
    QWidget* control(const QString& windowName, const QString& controlName) const;
    template <class T>
    T* control(const QString& windowName, const QString& controlName) const {
        return qobject_cast<T*>(control(windowName, controlName));
    }
    // Clicks a button or a picture of a window (as the mouse does: only a visible, enabled
    // control of an enabled window reacts).
    bool click(const QString& windowName, const QString& controlName);
    // What a window's page shows: its printed lines (text, with the position of each run) and
    // its drawing operations, in pixels. Empty when the window is not loaded.
    QStringList pageText(const QString& windowName) const;
    std::vector<PrintedLine> pageLines(const QString& windowName) const;
    std::vector<PageOp> pageOps(const QString& windowName) const;

    // Presses a key in a window (on its focus widget).
    void key(const QString& windowName, int key);

    // --- Modal windows ---
    // An answer to one modal window: runs when that window is up, on the window itself.
    using Answer = std::function<void(Window&)>;
    // Queues answers for the next modal windows, in order. A modal window that comes up with no
    // answer queued is recorded as a failure and dismissed, so that no test hangs.
    void answer(Answer a);
    // Ready-made answers for the value prompt and the other modal windows.
    static Answer type(const QString& text);          // type over the selection, then OK
    static Answer typeAndEnter(const QString& text);  // type over the selection, then Enter
    static Answer ok();                               // the default answer, with the mouse
    static Answer enter();                            // the default answer, with Enter
    static Answer cancel();                           // "Annuler"
    static Answer escape();                           // Escape (stays open)
    static Answer emptyThenOk();                      // empties the entry box, then OK
    static Answer pick(const QString& option);        // clicks an option, then OK
    static Answer clickButton(const QString& name);   // clicks the named button
    // Clicks the named button or picture once the answer has returned, so that a modal window
    // it opens comes up as the next one to answer (a click made inside an answer would wait
    // in that window with no one to answer it).
    static Answer clickLater(const QString& name);
    // Records what a modal window looks like when it comes up, then applies another answer.
    static Answer inspect(std::function<void(Window&)> look, Answer then);

    // Answers every modal window that comes up when no answer is queued, instead of recording
    // a failure (an empty answer goes back to recording failures), for walks that do not know
    // beforehand which windows will come up.
    void answerOthersWith(Answer a) { m_otherwise = std::move(a); }

    bool answersLeft() const { return !m_answers.isEmpty(); }
    // Stops (or starts again) answering modal windows, for a test that answers them itself.
    void setAnswering(bool on);
    // Problems seen while answering (unexpected windows, answers that did not apply).
    QStringList failures() const { return m_failures; }
    void fail(const QString& what) { m_failures << what; }

    // Every window of the application that is still a top-level widget (destroyed ones gone).
    static QList<QWidget*> liveTopLevels();
    // Fails the test when a window of the program outlived it (a suite's cleanup()).
    static void verifyNoWindowLeft();
    // The names of the pictures a window's page shows, sorted; the print picture, which stands
    // on every window with a page, is left out.
    static QStringList pagePictures(const QWidget& window);

private:
    void poll();

    std::unique_ptr<Program> m_program;
    QList<Answer> m_answers;
    Answer m_otherwise;
    QStringList m_failures;
    class QTimer* m_poller;
};

}  // namespace volterna
