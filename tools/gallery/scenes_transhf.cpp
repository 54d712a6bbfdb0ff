// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// Gallery scenes of the HF transformer window: each state of its animated principle, the page on
// the interest of a high working frequency, the convention page, and the flyback design notes
// window, at its first line and scrolled down.

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "support/driver.h"
#include "support/menucaptions.h"
#include "tools/gallery/gallery.h"

using namespace volterna;

namespace {

bool openTransHF(Driver& driver) {
    driver.passSplash();
    return driver.chooseMenu(
        {bar::transformateur, QStringLiteral("Pour alimentation à découpage")});
}

}  // namespace

VOLTERNA_GALLERY_SCENE("HF transformer: the principle, step by step") {
    Driver& driver = gallery.driver();
    if (!openTransHF(driver))
        return;
    gallery.shoot(QStringLiteral("TransHF"), QStringLiteral("TransHF-0-core"));
    const char* steps[] = {"TransHF-1-primary", "TransHF-2-flux", "TransHF-3-secondary",
                           "TransHF-4-texts"};
    for (const char* step : steps) {
        driver.advance(2000);
        gallery.shoot(QStringLiteral("TransHF"), QString::fromUtf8(step));
    }
}

VOLTERNA_GALLERY_SCENE("HF transformer: interest and convention pages") {
    Driver& driver = gallery.driver();
    if (!openTransHF(driver))
        return;
    driver.answer(
        gallery.shootThen(QStringLiteral("TransHF-interet"), Driver::clickButton("Annuler")));
    driver.click(QStringLiteral("TransHF"), QStringLiteral("BPIntérêt"));
    driver.answer(
        gallery.shootThen(QStringLiteral("TransHF-convention"), Driver::clickButton("Annuler")));
    driver.click(QStringLiteral("TransHF"), QStringLiteral("BPConvention"));
}

VOLTERNA_GALLERY_SCENE("HF transformer: the flyback design notes") {
    Driver& driver = gallery.driver();
    if (!openTransHF(driver))
        return;
    driver.advance(8000);
    driver.click(QStringLiteral("TransHF"), QStringLiteral("BPExemple"));
    gallery.shoot(QStringLiteral("ExHF"), QStringLiteral("ExHF"));
    gallery.shoot(QStringLiteral("TransHF"), QStringLiteral("TransHF-behind-ExHF"));
    auto* texte = driver.control<QPlainTextEdit>(QStringLiteral("ExHF"), QStringLiteral("Texte"));
    if (!texte)
        return;
    QScrollBar* bar = texte->verticalScrollBar();
    for (int page = 1; page <= 4 && bar->value() < bar->maximum(); ++page) {
        bar->setValue(bar->value() + bar->pageStep());
        gallery.shoot(QStringLiteral("ExHF"), QStringLiteral("ExHF-scrolled-%1").arg(page));
    }
    // With the keyboard in the notes (Tab from "Retourner"), they show the focus frame.
    QApplication::setActiveWindow(texte->window());
    texte->setFocus(Qt::TabFocusReason);
    gallery.shoot(QStringLiteral("ExHF"), QStringLiteral("ExHF-notes-focused"));
    driver.click(QStringLiteral("ExHF"), QStringLiteral("Annuler"));
}
