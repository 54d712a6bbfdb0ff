// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The value prompt: one small modal window in which every calculator asks its values, as a
// number typed in the entry box or as an option chosen in one of two frames.

#include "shell/window.h"
#include "ui_valeur.h"

namespace volterna {

class Valeur : public Window {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Valeur;
    explicit Valeur(QWidget* parent = nullptr);

    Ui::Valeur& ui() { return m_ui; }

    // The answer text of each option (not always its caption).
    static QString answerOf(const QString& optionName);

private:
    void ok();
    void cancel();

    Ui::Valeur m_ui;
};

}  // namespace volterna
