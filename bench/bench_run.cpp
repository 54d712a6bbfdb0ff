// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// bench_run: runs every benchmark of the program and of the floor (a bare Qt Widgets program)
// in one go, on the offscreen platform and, when a display is set, on the X server, and prints
// the figures as tables with their ratio to the floor and the goal each one is held to.
// Usage: bench_run [repetitions of each action, 200] [start-ups, 30] [open/close cycles, 10000]

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "bench/benchapp.h"

using volterna::bench::monotonicNs;
using volterna::bench::percentile;

namespace {

QTextStream out(stdout);
QString binDir;

using Records = std::vector<QStringList>;

// Runs one benchmark process and returns its records; its errors go to our standard error.
Records run(const QString& program, const QStringList& args, const QString& platform) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    if (!env.contains(QStringLiteral("XDG_RUNTIME_DIR")))
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QDir::tempPath());
    env.insert(QStringLiteral("VOLTERNA_BENCH_SPAWN_NS"), QString::number(monotonicNs()));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(binDir + QLatin1Char('/') + program, args);
    process.waitForFinished(-1);
    Records records;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n'))
        if (!line.isEmpty())
            records.push_back(QString::fromUtf8(line).split(u'\t'));
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        records.push_back({QStringLiteral("problem"),
                           QStringLiteral("%1 %2 ended badly").arg(program, args.join(' '))});
    return records;
}

double field(const Records& records, const QString& kind, int index = 1) {
    for (const QStringList& r : records)
        if (r.value(0) == kind)
            return r.value(index).toDouble();
    return NAN;
}

QString ms(double v) {
    return std::isnan(v) ? QStringLiteral("-") : QString::number(v, 'f', 2);
}
QString ratio(double v, double floor) {
    return std::isnan(v) || std::isnan(floor) || floor <= 0
               ? QStringLiteral("-")
               : QString::number(v / floor, 'f', 2) + QLatin1Char('x');
}
QString verdict(bool met) {
    return met ? QStringLiteral("met") : QStringLiteral("MISSED");
}

// One table: a title, column headings and rows, columns padded to their widest cell.
void table(const QString& title, const QStringList& heads, const std::vector<QStringList>& rows) {
    std::vector<qsizetype> width(heads.size());
    for (int c = 0; c < heads.size(); ++c)
        width[c] = heads[c].size();
    for (const QStringList& r : rows)
        for (int c = 0; c < r.size() && c < heads.size(); ++c)
            width[c] = std::max(width[c], r[c].size());
    auto line = [&](const QStringList& cells) {
        QString s;
        for (int c = 0; c < heads.size(); ++c) {
            const QString cell = cells.value(c);
            // Figures right-aligned, names left-aligned.
            s += c == 0 ? cell.leftJustified(width[c]) : cell.rightJustified(width[c]);
            s += QStringLiteral("  ");
        }
        out << s.trimmed() << '\n';
    };
    out << '\n' << title << '\n';
    line(heads);
    QStringList rule;
    for (qsizetype w : width)
        rule << QString(w, u'-');
    line(rule);
    for (const QStringList& r : rows)
        line(r);
    out.flush();
}

