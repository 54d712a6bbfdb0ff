// Volterna: a program that teaches the design of power supplies.

#include <QApplication>

#include "shell/commandline.h"
#include "shell/program.h"

int main(int argc, char* argv[]) {
    // The booklets, the help and the version open no window: they need no display.
    if (volterna::commandLineNeedsNoDisplay(argc, argv))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Volterna"));
    QApplication::setApplicationVersion(QStringLiteral("2.0"));

    const volterna::CommandLineRequest request =
        volterna::parseCommandLine(QApplication::arguments());
    if (request.kind != volterna::CommandLineRequest::Kind::Start)
        return volterna::runCommandLine(request);

    volterna::Program program;
    QObject::connect(&program, &volterna::Program::finished, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    program.start();
    return app.exec();
}
