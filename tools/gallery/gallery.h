// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The gallery renders every window of the program in each of its states to PNG files, on the
// offscreen platform, so that we see what the student sees. Each topic adds its scenes in a
// file of its own with VOLTERNA_GALLERY_SCENE.

#include <QDir>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "shell/pageprint.h"
#include "support/driver.h"

class QWidget;

namespace volterna {

class Gallery {
public:
    Gallery(Driver& driver, const QDir& folder, bool checkLayout = false)
        : m_driver(driver), m_folder(folder), m_checkLayout(checkLayout) {}

    Driver& driver() { return m_driver; }
    // Saves the window (or any widget) as <folder>/<name>.png.
    void shoot(QWidget* widget, const QString& name);
    // Saves a window of the program by its name.
    void shoot(const QString& windowName, const QString& name);
    // An answer to a modal window that saves it, then answers it with `then`.
    Driver::Answer shootThen(const QString& name, Driver::Answer then);
    // Saves the menu window with the sub-menus leading to the given captions open.
    void shootMenu(const QStringList& captions, const QString& name);

    // Saves a window's image through the program's own export (PDF, SVG or PNG by suffix), as a
    // teacher hands it out: <folder>/<name>.
    void exportWindow(const QString& windowName, const QString& name,
                      PrintForm form = PrintForm::Window);

    int count() const { return m_count; }
    QStringList problems() const { return m_problems; }

private:
    Driver& m_driver;
    QDir m_folder;
    // Each shot of a window also checks that its texts fit where they stand.
    bool m_checkLayout = false;
    int m_count = 0;
    QStringList m_problems;
};

struct Scene {
    QString name;
    std::function<void(Gallery&)> run;
};
std::vector<Scene>& scenes();

struct SceneRegistration {
    SceneRegistration(const char* name, std::function<void(Gallery&)> run) {
        scenes().push_back({QString::fromUtf8(name), std::move(run)});
    }
};

}  // namespace volterna

#define VOLTERNA_GALLERY_CONCAT2(a, b) a##b
#define VOLTERNA_GALLERY_CONCAT(a, b) VOLTERNA_GALLERY_CONCAT2(a, b)
// VOLTERNA_GALLERY_SCENE("name") { ...uses `gallery`... }: one scene, run on a freshly started
// program (still on its splash: call gallery.driver().passSplash() to bring up the menu).
#define VOLTERNA_GALLERY_SCENE(name)                                                            \
    static void VOLTERNA_GALLERY_CONCAT(galleryScene_, __LINE__)(volterna::Gallery & gallery);  \
    static volterna::SceneRegistration VOLTERNA_GALLERY_CONCAT(galleryRegistration_, __LINE__)( \
        name, &VOLTERNA_GALLERY_CONCAT(galleryScene_, __LINE__));                               \
    static void VOLTERNA_GALLERY_CONCAT(galleryScene_, __LINE__)(volterna::Gallery & gallery)
