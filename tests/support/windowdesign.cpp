// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/windowdesign.h"

#include <QPushButton>
#include <QSvgRenderer>
#include <QTest>

#include "shell/picture.h"

namespace volterna {

namespace {

// Each check of the row, in turn; returns on the first that fails (the test has failed then).
void check(QWidget& window, const DesignedControl& row, Visibility visibility, QWidget*& found) {
    // findChild searches every descendant, not only direct children; a missing control fails with
    // its name as the message.
    QWidget* control = window.findChild<QWidget*>(row.name);
    QVERIFY2(control, qPrintable(row.name));
    QCOMPARE(control->geometry(), row.rect);
    QCOMPARE(control->toolTip(), row.tooltip);
    // isVisible is false for every control while the window is hidden, so WithItsWindow asks
    // isVisibleTo(&window), which is true for a control that would show with it.
    QCOMPARE(visibility == Visibility::Shown ? control->isVisible() : control->isVisibleTo(&window),
             row.visible);
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        QCOMPARE(button->text(), row.caption);
        // Every push button is checked, so any default button other than "Annuler" fails the row.
        QCOMPARE(button->isDefault(), row.name == u"Annuler");
        if (row.caption.isEmpty())  // a picture button shows its picture
            QVERIFY(!button->icon().isNull());
    }
    // "ImageImprimer" is skipped because the program draws that picture itself.
    if (auto* picture = qobject_cast<Picture*>(control); picture && row.name != u"ImageImprimer") {
        // With no picture given, a control "BPNorme" must show ":/pictures/BPNorme.svg"; a picture
        // of "" must show none (an empty path).
        const QString shown = row.picture.value_or(row.name);
        QCOMPARE(picture->resourcePath(),
                 shown.isEmpty() ? QString() : QStringLiteral(":/pictures/%1.svg").arg(shown));
        if (!shown.isEmpty())
            QVERIFY(QSvgRenderer(picture->resourcePath()).isValid());
    }
    // Reached only when every check passed: QVERIFY2 and QCOMPARE return from check on failure,
    // leaving found null.
    found = control;
}

}  // namespace

void addDesignColumn() {
    QTest::addColumn<DesignedControl>("control");
}

void addDesignRow(const DesignedControl& control) {
    // Window "Condo" and control "BPNorme" give the tag "Condo BPNorme".
    const QString tag =
        control.window.isEmpty() ? control.name : control.window + u' ' + control.name;
    QTest::newRow(qPrintable(tag)) << control;
}

void addDesignRow(const QString& window, DesignedControl control) {
    control.window = window;
    addDesignRow(control);
}

DesignedControl designedControl() {
    return *static_cast<DesignedControl*>(QTest::qData("control", qMetaTypeId<DesignedControl>()));
}

QWidget* checkDesignedControl(QWidget& window, const DesignedControl& row, Visibility visibility) {
    QWidget* control = nullptr;
    // A failed check returns from check only, not from here, so the test's failure state is asked
    // to decide the result.
    check(window, row, visibility, control);
    return QTest::currentTestFailed() ? nullptr : control;
}

}  // namespace volterna
