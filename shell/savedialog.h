// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The dialog that asks where to save a window's image: the toolkit's own save dialog, which
// refuses a name it would not save as typed. The toolkit reads a name holding a double quote as a
// list of quoted names and would save the piece after the quote elsewhere than in the folder
// shown, without a word; such a name is refused with a message and the dialog stays open.

#include <QFileDialog>

namespace volterna {

class SaveDialog : public QFileDialog {
    Q_OBJECT
public:
    SaveDialog(QWidget* parent, const QString& caption);

    // The message for a typed name that would not be saved as typed, or an empty text.
    static QString problemWithName(const QString& typed);

public slots:
    void accept() override;
};

}  // namespace volterna
