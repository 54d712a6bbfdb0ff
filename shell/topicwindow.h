// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A topic window (or a topic's sub-window): shown modeless from the menu (or from its parent
// window), left by its default button "Retourner" (`Annuler`), which re-enables the window it
// was opened from and puts back what the opening set. Its picture button `BPIndustrie` shows
// the photograph of industrial components of the topic.

#include <QPointer>
#include <QPushButton>

#include "shell/window.h"

namespace volterna {

class TopicWindow : public Window {
    Q_OBJECT
public:
    // returnTo: the window "Retourner" re-enables (the menu, or the parent of a sub-window);
    // photograph: the photograph `BPIndustrie` shows (empty when the window has none).
    TopicWindow(const WindowDesign& design, WindowId returnTo, const QString& photograph,
                QWidget* parent = nullptr);

    QPushButton* annuler() const { return m_annuler; }
    WindowId returnTo() const { return m_returnTo; }

    // Every button handler first gives the keyboard focus to "Retourner", so that Enter
    // afterwards goes back.
    void focusAnnuler();

    // Opens one of this window's sub-windows: this window is disabled until the sub-window's
    // "Retourner" re-enables it, and then has the keyboard focus where it was left.
    void openSubWindow(WindowId child);

    // A window whose principle is drawn step by step draws it whole at once, without waiting
    // for its steps (the course booklet); false for a window that has none.
    virtual bool finishPrinciple() { return false; }

protected:
    // Called by the derived window once its controls exist: wires "Retourner" and the photo.
    void finishTopicDesign();

    // "Retourner": re-enables the window this one was opened from, hides this one and undoes
    // what the opening set (resetOnReturn). A window may override it to stay open.
    virtual void retourner();
    virtual void resetOnReturn() {}

    void changeEvent(QEvent* event) override;
    // Owned by the window "Retourner" gives control back to: the menu, or the parent window.
    QWidget* ownerWhenShown() const override;

    // Prepares nothing more and opens the window by the navigation rule.
    void openFromMenu();

private:
    void showPhoto();

    WindowId m_returnTo;
    QString m_photograph;
    QPushButton* m_annuler = nullptr;
    // The focus when a sub-window was opened (disabling a window takes the focus from it).
    QPointer<QWidget> m_focusBeforeSubWindow;
};

}  // namespace volterna
