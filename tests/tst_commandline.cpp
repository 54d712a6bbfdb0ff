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

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the program with no display at all: it must choose its platform itself.
Run runProgram(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(VOLTERNA_PROGRAM), arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

}  // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void helpAndVersion();
    void booklet();
    void wrongCommandLine_data();
    void wrongCommandLine();
};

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
    QTest::addRow("no such folder")
        << QStringList{"--booklet", "condensateur", "--output", "TMP/absent/x.pdf"} << 1
        << "Impossible d'écrire le fichier « x.pdf »";
}

void TestCommandLine::wrongCommandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QTemporaryDir dir;
    arguments.replaceInStrings(QStringLiteral("TMP"), dir.path());
    const Run run = runProgram(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
    QVERIFY(QDir(dir.path()).isEmpty());
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
