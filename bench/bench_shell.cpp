// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// bench_shell: measures the costs a student feels in the shell, offscreen: starting up (the
// splash tick that loads twelve windows), opening and leaving a topic window, one answer to the
// value prompt, painting a full page at device pixel ratio 1 and 2, and the peak memory.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_shell

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <QTimer>
#include <functional>

#include "app/windows.h"
#include "shell/program.h"
#include "shell/prompt.h"
#include "shell/scheduler.h"
#include "shell/window.h"
#include "surface/page.h"
#include "topics/filter/condo.h"

using namespace volterna;

namespace {

QTextStream out(stdout);

// Runs `step` n times and prints the mean time per run.
void measure(const char* what, int n, const std::function<void()>& step) {
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < n; ++i)
        step();
    const double us = clock.nsecsElapsed() / 1000.0 / n;
    out << qSetFieldWidth(48) << Qt::left << what << qSetFieldWidth(0)
        << QString::number(us, 'f', 1) << " µs  (mean of " << n << ")\n";
}

// The offscreen platform cannot raise a window and says so at every dialog: not our concern here.
void quiet(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (text != QLatin1String("This plugin does not support raise()"))
        QTextStream(stderr) << text << '\n';
}

long peakRssKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    qInstallMessageHandler(quiet);
    QApplication app(argc, argv);
    Scheduler::instance().useVirtualClock();

    QElapsedTimer total;
    total.start();
    auto program = std::make_unique<Program>(createWindow);
    program->start();
    const double startUs = total.nsecsElapsed() / 1000.0;
    QElapsedTimer tick;
    tick.start();
    Scheduler::instance().advance(5000);
    out << "program start (splash shown)                     " << QString::number(startUs, 'f', 0)
        << " µs\n";
    out << "splash tick (twelve windows loaded, menu shown)  "
        << QString::number(tick.nsecsElapsed() / 1000.0, 'f', 0) << " µs\n";

    Condo& condo = program->get<Condo>();
    measure("open the filter capacitor window and return", 200, [&] {
        condo.showPage();
        condo.annuler()->click();
    });

    // Answers every value prompt at once with its default.
    QTimer answerer;
    answerer.setInterval(0);
    QObject::connect(&answerer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            if (auto* ok = modal->findChild<QAbstractButton*>(QStringLiteral("OK")))
                ok->click();
    });
    answerer.start();
    measure("one value prompt (load, show, answer, close)", 200, [] {
        askNumber({.caption = QStringLiteral("Mesure"),
                   .defaultText = QStringLiteral("12"),
                   .selectionLength = 2,
                   .text = QStringLiteral("Valeur"),
                   .minimum = 2,
                   .maximum = 600});
    });
    answerer.stop();

    condo.showPage();
    for (int dpr : {1, 2}) {
        const QSize size = condo.clientSize() * dpr;
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        const QByteArray label = "paint the filter capacitor page at x" + QByteArray::number(dpr);
        measure(label.constData(), 200, [&] {
            QPainter painter(&image);
            condo.page().paint(painter, QRectF(QPointF(0, 0), condo.clientSize()));
        });
    }
    measure("grab the whole filter capacitor window", 50, [&] { condo.grab(); });
    condo.annuler()->click();

    program->quit();
    program.reset();
    out << "peak resident memory                             " << peakRssKiB() << " KiB\n";
    return 0;
}
