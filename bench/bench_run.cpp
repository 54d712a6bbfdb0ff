// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// bench_run: runs every benchmark of the program and of the floor (a bare Qt Widgets program)
// in one go, on the offscreen platform and, when a display is set, on the X server, and prints
// the figures as tables with their ratio to the floor and the goal each one is held to.
// Every action is measured cold (its first run in a fresh process, over several processes) and
// warm (repeated in one process), at device pixel ratios 1 and 2.
// Usage: bench_run [repetitions of each action, 200] [start-ups, 30] [open/close cycles, 10000]
//                  [fresh processes for the cold figures, 5] [booklet writings, 5]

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

// The tables go to standard output, while progress and the children's errors go to standard error,
// so the tables can be redirected on their own.
QTextStream out(stdout);
// This is the directory of this executable, set first in main. The bench programs are looked up in
// it, and the program itself at ../app/volterna.
QString binDir;

using Records = std::vector<QStringList>;

// Runs one benchmark process and returns its records; its errors go to our standard error.
Records run(const QString& program, const QStringList& args, const QString& platform,
            int ratio = 1) {
    QProcess process;
    // The child inherits our environment, then has its platform and scale pinned below.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    // The device pixel ratio comes from QT_SCALE_FACTOR alone: the per-screen and automatic
    // factors are removed, so the caller's settings cannot change it.
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(ratio));
    env.remove(QStringLiteral("QT_SCREEN_SCALE_FACTORS"));
    env.remove(QStringLiteral("QT_AUTO_SCREEN_SCALE_FACTOR"));
    // This keeps the child off any D-Bus session bus.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    // The child gets a runtime directory when the caller has none.
    if (!env.contains(QStringLiteral("XDG_RUNTIME_DIR")))
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QDir::tempPath());
    // The child's start figures are counted from this moment, so they include creating the
    // process.
    env.insert(QStringLiteral("VOLTERNA_BENCH_SPAWN_NS"), QString::number(monotonicNs()));
    process.setProcessEnvironment(env);
    // The child's standard error goes straight to ours, while its standard output is read as
    // records.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(binDir + QLatin1Char('/') + program, args);
    // This waits for the child however long it takes.
    process.waitForFinished(-1);
    Records records;
    // Each non-empty output line is one record, split at tabs, its kind first: "start\t41234567"
    // gives {"start", "41234567"}.
    for (const QByteArray& line : process.readAllStandardOutput().split('\n'))
        if (!line.isEmpty())
            records.push_back(QString::fromUtf8(line).split(u'\t'));
    // A crash or a non-zero exit adds a problem naming the command. The records printed before it
    // are still returned.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        records.push_back({QStringLiteral("problem"),
                           QStringLiteral("%1 %2 ended badly").arg(program, args.join(' '))});
    return records;
}

// This returns the field `index` of the first record of that kind. With no such record it returns
// NAN, which ms and ratio print as "-". A record that exists but is shorter gives 0, since an
// empty string converts to 0.
double field(const Records& records, const QString& kind, int index = 1) {
    for (const QStringList& r : records)
        if (r.value(0) == kind)
            return r.value(index).toDouble();
    return NAN;
}

// Two decimals are printed, and NAN prints as "-".
QString ms(double v) {
    return std::isnan(v) ? QStringLiteral("-") : QString::number(v, 'f', 2);
}
// For example, 30 over a floor of 20 gives "1.50x". A missing value, or a floor of zero or below,
// gives "-" rather than dividing by it.
QString ratio(double v, double floor) {
    return std::isnan(v) || std::isnan(floor) || floor <= 0
               ? QStringLiteral("-")
               : QString::number(v / floor, 'f', 2) + QLatin1Char('x');
}
// The upper-case miss stands out in the tables.
QString verdict(bool met) {
    return met ? QStringLiteral("met") : QStringLiteral("MISSED");
}

// One table: a title, column headings and rows, columns padded to their widest cell.
void table(const QString& title, const QStringList& heads, const std::vector<QStringList>& rows) {
    // Each column starts as wide as its heading and widens to its longest cell. Cells beyond the
    // headings are ignored.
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
        // Trimming drops the padding and the separator after the last column.
        out << s.trimmed() << '\n';
    };
    out << '\n' << title << '\n';
    line(heads);
    QStringList rule;
    // The rule under the headings is a run of dashes as wide as each column.
    for (qsizetype w : width)
        rule << QString(w, u'-');
    line(rule);
    for (const QStringList& r : rows)
        line(r);
    out.flush();
}

