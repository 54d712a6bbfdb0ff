// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/oscillo.h"

#include <QCoreApplication>

#include "shell/program.h"
#include "surface/page.h"

namespace volterna {

Oscillo::Oscillo(QWidget* parent)
    : Window({WindowId::Oscillo, designedCaption(), 9000, 7200}, parent) {
    m_ui.setupUi(this);
    finishDesign();
    // "Annuler" runs retourner, which closes the window and so ends the modal showing started by
    // showDrawing.
    connect(m_ui.Annuler, &QPushButton::clicked, this, &Oscillo::retourner);
    setCloseBoxButton(m_ui.Annuler);
}

QString Oscillo::designedCaption() {
    return QCoreApplication::translate("Oscillo", "Oscillogrammes de vos valeurs");
}

void Oscillo::showDrawing(const std::function<void(Page&)>& draw) {
    Program& program = Program::instance();
    Oscillo& window = program.get<Oscillo>();
    // The page is cleared before `draw` runs, so each opening shows only this drawing and nothing
    // an earlier one left.
    window.page().cls();
    draw(window.page());
    // The window is shown only after the drawing is done, so it comes up complete.
    program.showModal(WindowId::Oscillo);
}

void Oscillo::retourner() {
    closeWindow();
}

}  // namespace volterna
