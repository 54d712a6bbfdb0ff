// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// Gallery scenes of the shell: splash, menu and its sub-menus, the topic windows as the menu
// opens them, the value prompt and message windows, the shared windows and the About windows.

#include <QDirIterator>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>

#include "shell/msge.h"
#include "shell/picture.h"
#include "shell/program.h"
#include "shell/prompt.h"
#include "support/driver.h"
#include "support/menucaptions.h"
#include "tools/gallery/gallery.h"

using namespace volterna;
using namespace volterna::bar;

namespace {

// path is the menu path, window the object name to shoot and click, and shot the file name. shot
// differs from window only for the half-wave rectifier.
struct TopicEntry {
    QStringList path;
    QString window;
    QString shot;
};

const QList<TopicEntry>& topicEntries() {
    // Built once, on the first call. It holds eight topics, one for each menu entry that opens a
    // topic window.
    static const QList<TopicEntry> entries = {
        {{alimentation, QStringLiteral("Alimentation linéaire")}, "Linear", "Linear"},
        {{alimentation, QStringLiteral("Alimentation à découpage")}, "Decoup", "Decoup"},
        {{transformateur, QStringLiteral("Pour alimentation linéaire")}, "Transfo", "Transfo"},
        {{transformateur, QStringLiteral("Pour alimentation à découpage")}, "TransHF", "TransHF"},
        {{redresseur, QStringLiteral("Simple alternance")}, "Redress", "Redress-simple"},
        {{filtre, QStringLiteral("Condensateur de filtrage")}, "Condo", "Condo"},
        {{filtre, QStringLiteral("Filtre  L - C")}, "FiltreLC", "FiltreLC"},
        {{dissipateur}, "Dissip", "Dissip"},
    };
    return entries;
}

}  // namespace

VOLTERNA_GALLERY_SCENE("splash and menu") {
    // The splash is shot before passSplash dismisses it.
    gallery.shoot(QStringLiteral("Debut"), QStringLiteral("Debut-splash"));
    gallery.driver().passSplash();
    gallery.shoot(QStringLiteral("Menu"), QStringLiteral("Menu"));
    gallery.shootMenu({alimentation}, QStringLiteral("Menu-Alimentation"));
    gallery.shootMenu({transformateur}, QStringLiteral("Menu-Transformateur"));
    gallery.shootMenu({redresseur}, QStringLiteral("Menu-Redresseur"));
    // This path goes one level deeper, to shoot the double-alternance sub-menu.
    gallery.shootMenu({redresseur, QStringLiteral("Double alternance")},
                      QStringLiteral("Menu-Redresseur-Double"));
    gallery.shootMenu({filtre}, QStringLiteral("Menu-Filtre"));
    gallery.shootMenu({apropos}, QStringLiteral("Menu-Apropos"));
}

VOLTERNA_GALLERY_SCENE("topic windows and their photographs") {
    Driver& driver = gallery.driver();
    driver.passSplash();
    for (const TopicEntry& e : topicEntries()) {
        // Unlike the other scenes, a topic whose menu entry fails is skipped, and the loop goes on
        // to the next one.
        if (!driver.chooseMenu(e.path))
            continue;
        gallery.shoot(e.window, e.shot);
        // Only windows with a visible BPIndustrie have a photograph. Its dialog, for example
        // "Photo-Transfo", is shot and closed with BPRetour, and that answer is queued before the
        // click that opens it.
        if (auto* industrie = driver.control<QPushButton>(e.window, "BPIndustrie");
            industrie && industrie->isVisible()) {
            driver.answer(gallery.shootThen(QStringLiteral("Photo-") + e.window,
                                            Driver::clickButton(QStringLiteral("BPRetour"))));
            driver.click(e.window, QStringLiteral("BPIndustrie"));
        }
        // The window is closed before the next topic's menu choice.
        driver.click(e.window, QStringLiteral("Annuler"));
    }
}