// The NAN defaults make an empty series print "-" in every column.
struct Spread {
    double p50 = NAN, min = NAN, max = NAN;
};
Spread spread(std::vector<double> v) {
    if (v.empty())
        return {};
    // The 0.0001 percentile is taken as the minimum.
    return {percentile(v, 50), percentile(v, 0.0001), percentile(v, 100)};
}

// Writes the booklet of the whole program with the program itself, `count` times: the wall time
// of each writing (process start to end), or nothing when this program cannot write it.
std::vector<double> booklet(int count, QString& note) {
    std::vector<double> times;
    // The program is looked for beside the bench directory, as ../app/volterna.
    const QString program = binDir + QStringLiteral("/../app/volterna");
    if (!QFileInfo::exists(program)) {
        note = QStringLiteral("the program was not built");
        return times;
    }
    // The file name carries this process's id, so two bench runs at once write different files.
    const QString pdf =
        QDir::tempPath() +
        QStringLiteral("/volterna-bench-booklet-%1.pdf").arg(QCoreApplication::applicationPid());
    for (int i = 0; i < count; ++i) {
        // The file is removed before each writing, so the size check below sees only that
        // writing's output.
        QFile::remove(pdf);
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The time runs from just before the process starts to its end, start-up included.
        const std::int64_t started = monotonicNs();
        process.start(program, {QStringLiteral("--booklet"), QStringLiteral("all"),
                                QStringLiteral("--output"), pdf});
        // A program without the booklet command starts its windows and never ends by itself.
        if (!process.waitForFinished(20000)) {
            // The child is killed and waited for, so it is not left running. The loop then stops
            // with the note saying why.
            process.kill();
            process.waitForFinished(-1);
            note = QStringLiteral("the program did not write it (no booklet command?)");
            break;
        }
        const double ms = double(monotonicNs() - started) / 1e6;
        // A bad exit, or a file missing or empty (QFileInfo gives size 0 for a missing file), ends
        // the series. The times taken so far are kept.
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 ||
            QFileInfo(pdf).size() <= 0) {
            note = QStringLiteral("the program ended with %1 and wrote %2 bytes")
                       .arg(process.exitCode())
                       .arg(QFileInfo(pdf).size());
            break;
        }
        times.push_back(ms);
    }
    // When at least one writing was timed, the note becomes the PDF's size as it stands now.
    if (!times.empty())
        note = QStringLiteral("%1 bytes of PDF").arg(QFileInfo(pdf).size());
    QFile::remove(pdf);
    return times;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    binDir = QFileInfo(QCoreApplication::applicationFilePath()).absolutePath();
    // Repetitions and cycles stay as text because they are only passed on as arguments. The counts
    // are parsed with atoi, so a non-number gives 0: no runs, and "-" in their rows.
    const QString repetitions = argc > 1 ? QString::fromLocal8Bit(argv[1]) : "200";
    const int startups = argc > 2 ? atoi(argv[2]) : 30;
    const QString cycles = argc > 3 ? QString::fromLocal8Bit(argv[3]) : "10000";
    const int coldProcesses = argc > 4 ? atoi(argv[4]) : 5;
    const int booklets = argc > 5 ? atoi(argv[5]) : 5;
    // Offscreen is always measured. The X server is measured as well only when DISPLAY is set.
    QStringList platforms{QStringLiteral("offscreen")};
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        platforms << QStringLiteral("xcb");
    QStringList problems;
    // The fields of every problem record are kept, joined by spaces. Duplicates are removed before
    // printing at the end.
    auto collect = [&](const Records& rs) {
        for (const QStringList& r : rs)
            if (r.value(0) == QLatin1String("problem"))
                problems << r.mid(1).join(' ');
    };

    // This holds the floor's median peak in MiB by platform. The offscreen one is the reference of
    // the all-windows memory row.
    std::map<QString, double> floorPeak;
    std::vector<QStringList> startRows, memoryRows;
    // By platform and device pixel ratio: the floor's click (p50, p99), the warm and the cold
    // records of the program.
    using Key = std::pair<QString, int>;
    std::map<Key, std::pair<double, double>> floorClick;
    std::map<Key, Records> latencies;
    std::map<Key, std::map<QString, std::vector<double>>> colds;
    const std::vector<int> ratios{1, 2};

    for (const QString& platform : platforms) {
        QTextStream(stderr) << "start-up on " << platform << "...\n";
        std::vector<double> floorStart, floorText, floorFont, splash, english, tick, floorRss,
            programRss;
        // Each start-up round runs the five processes one after another: three floors, then the
        // program in French and in English. Their samples are therefore interleaved rather than
        // taken in blocks.
        for (int i = 0; i < startups; ++i) {
            const Records f = run(QStringLiteral("bench_floor"), {"start"}, platform);
            const Records t = run(QStringLiteral("bench_floor"), {"text"}, platform);
            const Records ff = run(QStringLiteral("bench_floor"), {"font"}, platform);
            const Records p = run(QStringLiteral("bench_program"), {"startup", "fr"}, platform);
            const Records e = run(QStringLiteral("bench_program"), {"startup", "en"}, platform);
            collect(e);
            // Times are recorded in nanoseconds and divided by 1e6 for milliseconds. Peaks are in
            // KiB and divided by 1024 for MiB.
            english.push_back(field(e, "start") / 1e6);
            collect(f);
            collect(t);
            collect(ff);
            collect(p);
            floorStart.push_back(field(f, "start") / 1e6);
            floorText.push_back(field(t, "start") / 1e6);
            floorFont.push_back(field(ff, "start") / 1e6);
            floorRss.push_back(field(f, "peak") / 1024);
            splash.push_back(field(p, "start") / 1e6);
            tick.push_back(field(p, "tick") / 1e6);
            programRss.push_back(field(p, "peak") / 1024);
        }
        const Spread fs = spread(floorStart), sp = spread(splash), tk = spread(tick);
        const Spread ft = spread(floorText), ff = spread(floorFont);
        // The bare floor is the reference of the first ratio column, hence its fixed "1.00x". The
        // fair floor is the reference of the second.
        startRows.push_back({platform + ": bare floor, start to first paint", ms(fs.p50),
                             ms(fs.min), ms(fs.max), "1.00x", "-", ""});
        startRows.push_back({platform + ": bare floor with one line of text", ms(ft.p50),
                             ms(ft.min), ms(ft.max), ratio(ft.p50, fs.p50), "-", ""});
        startRows.push_back({platform + ": fair floor, one application font, one line", ms(ff.p50),
                             ms(ff.min), ms(ff.max), ratio(ff.p50, fs.p50), "1.00x", ""});
        // The goal holds the splash to 1.25 times the fair floor: a fair floor of 40 ms allows 50
        // ms.
        startRows.push_back({platform + ": splash Debut, start to first paint", ms(sp.p50),
                             ms(sp.min), ms(sp.max), ratio(sp.p50, fs.p50), ratio(sp.p50, ff.p50),
                             "<= 1.25x fair " + verdict(sp.p50 <= 1.25 * ff.p50)});
        const Spread en = spread(english);
        // English may cost at most a tenth more than French: with French at 50 ms, the limit is 55
        // ms.
        startRows.push_back({platform + ": the same in English (--lang en)", ms(en.p50), ms(en.min),
                             ms(en.max), ratio(en.p50, fs.p50), ratio(en.p50, ff.p50),
                             "<= 1.1x French " + verdict(en.p50 <= 1.1 * sp.p50)});
        // The tick to the menu is held to three bare floors: a floor of 20 ms allows 60 ms.
        startRows.push_back({platform + ": tick to Menu painted", ms(tk.p50), ms(tk.min),
                             ms(tk.max), ratio(tk.p50, fs.p50), ratio(tk.p50, ff.p50),
                             "<= 3x bare " + verdict(tk.p50 <= 3 * fs.p50)});
        const Spread fr = spread(floorRss), pr = spread(programRss);
        floorPeak[platform] = fr.p50;
        memoryRows.push_back({platform + ": floor, peak RSS (MiB)", ms(fr.p50), "1.00x", ""});
        // The program up to the menu may take at most twice the floor's peak memory.
        memoryRows.push_back({platform + ": program up to the menu, peak RSS (MiB)", ms(pr.p50),
                              ratio(pr.p50, fr.p50), "<= 2x " + verdict(pr.p50 <= 2 * fr.p50)});

        // Each platform is measured at device pixel ratios 1 and 2, through QT_SCALE_FACTOR in
        // run.
        for (int dpr : ratios) {
            const Key key{platform, dpr};
            QTextStream(stderr) << "cold latency on " << platform << " at ratio " << dpr << " ("
                                << coldProcesses << " processes)...\n";
            for (int i = 0; i < coldProcesses; ++i) {
                // A cold record is {cold, platform, label, ms}. Each process adds one sample per
                // action to colds[key][label].
                const Records c = run(QStringLiteral("bench_program"), {"cold"}, platform, dpr);
                collect(c);
                for (const QStringList& r : c)
                    if (r.value(0) == QLatin1String("cold"))
                        colds[key][r.value(2)].push_back(r.value(3).toDouble());
            }
            QTextStream(stderr) << "warm latency on " << platform << " at ratio " << dpr << "...\n";
            // A floor click record is {latency, floor, label, n, p50, p99, max}, so fields 4 and 5
            // are its p50 and p99.
            const Records fc =
                run(QStringLiteral("bench_floor"), {"click", repetitions}, platform, dpr);
            collect(fc);
            for (const QStringList& r : fc)
                if (r.value(0) == QLatin1String("latency"))
                    floorClick[key] = {r.value(4).toDouble(), r.value(5).toDouble()};
            // The warm records are kept whole: the tables below read both their latency and their
            // ending records.
            latencies[key] =
                run(QStringLiteral("bench_program"), {"latency", repetitions}, platform, dpr);
            collect(latencies[key]);
        }
    }

    QTextStream(stderr) << "paint...\n";
    // Paint and memory run once, offscreen, at ratio 1. The paint mode renders at ratios 1 and 2
    // by itself.
    const Records paint = run(QStringLiteral("bench_program"), {"paint", repetitions}, "offscreen");
    collect(paint);
    QTextStream(stderr) << "memory...\n";
    const Records memory = run(QStringLiteral("bench_program"), {"memory", cycles}, "offscreen");
    collect(memory);
    QTextStream(stderr) << "booklet...\n";
    QString bookletNote;
    // A booklet count of 0 skips the writing, and its row then says "not measured".
    const std::vector<double> bookletTimes =
        booklets > 0 ? booklet(booklets, bookletNote) : std::vector<double>{};

    table(QStringLiteral("Start-up (ms over %1 runs of each process)").arg(startups),
          {"measure", "p50", "min", "max", "ratio to bare floor", "ratio to fair floor", "goal"},
          startRows);

    std::vector<QStringList> summaryRows;
    for (const QString& platform : platforms)
        for (int dpr : ratios) {
            const Key key{platform, dpr};
            std::vector<QStringList> rows;
            // If the floor click gave no record, operator[] yields {0, 0}: the floor row shows
            // 0.00 and every ratio "-".
            const auto [floor50, floor99] = floorClick[key];
            rows.push_back({"floor: click shows a bare dialog", "-", "-", "-", "-", ms(floor50),
                            ms(floor99), "-", ""});
            // Every action the walk discovered, cold or warm.
            std::map<QString, QStringList> warm;
            // A warm record is {latency, platform, label, n, p50, p99, max}, keyed here by its
            // label.
            for (const QStringList& r : latencies[key])
                if (r.value(0) == QLatin1String("latency"))
                    warm[r.value(2)] = r;
            // Labels from the warm and the cold runs are merged, de-duplicated and sorted, so each
            // action gets one row in alphabetical order.
            QStringList labels;
            for (const auto& [label, _] : warm)
                labels << label;
            for (const auto& [label, _] : colds[key])
                labels << label;
            labels.removeDuplicates();
            labels.sort();
            // The worst values start at 0, so with no figures at all the summary shows 0.00, an
            // empty action and "met".
            double worstCold = 0, worstWarm = 0;
            QString worstColdLabel, worstWarmLabel;
            for (const QString& label : labels) {
                // For an action that was only warm, operator[] gives an empty series and the cold
                // columns show "-".
                std::vector<double> c = colds[key][label];
                const double c50 = c.empty() ? NAN : percentile(c, 50);
                const double c99 = c.empty() ? NAN : percentile(c, 99);
                const double c100 = c.empty() ? NAN : percentile(c, 100);
                const QStringList w = warm[label];
                const double w50 = w.isEmpty() ? NAN : w.value(4).toDouble();
                const double w99 = w.isEmpty() ? NAN : w.value(5).toDouble();
                if (!std::isnan(c99) && c99 > worstCold) {
                    worstCold = c99;
                    worstColdLabel = label;
                }
                if (!std::isnan(w99) && w99 > worstWarm) {
                    worstWarm = w99;
                    worstWarmLabel = label;
                }
                // A row misses its goal when either p99 passes 16 ms. A side with no figure does
                // not count against it.
                const bool missed =
                    (!std::isnan(c99) && c99 > 16) || (!std::isnan(w99) && w99 > 16);
                rows.push_back({label, QString::number(c.size()), ms(c50), ms(c99),
                                w.isEmpty() ? QStringLiteral("0") : w.value(3), ms(w50), ms(w99),
                                ratio(w99, floor99),
                                missed ? QStringLiteral("MISSED") : QString()});
                Q_UNUSED(c100);
            }
            table(QStringLiteral("Click to painted on %1 at device pixel ratio %2 (ms; %3 actions "
                                 "discovered; cold: first run in each of %4 fresh processes; "
                                 "goal: cold and warm p99 <= 16 ms)")
                      .arg(platform)
                      .arg(dpr)
                      .arg(labels.size())
                      .arg(coldProcesses),
                  {"action", "cold n", "cold p50", "cold p99", "warm n", "warm p50", "warm p99",
                   "warm p99 / floor p99", "goal"},
                  rows);
            // Actions that end the program cannot be repeated, so they are listed by name instead.
            for (const QStringList& r : latencies[key])
                if (r.value(0) == QLatin1String("ending"))
                    out << "Not repeated (it ends the program): " << r.value(1) << '\n';
            // One summary row is written per platform and ratio, with its worst cold and warm
            // actions.
            summaryRows.push_back({QStringLiteral("%1, ratio %2").arg(platform).arg(dpr),
                                   QString::number(labels.size()), ms(worstCold), worstColdLabel,
                                   ms(worstWarm), worstWarmLabel,
                                   verdict(worstCold <= 16 && worstWarm <= 16)});
        }
    table(QStringLiteral("Click to painted, worst actions (ms; goal: cold and warm p99 <= 16 ms)"),
          {"platform", "actions", "worst cold p99", "action", "worst warm p99", "action", "goal"},
          summaryRows);

    {
        std::vector<double> b = bookletTimes;
        const Spread bs = spread(b);
        std::vector<QStringList> rows;
        // The goal is judged on the slowest writing, not the median: every writing must finish
        // within 2000 ms.
        rows.push_back(
            {"offscreen: whole booklet written (process start to end)", QString::number(b.size()),
             ms(bs.p50), ms(bs.max),
             b.empty() ? QStringLiteral("not measured") : "<= 2000 ms " + verdict(bs.max <= 2000),
             bookletNote});
        table(QStringLiteral("Booklet of the whole program (ms)"),
              {"measure", "n", "p50", "max", "goal", "note"}, rows);
    }

    std::vector<QStringList> paintRows;
    double heaviest2 = 0;
    QString heaviestLabel;
    // A paint record is {paint, window [caption], dpr, ops, n, p50, p99, max}. Only ratio-2 rows
    // compete for the heaviest.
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
    // The goal holds the heaviest ratio-2 p99 to 4 ms.
    table(QStringLiteral("Repaint of each window with its fullest page (ms over %1 repaints; "
                         "heaviest at ratio 2: %2 ms, %3; goal <= 4 ms: %4)")
              .arg(repetitions, ms(heaviest2), heaviestLabel, verdict(heaviest2 <= 4)),
          {"window [caption]", "dpr", "page ops", "p50", "p99", "max"}, paintRows);

    const double allShown = field(memory, "peak") / 1024;
    // The offscreen entry is always present, because offscreen is always among the platforms
    // measured above.
    const double floorRss = floorPeak["offscreen"];
    memoryRows.push_back({"offscreen: every window and page shown once, peak RSS (MiB)",
                          ms(allShown), ratio(allShown, floorRss),
                          "<= 2x " + verdict(allShown <= 2 * floorRss)});
    table(QStringLiteral("Peak memory (p50 of the runs)"),
          {"measure", "MiB", "ratio to floor", "goal"}, memoryRows);

    std::vector<QStringList> aliveRows;
    QStringList start, first, end;
    // An alive record is {alive, when, cycles, RSS KiB, top-levels, widgets, pages, page ops}. The
    // RSS is shown in MiB.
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
    // Drift is measured from the first round, after every window has been made once, not from the
    // start. For example, 51200 KiB then 51712 KiB gives 0.50 MiB, which is met. The counts from
    // field 4 on must match exactly.
    if (!first.isEmpty() && !end.isEmpty()) {
        const double drift = (end.value(3).toDouble() - first.value(3).toDouble()) / 1024;
        const bool same = end.mid(4) == first.mid(4);
        out << "RSS drift from the first round to the end: " << ms(drift)
            << " MiB (goal <= 1 MiB: " << verdict(drift <= 1) << "); widgets and page operations "
            << (same ? "unchanged (met)" : "CHANGED (MISSED)") << '\n';
    }
    // Each problem from every child is printed once, after all the tables.
    problems.removeDuplicates();
    for (const QString& p : problems)
        out << "problem: " << p << '\n';
    // The exit status is 0 even when goals are missed: the verdicts exist only in the printed
    // text.
    return 0;
}
