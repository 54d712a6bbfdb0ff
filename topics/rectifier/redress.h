// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The rectifier window: the three single-phase rectifiers and the choice of a rectifier. The
// window's caption is its state: it names the rectifier shown.

#include "shell/topicwindow.h"
#include "topics/rectifier/rectifiers.h"
#include "ui_redress.h"

namespace volterna {

class Picture;

class Redress : public TopicWindow {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Redress;
    explicit Redress(QWidget* parent = nullptr);

    Ui::Redress& ui() { return m_ui; }

    // "Simple alternance": the half-wave rectifier.
    void showHalfWave();
    // "Par pont de Graetz": the bridge rectifier.
    void showBridge();
    // "Par transformateur à point milieu": the centre-tap rectifier.
    void showCentreTap();

    // The small oscillogram picture: the rectifier's oscillograms take the empty frame's place.
    void showOscillograms();
    // "Choix du redresseur": what the diodes must withstand, in the text box.
    void showDiodeStresses();
    // "Exemple" (bridge only): the diodes of a regulated 5 V, 1 A supply, on the example window.
    void showExample();

private:
    void open(Rectifier rectifier);
    void resetOnReturn() override;
    Picture* schematicOf(Rectifier rectifier);
    Picture* oscillogramsOf(Rectifier rectifier);

    Ui::Redress m_ui;
};

}  // namespace volterna
