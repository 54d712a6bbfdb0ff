// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/photo.h"

#include <QCoreApplication>

#include "shell/picture.h"
#include "shell/program.h"

namespace volterna {

Photo::Photo(QWidget* parent)
    : Window({WindowId::Photo, QCoreApplication::translate("Photo", "Photo"), 4635, 3300}, parent) {
    m_ui.setupUi(this);
    finishDesign();
    // No working default button: Enter does nothing here. "Retourner" still takes the keyboard
    // (it is the window's only control, Tab reaches it) and Space presses it, so that the
    // window can be left without a mouse.
    m_ui.BPRetour->setAutoDefault(false);
    m_ui.BPRetour->setDefault(false);
    m_ui.BPRetour->setFocusPolicy(Qt::TabFocus);
    connect(m_ui.BPRetour, &QPushButton::clicked, this, &Photo::retourner);
    setCloseBoxButton(m_ui.BPRetour);
}

void Photo::showPhotograph(const QString& caption, const QString& photograph) {
    Program& program = Program::instance();
    Photo& photo = program.get<Photo>();
    photo.setWindowTitle(caption);
    if (auto* picture = photo.findChild<Picture*>(photograph))
        picture->setVisible(true);
    program.showModal(Id);
}

void Photo::retourner() {
    for (Picture* picture : findChildren<Picture*>())
        picture->setVisible(false);
    closeWindow();
}

}  // namespace volterna
