// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The converter window of the switching supply window: the flyback converter with complete or
// incomplete demagnetisation, or the forward converter. The caption tells which one is shown.

#include "shell/topicwindow.h"
#include "topics/switching/switchingtexts.h"
#include "ui_fly.h"

namespace volterna {

class Picture;

class Fly : public TopicWindow {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Fly;
    explicit Fly(QWidget* parent = nullptr);

    Ui::Fly& ui() { return m_ui; }

    // Sets the window up for a converter while it is hidden: its caption and schematic, the
    // empty oscillogram frame with the picture that reveals the oscillograms, and the button
    // that writes the text over the empty text box.
    void prepare(Converter converter);

    // The small oscilloscope: the oscillograms of the converter shown take the empty frame.
    void showOscillograms();
    // "Choix des composants": the principle and the choice of components in the text box.
    void writeChoice();

    // Space between the border of the text box and its text, in pixels.
    static constexpr int textInset = 4;

private:
    void resetOnReturn() override;
    // The pictures of each converter.
    Picture* schematicOf(Converter converter);
    Picture* oscillogramsOf(Converter converter);

    Ui::Fly m_ui;
};

}  // namespace volterna
