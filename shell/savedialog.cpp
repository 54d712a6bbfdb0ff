// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/savedialog.h"

#include <QLineEdit>
#include <QMessageBox>

namespace volterna {

SaveDialog::SaveDialog(QWidget* parent, const QString& caption) : QFileDialog(parent, caption) {
    setAcceptMode(QFileDialog::AcceptSave);
    setOption(QFileDialog::DontUseNativeDialog);
}

QString SaveDialog::problemWithName(const QString& typed) {
    if (typed.contains(u'"'))
        return QStringLiteral(
                   "Le nom « %1 » contient un guillemet (\") : rien n'a été "
                   "enregistré. Choisir un nom sans guillemet.")
            .arg(typed);
    return {};
}

void SaveDialog::accept() {
    // The name box of the toolkit's dialog holds what the student typed or picked in the list.
    const auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QString problem = problemWithName(name ? name->text() : QString());
    if (!problem.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), problem);
        return;
    }
    QFileDialog::accept();
}

}  // namespace volterna
