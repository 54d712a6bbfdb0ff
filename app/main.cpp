// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// Volterna: a program that teaches the design of power supplies.

#include <QApplication>
#include <cstdio>

#include "app/windows.h"
#include "shell/commandline.h"
#include "shell/language.h"
#include "shell/program.h"

int main(int argc, char* argv[]) {
    // The booklets, the help and the version open no window: they need no display.
    if (volterna::commandLineNeedsNoDisplay(argc, argv))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The application's name is the class of its windows (WM_CLASS "volterna", "Volterna"), which
    // the menu entry names as StartupWMClass; the desktop file name ties the windows to that
    // entry on desktops that ask for it (Wayland's application id).
    QApplication::setApplicationName(QStringLiteral("Volterna"));
    QApplication::setApplicationVersion(QStringLiteral(VOLTERNA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(VOLTERNA_APP_ID));

    // The language follows the system locale unless the command line names it; it is in place
    // before anything is said, the help included.
    const volterna::LanguageChoice choice =
        volterna::languageFromArguments(QApplication::arguments());
    if (!choice.error.isEmpty()) {
        std::fprintf(stderr, "volterna: %s\n", qPrintable(choice.error));
        return 2;
    }
    volterna::installTranslations(choice.language.value_or(volterna::languageFromEnvironment()),
                                  app);

    const volterna::CommandLineRequest request =
        volterna::parseCommandLine(QApplication::arguments());
    if (request.kind != volterna::CommandLineRequest::Kind::Start)
        return volterna::runCommandLine(request, volterna::createWindow);

    volterna::Program program(volterna::createWindow);
    QObject::connect(&program, &volterna::Program::finished, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    program.start();
    return app.exec();
}
