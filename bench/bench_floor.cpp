// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// bench_floor: the floor the program is measured against, a bare Qt Widgets program.
//   bench_floor start  shows one dialog of the splash window's size and ends after its first
//                      paint: prints the time from the process's start to that paint and the
//                      peak resident memory.
//   bench_floor text   the same dialog with one line of text: what drawing the first text costs
//                      (the font configuration is read then)
//   bench_floor font   the fair floor of the program's start-up: the same dialog with one line
//                      of text in one application font loaded from the resources, as the
//                      program loads its pinned font, and made the application font
//   bench_floor click  a button on such a dialog shows a second bare dialog: the time from the
//                      click to that dialog painted, 200 times (p50, p99).

#include <QDialog>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "bench/benchapp.h"

using namespace volterna::bench;

namespace {

// The splash window's client area: 5820 x 4515 twips.
const QSize splashSize(388, 301);

enum class Content { Bare, Text, Font };

int start(BenchApp& app, Content content) {
    if (content == Content::Font) {
        const int id =
            QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
        QFont font(QFontDatabase::applicationFontFamilies(id).value(0));
        font.setPixelSize(10);
        font.setHintingPreference(QFont::PreferFullHinting);
        font.setKerning(false);
        QApplication::setFont(font);
    }
    QDialog dialog;
    dialog.setFixedSize(splashSize);
    if (content != Content::Bare)
        (new QLabel(QStringLiteral("Volterna"), &dialog))->move(10, 10);
    QObject::connect(&app, &BenchApp::windowPainted, &app, [&](QWidget* w) {
        if (w != &dialog)
            return;
        emitRecord({QStringLiteral("start"), QString::number(app.lastPaintDone() - spawnNs())});
        QTimer::singleShot(0, &app, [] {
            emitRecord({QStringLiteral("peak"), QString::number(statusKiB("VmHWM"))});
            QApplication::quit();
        });
    });
    dialog.show();
    return app.exec();
}

int click(BenchApp& app, int repetitions) {
    QDialog base;
    base.setFixedSize(splashSize);
    auto* button = new QPushButton(QStringLiteral("Ouvrir"), &base);
    button->move(10, 10);
    std::unique_ptr<QDialog> second;
    QObject::connect(button, &QPushButton::clicked, &base, [&] {
        second = std::make_unique<QDialog>();
        second->setFixedSize(splashSize);
        second->show();
    });
    std::vector<double> samples;
    std::int64_t clicked = -1;
    QObject::connect(&app, &BenchApp::windowPainted, &app, [&](QWidget* w) {
        if (!second || w != second.get() || clicked < 0)
            return;
        samples.push_back(double(app.lastPaintDone() - clicked) / 1e6);
        clicked = -1;
        QTimer::singleShot(0, &app, [&] {
            second.reset();
            if (int(samples.size()) >= repetitions) {
                std::vector<double> s = samples;
                emitRecord({QStringLiteral("latency"), QStringLiteral("floor"),
                            QStringLiteral("click shows a bare dialog"), QString::number(s.size()),
                            QString::number(percentile(s, 50)), QString::number(percentile(s, 99)),
                            QString::number(percentile(s, 100))});
                QApplication::quit();
                return;
            }
            QTimer::singleShot(1, &app, [&] {
                clicked = monotonicNs();
                button->click();
            });
        });
    });
    QObject::connect(&app, &BenchApp::windowPainted, &app, [&](QWidget* w) {
        if (w == &base && samples.empty() && clicked < 0 && !second)
            QTimer::singleShot(1, &app, [&] {
                if (clicked >= 0 || second)
                    return;
                clicked = monotonicNs();
                button->click();
            });
    });
    base.show();
    return app.exec();
}

}  // namespace

int main(int argc, char* argv[]) {
    BenchApp app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("start");
    if (mode == QLatin1String("click"))
        return click(app, argc > 2 ? atoi(argv[2]) : 200);
    if (mode == QLatin1String("font"))
        return start(app, Content::Font);
    return start(app, mode == QLatin1String("text") ? Content::Text : Content::Bare);
}
