// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line, run as a teacher runs it on a machine without a display: the help lists the
// topics, the version, a booklet written as PDF, and a clear message with a non-zero exit code
// for a wrong command line or a file that cannot be written.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Result of one program run. When the run times out or crashes, runProgram returns this default,
// so exitCode stays -1 and both texts stay empty, and any comparison of the exit code with 0, 1 or
// 2 then fails.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the program with no display at all: it must choose its platform itself. `lang`, when
// given, is the locale the program finds in its environment.
Run runProgram(const QStringList& arguments, const QString& lang = {}) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM inherited from the test's environment, a
    // run that succeeds here shows the program picks a platform that needs no display by itself.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    if (!lang.isEmpty()) {
        // LANGUAGE, LC_ALL and LC_MESSAGES take precedence over LANG in the usual locale lookup,
        // so they are removed first; otherwise an inherited one could override the locale given in
        // `lang`.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("LANG"), lang);
    }
    process.setProcessEnvironment(env);
    // The program path comes from the VOLTERNA_PROGRAM macro, pasted into a string literal.
    process.start(QStringLiteral(VOLTERNA_PROGRAM), arguments);
    // Waits up to 120 s. A hang or an abnormal exit gives the default Run, whose exit code of -1
    // fails every row.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    // Both streams are decoded with the local 8-bit encoding of the test process.
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

}  // namespace

// Each slot starts the program afresh in a child process and checks only what it prints, its exit
// code and the files it leaves, so the slots share no state.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void helpAndVersion();
    void booklet();
    void wrongCommandLine_data();
    void wrongCommandLine();
    void inEnglish_data();
    void inEnglish();
};

// --help must exit with 0 and name each option, each topic name and the French heading of the
// topic list. The version line is compared whole, after trimming its trailing newline.
void TestCommandLine::helpAndVersion() {
    const Run help = runProgram({QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    for (const char* word : {"--booklet", "--output", "--version", "condensateur", "filtre-lc",
                             "transformateur-hf", "dissipateur", "all", "Sujets du livret"})
        QVERIFY2(help.out.contains(QString::fromUtf8(word)), word);
    const Run version = runProgram({QStringLiteral("--version")});
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.out.trimmed(), QStringLiteral("Volterna 2.0"));
}

// Writes one topic's booklet into a temporary folder. The file must start with the PDF header and
// contain an /Outlines entry, and the program's standard output must name the topic's title.
void TestCommandLine::booklet() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("condensateur.pdf"));
    const Run run = runProgram({QStringLiteral("--booklet"), QStringLiteral("condensateur"),
                                QStringLiteral("--output"), path});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    QVERIFY(pdf.startsWith("%PDF"));
    QVERIFY(pdf.contains("/Outlines"));
    QVERIFY(run.out.contains(QStringLiteral("Condensateur de filtrage")));
}

// Rows give the arguments, the expected exit code and a piece of the error text. Usage errors
// expect 2; a file that cannot be written expects 1. "TMP" stands in each argument for the fresh
// temporary folder of the run.
void TestCommandLine::wrongCommandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::addRow("unknown topic") << QStringList{"--booklet", "bobine", "--output", "TMP/x.pdf"}
                                   << 2 << "Sujet inconnu : « bobine »";
    QTest::addRow("no output") << QStringList{"--booklet", "condensateur"} << 2
                               << "--output FICHIER.pdf";
    QTest::addRow("output alone") << QStringList{"--output", "TMP/x.pdf"} << 2 << "--booklet";
    QTest::addRow("not a PDF") << QStringList{"--booklet", "all", "--output", "TMP/x.svg"} << 2
                               << "doit finir par .pdf";
    QTest::addRow("unknown option") << QStringList{"--imprimer"} << 2 << "Option inconnue";
    QTest::addRow("stray argument") << QStringList{"condensateur"} << 2 << "Argument inattendu";
    // The "absent" subfolder is never created, so the write fails and exit code 1 is expected
    // instead of 2.
    QTest::addRow("no such folder")
        << QStringList{"--booklet", "condensateur", "--output", "TMP/absent/x.pdf"} << 1
        << "Impossible d'écrire le fichier « x.pdf »";
}

// Beyond the message on standard error, a failed run must print nothing on standard output and
// must leave the temporary folder empty, so no partial or stray file may be written.
void TestCommandLine::wrongCommandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QTemporaryDir dir;
    // replaceInStrings replaces "TMP" inside every argument, so "TMP/x.pdf" becomes a path in this
    // run's own folder.
    arguments.replaceInStrings(QStringLiteral("TMP"), dir.path());
    const Run run = runProgram(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
    QVERIFY(QDir(dir.path()).isEmpty());
}

// The English program says everything in English; the topics keep the names the command line
// knows them by.
void TestCommandLine::inEnglish_data() {
    // An empty `lang` keeps the inherited locale variables, so English must then come from --lang,
    // written either as "--lang en" or as "--lang=en".
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("said");
    // Shared by two rows, so the same English help is expected whether English is asked for with
    // --lang or found in the locale.
    const QStringList help{"Usage: volterna [options]", "Booklet topics:",  "--booklet TOPIC",
                           "-o, --output FILE.pdf",     "Shows this help.", "condensateur",
                           "Smoothing capacitor",       "filtre-lc",        "L - C filter",
                           "transformateur-hf",         "Complete course",  "Exit status:"};
    QTest::addRow("help, --lang") << QStringList{"--help", "--lang", "en"} << QString() << 0
                                  << help;
    QTest::addRow("help, locale") << QStringList{"--help"} << "en_GB.UTF-8" << 0 << help;
    QTest::addRow("unknown topic")
        << QStringList{"--lang=en", "--booklet", "bobine", "--output", "TMP/x.pdf"} << QString()
        << 2
        << QStringList{"volterna: Unknown topic: \"bobine\". The topics: generalites,",
                       "See volterna --help."};
    QTest::addRow("no output") << QStringList{"--booklet", "condensateur"} << "en_US.UTF-8" << 2
                               << QStringList{"The file to write is missing: --output FILE.pdf."};
    QTest::addRow("not a PDF") << QStringList{"--booklet", "all", "--output", "TMP/x.svg"}
                               << "en_GB.UTF-8" << 2 << QStringList{"must end in .pdf"};
    QTest::addRow("unknown option") << QStringList{"--lang", "en", "--imprimer"} << QString() << 2
                                    << QStringList{"Unknown option: imprimer."};
    QTest::addRow("booklet") << QStringList{"--booklet", "condensateur", "--output", "TMP/c.pdf"}
                             << "en_GB.UTF-8" << 0
                             << QStringList{"Booklet \"Smoothing capacitor\" written to"};
}

// Each expected phrase is searched for in both streams together, so a row need not say which
// stream carries it.
void TestCommandLine::inEnglish() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, lang);
    QFETCH(int, exitCode);
    QFETCH(QStringList, said);
    QTemporaryDir dir;
    arguments.replaceInStrings(QStringLiteral("TMP"), dir.path());
    const Run run = runProgram(arguments, lang);
    QCOMPARE(run.exitCode, exitCode);
    const QString text = run.out + run.err;
    for (const QString& words : said)
        QVERIFY2(text.contains(words), qPrintable(text));
    // Nothing French is left around what the student typed.
    for (const char* french : {"Sujet", "livret", "fichier", "Utilisation", "Affiche", "Voir",
                               "Livret", "Cours complet", " : "})
        QVERIFY2(!text.contains(QString::fromUtf8(french)), qPrintable(text));
}

// QTEST_GUILESS_MAIN gives the test a core application only; every window-less check happens in
// the child process.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
