// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// gallery [--lang fr|en] [--check-layout] <folder>: renders every window in each of its states to
// PNG files, at device pixel ratio 1 in <folder>/1x and 2 in <folder>/2x, in French unless told
// otherwise. With --check-layout every shot of a window is also checked for texts that do not
// fit where they stand (a line past the page's edge, over a picture or under a control, a
// caption wider than its button) and, in English, for texts still in French; any such text fails
// the run.
// VOLTERNA_GALLERY_ONLY=<words> renders only the scenes whose name holds those words.

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QTextStream>

#include "shell/language.h"
#include "shell/menu.h"
#include "shell/pageprint.h"
#include "shell/program.h"
#include "shell/window.h"
#include "support/driver.h"
#include "support/layout.h"
#include "tools/gallery/gallery.h"

namespace volterna {

std::vector<Scene>& scenes() {
    static std::vector<Scene> all;
    return all;
}

void Gallery::shoot(QWidget* widget, const QString& name) {
    if (!widget) {
        m_problems << QStringLiteral("%1: nothing to shoot").arg(name);
        return;
    }
    if (m_checkLayout)
        if (auto* window = qobject_cast<Window*>(widget))
            for (const QString& problem :
                 layoutProblems(*window) +
                     (currentLanguage() == Language::English ? frenchLeft(*window) : QStringList()))
                m_problems << QStringLiteral("%1: %2").arg(name, problem);
    const QPixmap pixmap = widget->grab();
    if (pixmap.isNull() || !pixmap.save(m_folder.filePath(name + QStringLiteral(".png"))))
        m_problems << QStringLiteral("%1: could not render or save").arg(name);
    else
        ++m_count;
}

void Gallery::shoot(const QString& windowName, const QString& name) {
    shoot(m_driver.window(windowName), name);
}

void Gallery::exportWindow(const QString& windowName, const QString& name, PrintForm form) {
    Window* window = m_driver.window(windowName);
    const QString problem = window ? volterna::exportWindow(*window, m_folder.filePath(name), form)
                                   : QStringLiteral("no window %1").arg(windowName);
    if (problem.isEmpty())
        ++m_count;
    else
        m_problems << QStringLiteral("%1: %2").arg(name, problem);
}

Driver::Answer Gallery::shootThen(const QString& name, Driver::Answer then) {
    return Driver::inspect([this, name](Window& w) { shoot(&w, name); }, std::move(then));
}

void Gallery::shootMenu(const QStringList& captions, const QString& name) {
    auto* menu = static_cast<Menu*>(m_driver.window(QStringLiteral("Menu")));
    if (!menu) {
        m_problems << QStringLiteral("%1: no menu window").arg(name);
        return;
    }
    // The menu window with its open sub-menus painted where they drop down.
    QPixmap base = menu->grab();
    const qreal dpr = base.devicePixelRatio();
    QList<QPair<QPoint, QPixmap>> popups;
    QRect area(QPoint(0, 0), base.deviceIndependentSize().toSize());
    QList<QAction*> actions = menu->menuBar()->actions();
    QPoint origin;
    QWidget* parentOfActions = menu->menuBar();
    for (const QString& caption : captions) {
        QAction* found = nullptr;
        for (QAction* a : actions)
            if (a->text() == caption ||
                a->text() == QCoreApplication::translate("Menu", caption.toUtf8().constData()))
                found = a;
        if (!found || !found->menu())
            break;
        QRect itemRect =
            parentOfActions == menu->menuBar()
                ? menu->menuBar()->actionGeometry(found).translated(menu->menuBar()->pos())
                : static_cast<QMenu*>(parentOfActions)->actionGeometry(found);
        QPoint at = parentOfActions == menu->menuBar()
                        ? itemRect.bottomLeft() + QPoint(0, 1)
                        : origin + itemRect.topRight() + QPoint(1, 0);
        QMenu* sub = found->menu();
        sub->ensurePolished();
        sub->adjustSize();
        sub->setActiveAction(nullptr);
        popups << qMakePair(at, sub->grab());
        area = area.united(QRect(at, sub->size()));
        origin = at;
        actions = sub->actions();
        parentOfActions = sub;
    }
    QPixmap canvas(area.size() * dpr);
    canvas.setDevicePixelRatio(dpr);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.drawPixmap(QPoint(0, 0), base);
    for (const auto& [at, pixmap] : popups)
        painter.drawPixmap(at, pixmap);
    painter.end();
    if (!canvas.save(m_folder.filePath(name + QStringLiteral(".png"))))
        m_problems << QStringLiteral("%1: could not save").arg(name);
    else
        ++m_count;
}

}  // namespace volterna

int main(int argc, char* argv[]) {
    using namespace volterna;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const LanguageChoice choice = languageFromArguments(arguments);
    // The folder is the one argument that is neither an option nor the language's value.
    QStringList rest;
    bool checkLayout = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QStringLiteral("--lang"))
            ++i;
        else if (argument == QStringLiteral("--check-layout"))
            checkLayout = true;
        else if (!argument.startsWith(QStringLiteral("--lang=")))
            rest << argument;
    }
    if (!choice.error.isEmpty() || rest.size() != 1) {
        QTextStream(stderr) << "usage: gallery [--lang fr|en] [--check-layout] <folder>\n";
        return 2;
    }
    const QString folder = rest.constFirst();
    const Language language = choice.language.value_or(Language::French);

    // The parent run renders at both device pixel ratios by running itself twice.
    if (qEnvironmentVariableIsEmpty("VOLTERNA_GALLERY_SCALE")) {
        int failures = 0;
        for (const char* scale : {"1", "2"}) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("VOLTERNA_GALLERY_SCALE"), QString::fromLatin1(scale));
            env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(scale));
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            // The check goes with the run that renders: the children are the ones that see the
            // windows.
            QStringList childArguments{QStringLiteral("--lang"), languageCode(language)};
            if (checkLayout)
                childArguments << QStringLiteral("--check-layout");
            childArguments << folder + QStringLiteral("/") + QString::fromLatin1(scale) +
                                  QStringLiteral("x");
            child.start(QString::fromLocal8Bit(argv[0]), childArguments);
            child.waitForFinished(-1);
            failures += child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0;
        }
        return failures ? 1 : 0;
    }

    QApplication app(argc, argv);
    installTranslations(language, app);
    QDir dir;
    dir.mkpath(folder);
    int shots = 0;
    QStringList problems;
    // VOLTERNA_GALLERY_ONLY=<words> renders only the scenes whose name holds those words.
    const QString only = qEnvironmentVariable("VOLTERNA_GALLERY_ONLY");
    for (const Scene& scene : scenes()) {
        if (!only.isEmpty() && !scene.name.contains(only))
            continue;
        Driver driver;
        Gallery gallery(driver, QDir(folder), checkLayout);
        scene.run(gallery);
        shots += gallery.count();
        problems << gallery.problems();
        for (const QString& f : driver.failures())
            problems << scene.name + QStringLiteral(": ") + f;
    }
    QTextStream out(stdout);
    out << "gallery: " << shots << " pictures in " << folder << "\n";
    for (const QString& p : problems)
        out << "  problem: " << p << "\n";
    return problems.isEmpty() ? 0 : 1;
}
