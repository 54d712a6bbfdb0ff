// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// bench_program: the program measured, one figure set per run, printed as tab-separated records
// for bench_run:
//   bench_program startup [fr|en]
//                             in the given language (French by default), process start to the
//                             splash's first paint; then the splash's tick (run at once on the
//                             virtual clock) to the menu window's first paint
//   bench_program latency N   every action discovered by walking the program, N times each:
//                             action to painted, p50 and p99
//   bench_program splash      the same, ending at the splash's first paint (for profiling what
//                             comes before it)
//   bench_program cold        walks the program once in a fresh process: the time of each
//                             action's first run (cold: nothing made or loaded yet for it)
//   bench_program paint N     every window with its fullest page, repainted N times into an
//                             image at device pixel ratio 1 and 2
//   bench_program memory N    peak memory once every window and page has been shown, then N
//                             open/close cycles over every window: memory, windows and page
//                             operations left

#include <QImage>
#include <QPainter>
#include <QTimer>
#include <map>

#include "app/windows.h"
#include "bench/benchapp.h"
#include "bench/explorer.h"
#include "shell/language.h"
#include "shell/program.h"
#include "shell/scheduler.h"
#include "shell/window.h"
#include "surface/page.h"

using namespace volterna;
using namespace volterna::bench;

namespace {

QString num(double v) {
    return QString::number(v, 'f', 4);
}

QString platform() {
    return QGuiApplication::platformName();
}

// The offscreen platform cannot raise a window and says so at every dialog: not our concern.
void quiet(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (!text.startsWith(QLatin1String("This plugin does not support")))
        QTextStream(stderr) << text << '\n';
}

int startup(BenchApp& app, bool splashOnly) {
    Scheduler::instance().useVirtualClock();
    const bool phases = qEnvironmentVariableIsSet("VOLTERNA_BENCH_PHASES");
    auto phase = [phases](const char* what) {
        if (phases)
            QTextStream(stderr) << what << ' ' << (monotonicNs() - spawnNs()) / 1000 << " us\n";
    };
    phase("application");
    Program program(createWindow);
    phase("program");
    std::int64_t tickStarted = -1;
    bool menuPainted = false;
    QObject::connect(&app, &BenchApp::windowPainted, &app, [&](QWidget* w) {
        if (w->objectName() == QLatin1String("Debut") && tickStarted < 0) {
            emitRecord({QStringLiteral("start"), QString::number(app.lastPaintDone() - spawnNs())});
            if (splashOnly) {
                QCoreApplication::exit(0);
                return;
            }
            QTimer::singleShot(0, &app, [&] {
                tickStarted = monotonicNs();
                Scheduler::instance().advance(Scheduler::instance().nextDue());
            });
        } else if (w->objectName() == QLatin1String("Menu") && tickStarted >= 0 && !menuPainted) {
            menuPainted = true;
            emitRecord(
                {QStringLiteral("tick"), QString::number(app.lastPaintDone() - tickStarted)});
            QTimer::singleShot(0, &app, [] {
                emitRecord({QStringLiteral("peak"), QString::number(statusKiB("VmHWM"))});
                QCoreApplication::exit(0);  // quit() would ask the windows, which refuse to close
            });
        }
    });
    program.start();
    phase("splash loaded and shown");
    return app.exec();
}

void emitStats(const QString& kind, const QStringList& key, std::vector<double> samples) {
    const QString n = QString::number(samples.size());
    const double p50 = percentile(samples, 50);
    const double p99 = percentile(samples, 99);
    const double max = percentile(samples, 100);
    emitRecord(QStringList{kind} + key + QStringList{n, num(p50), num(p99), num(max)});
}

void emitDiscovery(const Explorer& explorer) {
    emitRecord({QStringLiteral("actions"), QString::number(explorer.discoveries().size())});
    for (const QString& e : explorer.ending())
        emitRecord({QStringLiteral("ending"), e});
    QStringList problems = explorer.problems();
    problems.removeDuplicates();
    for (const QString& p : problems)
        emitRecord({QStringLiteral("problem"), p});
}

// As few paths as cover every discovered action: the longest first.
std::vector<Discovery> coveringPaths(const std::vector<Discovery>& found) {
    std::vector<Discovery> sorted = found;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Discovery& a, const Discovery& b) {
        return a.path.size() > b.path.size();
    });
    QSet<QString> covered;
    std::vector<Discovery> out;
    for (const Discovery& d : sorted) {
        if (covered.contains(d.label))
            continue;
        out.push_back(d);
        for (const QString& k : d.keys)
            covered.insert(k);
    }
    return out;
}

