// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The photo window: one photograph of industrial components per opening, modal.

#include "shell/window.h"
#include "ui_photo.h"

namespace volterna {

class Photo : public Window {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Photo;
    explicit Photo(QWidget* parent = nullptr);

    Ui::Photo& ui() { return m_ui; }

    // Shows the named photograph with the given caption and returns when it has been left.
    static void showPhotograph(const QString& caption, const QString& photograph);

private:
    void retourner();

    Ui::Photo m_ui;
};

}  // namespace volterna
