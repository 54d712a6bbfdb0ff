// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The common design of every window: grey background, fixed client size given in twips, no
// close, minimise or maximise box, a tool-window border for all but the menu window, centred on
// the screen when it is loaded, Escape bound to nothing, and the window's page surface.

#include <QAbstractButton>
#include <QDialog>
#include <QPointer>

#include "shell/windowid.h"

namespace volterna {

class PageView;
class Page;

struct WindowDesign {
    WindowId id;
    QString caption;
    int clientWidthTwips;
    int clientHeightTwips;
    // Page settings: the scale of the coordinates and the designed DrawStyle.
    enum class Scale { Pixels, Twips, User } scale = Scale::Pixels;
    int drawStyle = 0;
    double userScaleWidth = 0;   // units across the client area (user scale only)
    double userScaleHeight = 0;  // units down the client area (user scale only)
};

class Window : public QDialog {
    Q_OBJECT
public:
    explicit Window(const WindowDesign& design, QWidget* parent = nullptr);
    ~Window() override;

    WindowId id() const { return m_design.id; }
    QSize clientSize() const;

    // The window's page surface (text printed and drawings made on its client area).
    Page& page();
    PageView* pageView() const { return m_pageView; }

    // Centres the window on the screen, as every window does when it is loaded.
    void centre();

    // Leaves a modeless window opened like a topic: gives back the window it was opened from
    // (enabled and active again) and hides this one.
    void leaveTo(WindowId giveBack);

    // Closes a modal window from its own button: it hides (which ends the modal showing) and the
    // shell destroys it once the showing has returned, so the next use loads it afresh.
    void closeWindow();
    bool closeRequested() const { return m_closeRequested; }

    // Shown, the window is transient for its owner (the window that opened it), so that window
    // managers keep it above that window and give the focus back to it when it goes.
    void setVisible(bool visible) override;
    QWidget* owner() const { return m_owner; }

protected:
    // The window that opens this one: by default the window that has control when it is shown.
    virtual QWidget* ownerWhenShown() const;
    // The button a window manager's close box stands for, where one still draws it (nothing
    // when the window has no way out of its own, as the splash and the error message).
    void setCloseBoxButton(QAbstractButton* button) { m_closeBoxButton = button; }
    virtual void closeBoxPressed();
    // Whether the window comes back at once when a window manager minimises it.
    virtual bool staysShown() const { return true; }

    // Completes the designed state once the controls exist: fixed size, caption, button look.
    void finishDesign();

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void reject() override;

private:
    WindowDesign m_design;
    Page* m_page = nullptr;
    PageView* m_pageView = nullptr;
    bool m_closeRequested = false;
    bool m_placed = false;
    QPointer<QWidget> m_owner;
    QPointer<QAbstractButton> m_closeBoxButton;
};

}  // namespace volterna