// Runs `body(i, next)` for i in [0, count), each once the previous one called next().
void loop(int count, std::function<void(int, std::function<void()>)> body,
          std::function<void()> done) {
    auto step = std::make_shared<std::function<void(int)>>();
    *step = [=](int i) {
        if (i >= count) {
            QTimer::singleShot(0, done);
            return;
        }
        body(i, [step, i] { QTimer::singleShot(0, [step, i] { (*step)(i + 1); }); });
    };
    (*step)(0);
}

int latency(BenchApp& app, int repetitions) {
    Explorer explorer(app);
    std::map<QString, std::vector<double>> samples;
    std::vector<Discovery> paths;
    explorer.discover([&] {
        paths = coveringPaths(explorer.discoveries());
        QTextStream(stderr) << explorer.discoveries().size() << " actions, " << paths.size()
                            << " paths, discovered in " << (monotonicNs() - spawnNs()) / 1000000
                            << " ms\n";
        loop(
            int(paths.size()),
            [&](int p, std::function<void()> next) {
                loop(
                    repetitions,
                    [&, p](int, std::function<void()> again) {
                        explorer.replay(
                            paths[p].path,
                            [&](const QString& label, double ms) { samples[label].push_back(ms); },
                            again);
                    },
                    next);
            },
            [&] {
                for (auto& [label, s] : samples)
                    emitStats(QStringLiteral("latency"), {platform(), label}, s);
                emitDiscovery(explorer);
                QTextStream(stderr)
                    << "measured in " << (monotonicNs() - spawnNs()) / 1000000 << " ms\n";
                QCoreApplication::exit(0);  // quit() would ask the windows, which refuse to close
            });
    });
    return app.exec();
}

int cold(BenchApp& app) {
    Explorer explorer(app);
    explorer.discover([&] {
        // Every discovered action ran once during the walk; its first run is the cold one.
        const auto& first = explorer.firstRuns();
        for (const Discovery& d : explorer.discoveries()) {
            const auto it = first.constFind(d.label);
            if (it != first.constEnd())
                emitRecord({QStringLiteral("cold"), platform(), d.label, num(it.value())});
        }
        emitDiscovery(explorer);
        QCoreApplication::exit(0);  // quit() would ask the windows, which refuse to close
    });
    return app.exec();
}

int paint(BenchApp& app, int repetitions) {
    Explorer explorer(app);
    explorer.discover([&] {
        QStringList names = explorer.fullestPages().keys();
        names.sort();
        loop(
            int(names.size()),
            [&, names](int i, std::function<void()> next) {
                const auto fullest = explorer.fullestPages().value(names[i]);
                const auto& path = fullest.first;
                const auto weight = fullest.second;
                explorer.replayAndStay(path, [&, names, i, weight, next] {
                    QWidget* w = Explorer::visibleWindow(names[i]);
                    if (!w) {
                        emitRecord({QStringLiteral("problem"), "not shown: " + names[i]});
                    } else {
                        auto* win = qobject_cast<Window*>(w);
                        const QString ops = QString::number(win ? win->page().ops().size() : 0);
                        for (int dpr : {1, 2}) {
                            QImage image(w->size() * dpr, QImage::Format_ARGB32_Premultiplied);
                            image.setDevicePixelRatio(dpr);
                            std::vector<double> s;
                            for (int r = 0; r < repetitions; ++r) {
                                const std::int64_t t = monotonicNs();
                                w->render(&image);
                                s.push_back(double(monotonicNs() - t) / 1e6);
                            }
                            emitStats(QStringLiteral("paint"),
                                      {names[i] + " [" + w->windowTitle().trimmed() + "]",
                                       QString::number(dpr), ops},
                                      s);
                        }
                    }
                    explorer.unwind(next);
                });
            },
            [&] {
                emitDiscovery(explorer);
                QCoreApplication::exit(0);  // quit() would ask the windows, which refuse to close
            });
    });
    return app.exec();
}