struct Spread {
    double p50 = NAN, min = NAN, max = NAN;
};
Spread spread(std::vector<double> v) {
    if (v.empty())
        return {};
    return {percentile(v, 50), percentile(v, 0.0001), percentile(v, 100)};
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    binDir = QFileInfo(QCoreApplication::applicationFilePath()).absolutePath();
    const QString repetitions = argc > 1 ? QString::fromLocal8Bit(argv[1]) : "200";
    const int startups = argc > 2 ? atoi(argv[2]) : 30;
    const QString cycles = argc > 3 ? QString::fromLocal8Bit(argv[3]) : "10000";
    QStringList platforms{QStringLiteral("offscreen")};
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        platforms << QStringLiteral("xcb");
    QStringList problems;
    auto collect = [&](const Records& rs) {
        for (const QStringList& r : rs)
            if (r.value(0) == QLatin1String("problem"))
                problems << r.mid(1).join(' ');
    };

    std::map<QString, double> floorPeak;
    std::vector<QStringList> startRows, memoryRows;
    std::map<QString, std::pair<double, double>> floorClick;  // platform: p50, p99
    std::map<QString, Records> latencies;

    for (const QString& platform : platforms) {
        QTextStream(stderr) << "start-up on " << platform << "...\n";
        std::vector<double> floorStart, floorText, splash, tick, floorRss, programRss;
        for (int i = 0; i < startups; ++i) {
            const Records f = run(QStringLiteral("bench_floor"), {"start"}, platform);
            const Records t = run(QStringLiteral("bench_floor"), {"text"}, platform);
            collect(t);
            floorText.push_back(field(t, "start") / 1e6);
            const Records p = run(QStringLiteral("bench_program"), {"startup"}, platform);
            collect(f);
            collect(p);
            floorStart.push_back(field(f, "start") / 1e6);
            floorRss.push_back(field(f, "peak") / 1024);
            splash.push_back(field(p, "start") / 1e6);
            tick.push_back(field(p, "tick") / 1e6);
            programRss.push_back(field(p, "peak") / 1024);
        }
        const Spread fs = spread(floorStart), sp = spread(splash), tk = spread(tick);
        const Spread ft = spread(floorText);
        startRows.push_back({platform + ": floor, start to first paint", ms(fs.p50), ms(fs.min),
                             ms(fs.max), "1.00x", ""});
        startRows.push_back({platform + ": floor with one line of text (for comparison)",
                             ms(ft.p50), ms(ft.min), ms(ft.max), ratio(ft.p50, fs.p50), ""});
        startRows.push_back({platform + ": splash Debut, start to first paint", ms(sp.p50),
                             ms(sp.min), ms(sp.max), ratio(sp.p50, fs.p50),
                             "<= 1.5x " + verdict(sp.p50 <= 1.5 * fs.p50)});
        startRows.push_back({platform + ": tick to Menu painted", ms(tk.p50), ms(tk.min),
                             ms(tk.max), ratio(tk.p50, fs.p50),
                             "<= 3x " + verdict(tk.p50 <= 3 * fs.p50)});
        const Spread fr = spread(floorRss), pr = spread(programRss);
        floorPeak[platform] = fr.p50;
        memoryRows.push_back({platform + ": floor, peak RSS (MiB)", ms(fr.p50), "1.00x", ""});
        memoryRows.push_back({platform + ": program up to the menu, peak RSS (MiB)", ms(pr.p50),
                              ratio(pr.p50, fr.p50), "<= 2x " + verdict(pr.p50 <= 2 * fr.p50)});

        QTextStream(stderr) << "latency on " << platform << "...\n";
        const Records fc = run(QStringLiteral("bench_floor"), {"click", repetitions}, platform);
        collect(fc);
        for (const QStringList& r : fc)
            if (r.value(0) == QLatin1String("latency"))
                floorClick[platform] = {r.value(4).toDouble(), r.value(5).toDouble()};
        latencies[platform] =
            run(QStringLiteral("bench_program"), {"latency", repetitions}, platform);
        collect(latencies[platform]);
    }

    QTextStream(stderr) << "paint...\n";
    const Records paint = run(QStringLiteral("bench_program"), {"paint", repetitions}, "offscreen");
    collect(paint);
    QTextStream(stderr) << "memory...\n";
    const Records memory = run(QStringLiteral("bench_program"), {"memory", cycles}, "offscreen");
    collect(memory);

    table(QStringLiteral("Start-up (ms over %1 runs of each process)").arg(startups),
          {"measure", "p50", "min", "max", "ratio to floor", "goal"}, startRows);

    for (const QString& platform : platforms) {
        std::vector<QStringList> rows;
        const auto [floor50, floor99] = floorClick[platform];
        rows.push_back(
            {"floor: click shows a bare dialog", "-", ms(floor50), ms(floor99), "-", "1.00x", ""});
        double worst = 0;
        QString worstLabel;
        int count = 0;
        for (const QStringList& r : latencies[platform]) {
            if (r.value(0) != QLatin1String("latency"))
                continue;
            ++count;
            const double p99 = r.value(5).toDouble();
            if (p99 > worst) {
                worst = p99;
                worstLabel = r.value(2);
            }
            rows.push_back({r.value(2), r.value(3), ms(r.value(4).toDouble()), ms(p99),
                            ms(r.value(6).toDouble()), ratio(p99, floor99),
                            p99 <= 16 ? QString() : QStringLiteral("MISSED")});
        }
        table(QStringLiteral("Click to painted on %1 (ms; %2 actions discovered; p99 goal <= 16 "
                             "ms; worst p99 %3 ms, %4: %5)")
                  .arg(platform)
                  .arg(count)
                  .arg(ms(worst), worstLabel, verdict(worst <= 16)),
              {"action", "n", "p50", "p99", "max", "p99 / floor p99", "goal"}, rows);
        for (const QStringList& r : latencies[platform])
            if (r.value(0) == QLatin1String("ending"))
                out << "Not repeated (it ends the program): " << r.value(1) << '\n';
    }

    std::vector<QStringList> paintRows;
    double heaviest2 = 0;
    QString heaviestLabel;
    for (const QStringList& r : paint) {
        if (r.value(0) != QLatin1String("paint"))
            continue;
        const double p99 = r.value(6).toDouble();
        if (r.value(2) == QLatin1String("2") && p99 > heaviest2) {
            heaviest2 = p99;
            heaviestLabel = r.value(1);
        }
        paintRows.push_back({r.value(1), r.value(2), r.value(3), ms(r.value(5).toDouble()), ms(p99),
                             ms(r.value(7).toDouble())});
    }
    table(QStringLiteral("Repaint of each window with its fullest page (ms over %1 repaints; "
                         "heaviest at ratio 2: %2 ms, %3; goal <= 4 ms: %4)")
              .arg(repetitions, ms(heaviest2), heaviestLabel, verdict(heaviest2 <= 4)),
          {"window [caption]", "dpr", "page ops", "p50", "p99", "max"}, paintRows);

    const double allShown = field(memory, "peak") / 1024;
    const double floorRss = floorPeak["offscreen"];
    memoryRows.push_back({"offscreen: every window and page shown once, peak RSS (MiB)",
                          ms(allShown), ratio(allShown, floorRss),
                          "<= 2x " + verdict(allShown <= 2 * floorRss)});
    table(QStringLiteral("Peak memory (p50 of the runs)"),
          {"measure", "MiB", "ratio to floor", "goal"}, memoryRows);

    std::vector<QStringList> aliveRows;
    QStringList start, first, end;
    for (const QStringList& r : memory) {
        if (r.value(0) != QLatin1String("alive"))
            continue;
        aliveRows.push_back({r.value(1), r.value(2), ms(r.value(3).toDouble() / 1024), r.value(4),
                             r.value(5), r.value(6), r.value(7)});
        if (r.value(1) == QLatin1String("first round"))
            first = r;
        if (r.value(1) == QLatin1String("end"))
            end = r;
    }
    QString cycled;
    for (const QStringList& r : memory)
        if (r.value(0) == QLatin1String("cycled"))
            cycled = r.value(1);
    table(QStringLiteral("Open/close cycles over %1").arg(cycled),
          {"when", "cycles", "RSS MiB", "top-level widgets", "widgets", "pages", "page ops"},
          aliveRows);
    if (!first.isEmpty() && !end.isEmpty()) {
        const double drift = (end.value(3).toDouble() - first.value(3).toDouble()) / 1024;
        const bool same = end.mid(4) == first.mid(4);
        out << "RSS drift from the first round to the end: " << ms(drift)
            << " MiB (goal <= 1 MiB: " << verdict(drift <= 1) << "); widgets and page operations "
            << (same ? "unchanged (met)" : "CHANGED (MISSED)") << '\n';
    }
    problems.removeDuplicates();
    for (const QString& p : problems)
        out << "problem: " << p << '\n';
    return 0;
}
