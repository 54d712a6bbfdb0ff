// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The designed state of a window's controls as one table, checked by one function: a suite's
// `windowDesign_data()` lists the rows its `.ui` declares (the control tables of the window),
// its `windowDesign()` opens the window and checks the row's control.
//
//   void TestCondo::windowDesign_data() {
//       addDesignColumn();
//       addDesignRow({"BPNorme", twipsRect(3000, 5040, 1095, 495), "Normes", "Valeurs
//       normalisées"});
//   }
//   void TestCondo::windowDesign() {
//       const DesignedControl row = designedControl();
//       ... open the window ...
//       checkDesignedControl(condo, row);
//   }

#include <QMetaType>
#include <QRect>
#include <QString>
#include <optional>

class QWidget;

namespace volterna {

struct DesignedControl {
    QString name;
    QRect rect;
    QString caption;  // a push button's text; "" for a picture button, which shows its picture
    QString tooltip;
    bool visible = true;
    // The picture a picture control shows: by default the one named after the control (the print
    // picture, drawn by the program, is not checked); "" for none.
    std::optional<QString> picture;
    // The window the control stands on, for a table that covers more than one ("" otherwise).
    QString window;
};

// The one column of a design table ("control").
void addDesignColumn();
// A row, tagged with the control's name.
void addDesignRow(const DesignedControl& control);
// A row of a table that covers more than one window, tagged with the window's name and the
// control's.
void addDesignRow(const QString& window, DesignedControl control);
// The row of the running test.
DesignedControl designedControl();

enum class Visibility {
    Shown,          // the window is on the screen: the control is visible
    WithItsWindow,  // the window is hidden: the control would be shown with it
};

// Checks a control of `window` against its row: geometry, tooltip, visibility, a push button's
// caption (a picture button's picture), that only "Annuler" is the default button, and the
// picture a picture control shows (a valid drawing). Returns the control for the suite's own
// checks, or nullptr when it is missing; a failed check fails the test (see
// QTest::currentTestFailed()).
QWidget* checkDesignedControl(QWidget& window, const DesignedControl& row,
                              Visibility visibility = Visibility::Shown);

}  // namespace volterna

Q_DECLARE_METATYPE(volterna::DesignedControl)
