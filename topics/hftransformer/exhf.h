// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The flyback design notes window, a sub-window of the HF transformer window: the requirements
// of the supply printed on its page, the design notes in a read-only scrolling text box, and
// the three figures the notes refer to.

#include "shell/topicwindow.h"
#include "ui_exhf.h"

namespace volterna {

class ExHF : public TopicWindow {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::ExHF;
    explicit ExHF(QWidget* parent = nullptr);

    Ui::ExHF& ui() { return m_ui; }

    // Prints the requirements afresh on the page and puts the notes in the text box, shown
    // from their first line.
    void fillFlybackDesign();

private:
    Ui::ExHF m_ui;
    QString m_notes;  // the notes the text box holds
};

}  // namespace volterna
