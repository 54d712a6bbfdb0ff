// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// Volterna: a program that teaches the design of power supplies.

#include <QApplication>

#include "shell/program.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Volterna"));
    QApplication::setApplicationVersion(QStringLiteral("2.0"));

    volterna::Program program;
    QObject::connect(&program, &volterna::Program::finished, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    program.start();
    return app.exec();
}