VOLTERNA_GALLERY_SCENE("about windows") {
    Driver& driver = gallery.driver();
    driver.passSplash();
    // The author text appears in the splash window Debut, which its OK button closes.
    driver.chooseMenu({apropos, QStringLiteral("Auteur")});
    gallery.shoot(QStringLiteral("Debut"), QStringLiteral("Debut-Auteur"));
    driver.click(QStringLiteral("Debut"), QStringLiteral("OK"));
    driver.chooseMenu({apropos, QStringLiteral("Tarvelon")});
    gallery.shoot(QStringLiteral("Tarvelon"), QStringLiteral("Tarvelon"));
    driver.click(QStringLiteral("Tarvelon"), QStringLiteral("OK"));
}

VOLTERNA_GALLERY_SCENE("value prompt frames and message") {
    Driver& driver = gallery.driver();
    driver.passSplash();
    // askOption is called directly, without any calculator, and its answer is queued first. The
    // blank question leaves only the frame and its preset option to be seen.
    driver.answer(gallery.shootThen(QStringLiteral("Valeur-FrameMontage"), Driver::cancel()));
    askOption(QStringLiteral(" "), OptionFrame::Montage, QStringLiteral("OptionMono"));
    driver.answer(
        gallery.shootThen(QStringLiteral("Valeur-FrameTypeRedresseur"), Driver::cancel()));
    askOption(QStringLiteral(" "), OptionFrame::TypeRedresseur, QStringLiteral("OptionDouble"));
    driver.answer(gallery.shootThen(QStringLiteral("Msge"), Driver::ok()));
    // The message window follows the same pattern, filled with the text for wrong values.
    Msge::report(Msge::valuesErrorText());
}

VOLTERNA_GALLERY_SCENE("shared windows in their designed state") {
    Driver& driver = gallery.driver();
    driver.passSplash();
    // Result and Exemple are shown straight from the program, before any calculator has filled
    // them, so the shots show them as designed.
    driver.answer(
        gallery.shootThen(QStringLiteral("Result-design"), Driver::clickButton("Annuler")));
    driver.program().showModal(WindowId::Result);
    driver.answer(
        gallery.shootThen(QStringLiteral("Exemple-design"), Driver::clickButton("Annuler")));
    driver.program().showModal(WindowId::Exemple);
}

VOLTERNA_GALLERY_SCENE("every picture at its own size") {
    // Each picture of the resources on the window grey, including those that only later pages
    // show, so that each can be looked at on its own.
    // (English variants stand in en/ and are shown by the same pictures in English.)
    // (The pixels rendered at build time beside them are the same pictures: not repeated.)
    QDirIterator pictures(QStringLiteral(":/pictures"), {QStringLiteral("*.svg")}, QDir::Files);
    // Without the Subdirectories flag, the iterator stays at the top folder of the pictures.
    while (pictures.hasNext()) {
        const QString path = pictures.next();
        QSvgRenderer renderer(path);
        QWidget canvas;
        // The renderer is used only to read the picture's own size, which the canvas takes on.
        canvas.setFixedSize(renderer.defaultSize());
        QPalette grey = canvas.palette();
        // Grey 192, 192, 192 becomes the window colour, and autoFillBackground makes the canvas
        // paint it behind the picture.
        grey.setColor(QPalette::Window, QColor(192, 192, 192));
        canvas.setPalette(grey);
        canvas.setAutoFillBackground(true);
        // The picture is a child of the canvas, so it goes with the canvas at the end of each
        // pass.
        auto* picture = new Picture(&canvas);
        // completeBaseName drops only the last suffix, so "a.b.svg" gives "a.b". That name both
        // loads the picture and names the shot.
        picture->setPicture(QFileInfo(path).completeBaseName());
        picture->setGeometry(canvas.rect());
        gallery.shoot(&canvas, QStringLiteral("picture-") + QFileInfo(path).completeBaseName());
    }
}
