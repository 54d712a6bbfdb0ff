// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The switching supply window: where the isolating transformer stands in its two structures,
// the winding convention, the page of the HF transformer, and the three converter pages.

#include "shell/topicwindow.h"
#include "topics/switching/switchingtexts.h"
#include "ui_decoup.h"

namespace volterna {

class Decoup : public TopicWindow {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Decoup;
    explicit Decoup(QWidget* parent = nullptr);

    Ui::Decoup& ui() { return m_ui; }

    // "Alimentation à découpage": the structure page with its two block diagrams.
    void showPage();

    // "Convention": the winding convention of transformers, on the results window.
    void showConvention();
    // "?": the page of the transformer of switching supplies, on the results window.
    void showTransformerPage();
    // "Forward", "Flyback..." (twice): the page of a converter on the converter window.
    void openConverter(Converter converter);

private:
    void resetOnReturn() override;

    Ui::Decoup m_ui;
};

}  // namespace volterna