struct Alive {
    long rssKiB = 0;
    int topLevels = 0;
    int widgets = 0;
    int pages = 0;
    long pageOps = 0;
};

Alive alive() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Alive a;
    a.rssKiB = statusKiB("VmRSS");
    a.topLevels = int(QApplication::topLevelWidgets().size());
    a.widgets = int(QApplication::allWidgets().size());
    for (QWidget* w : QApplication::topLevelWidgets())
        for (Page* p : w->findChildren<Page*>()) {
            ++a.pages;
            a.pageOps += long(p->ops().size());
        }
    return a;
}

void emitAlive(const QString& when, const Alive& a, int cycles) {
    emitRecord({QStringLiteral("alive"), when, QString::number(cycles), QString::number(a.rssKiB),
                QString::number(a.topLevels), QString::number(a.widgets), QString::number(a.pages),
                QString::number(a.pageOps)});
}

int memory(BenchApp& app, int cycles) {
    Explorer explorer(app);
    explorer.discover([&] {
        emitRecord({QStringLiteral("peak"), QString::number(statusKiB("VmHWM"))});
        // The shortest way to open each window, topic and shared alike.
        std::map<QString, Path> openers;
        for (const Discovery& d : explorer.discoveries()) {
            if (d.opened.isEmpty() || d.opened.startsWith(QLatin1String("Menu")))
                continue;
            auto it = openers.find(d.opened);
            if (it == openers.end() || it->second.size() > d.path.size())
                openers[d.opened] = d.path;
        }
        auto list = std::make_shared<std::vector<Path>>();
        QStringList names;
        for (auto& [name, path] : openers) {
            list->push_back(path);
            names << name;
        }
        emitRecord({QStringLiteral("cycled"), names.join(QStringLiteral(", "))});
        const int rounds = std::max(2, (cycles + int(list->size()) - 1) / int(list->size()));
        auto first = std::make_shared<Alive>();
        emitAlive(QStringLiteral("start"), alive(), 0);
        loop(
            rounds,
            [&, list, first, rounds](int round, std::function<void()> next) {
                loop(
                    int(list->size()),
                    [&, list](int i, std::function<void()> again) {
                        explorer.replay((*list)[i], {}, again);
                    },
                    [&, list, first, round, next, rounds] {
                        if (round == 0) {
                            *first = alive();
                            emitAlive(QStringLiteral("first round"), *first, int(list->size()));
                        }
                        if (round % 20 == 0)
                            QTextStream(stderr) << "round " << round << "/" << rounds << "\n";
                        next();
                    });
            },
            [&, list, rounds] {
                emitAlive(QStringLiteral("end"), alive(), rounds * int(list->size()));
                emitDiscovery(explorer);
                QCoreApplication::exit(0);  // quit() would ask the windows, which refuse to close
            });
    });
    return app.exec();
}

}  // namespace

int main(int argc, char* argv[]) {
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("startup");
    const int n = argc > 2 ? atoi(argv[2]) : 200;
    // The walk knows that an action has settled when the event loop is about to wait with
    // nothing posted: the plain Unix event loop says exactly that (the GLib one says it before
    // handling what is posted).
    if (mode != QLatin1String("startup") && mode != QLatin1String("splash"))
        qputenv("QT_NO_GLIB", "1");
    qInstallMessageHandler(quiet);
    BenchApp app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Volterna"));
    if (mode == QLatin1String("startup") || mode == QLatin1String("splash")) {
        // As the program does: its language's translations in place before any window.
        const bool english = argc > 2 && qstrcmp(argv[2], "en") == 0;
        installTranslations(english ? Language::English : Language::French, app);
    }
    if (mode == QLatin1String("latency"))
        return latency(app, n);
    if (mode == QLatin1String("cold"))
        return cold(app);
    if (mode == QLatin1String("paint"))
        return paint(app, n);
    if (mode == QLatin1String("memory"))
        return memory(app, n);
    return startup(app, mode == QLatin1String("splash"));
}
