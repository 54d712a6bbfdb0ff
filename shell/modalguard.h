// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One guard for every modal window of the application: the program's own (the value prompt, the
// message, result, example and photo windows), the toolkit's (the print and save dialogs, the
// message boxes) and the open popup menus (the print menu, a menu of the menu bar). The toolkit
// keeps the mouse and the keyboard from the windows under a modal window, but a press from
// assistive technologies or a synthetic click still reaches their controls and would run a
// handler inside the one that waits for the modal window. While one is up, the controls of every
// other window (buttons, clickable pictures, menu items, keyboard shortcuts) stay silent; each is
// given back its previous state when the window on top changes.

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace volterna {

class ModalGuard : public QObject {
    Q_OBJECT
public:
    // Watches the application's windows for the life of the object.
    explicit ModalGuard(QObject* parent = nullptr);
    ~ModalGuard() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool isLayer(const QWidget* window);
    // The modal window or popup menu that takes the input now, or nullptr.
    QWidget* top() const;
    void update();
    void giveBackAll();

    // The modal windows and popup menus that are up, in the order they came up.
    QList<QPointer<QWidget>> m_layers;
    // The controls this guard silenced (controls silenced by others are left alone).
    QList<QPointer<QObject>> m_silenced;
};

}  // namespace volterna
