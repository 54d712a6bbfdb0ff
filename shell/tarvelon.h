// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The publisher window, opened from "A propos..." like a topic window.

#include "shell/window.h"
#include "ui_tarvelon.h"

namespace volterna {

class Tarvelon : public Window {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Tarvelon;
    explicit Tarvelon(QWidget* parent = nullptr);

    void showPublisher();

    // The publisher's contact text: five lines, the first empty.
    static QString publisherText();

private:
    void leave();

    Ui::Tarvelon m_ui;
};

}  // namespace volterna
