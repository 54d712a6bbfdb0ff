// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// The prompt texts of every calculator break their lines where their runs of spaces say, in the
// value prompt's word-wrapping box: a long run of spaces carries the next word to a new line,
// and no word is carried otherwise.

#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include "shell/program.h"
#include "shell/valeur.h"
#include "support/driver.h"
#include "topics/filter/condocalc.h"
#include "topics/filter/lccalc.h"
#include "topics/heatsink/dissipcalc.h"
#include "topics/transformer/transfocalc.h"

using namespace volterna;

namespace {

// Where the shown lines start, as indexes into the text (a single block).
QList<int> lineStarts(QTextEdit& box) {
    QList<int> starts;
    QTextLayout* layout = box.document()->begin().layout();
    for (int i = 0; i < layout->lineCount(); ++i)
        starts << layout->lineAt(i).textStart();
    return starts;
}

// Where the words after a run of eight spaces or more start: each must begin a line (shorter
// runs only space words apart).
QList<int> breaksMeant(const QString& text) {
    QList<int> starts{0};
    const QRegularExpression run(QStringLiteral(" {8,}"));
    for (auto it = run.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedEnd() < text.size())
            starts << int(m.capturedEnd());
    }
    return starts;
}

}  // namespace

class TestPromptWrap : public QObject {
    Q_OBJECT

private slots:
    void breaksAtRunsOfSpaces_data();
    void breaksAtRunsOfSpaces();
};

void TestPromptWrap::breaksAtRunsOfSpaces_data() {
    QTest::addColumn<QString>("text");
    QTest::addRow("condo Vr(max)") << vrMaxPromptText();
    QTest::addRow("condo Vr(min)") << vrMinPromptText(vrMinBounds(12));
    QTest::addRow("condo iR(moy)") << irMoyPromptText();
    QTest::addRow("L-C V(crête)") << vCretePromptText();
    QTest::addRow("L-C f") << frequencyPromptText();
    QTest::addRow("L-C iR(moy)") << irMoyMinPromptText();
    QTest::addRow("L-C dVr") << ripplePromptText();
    QTest::addRow("transformer P") << powerPromptText();
    QTest::addRow("transformer V2") << secondaryVoltagePromptText();
    QTest::addRow("transformer B") << inductionPromptText();
    QTest::addRow("transformer d") << currentDensityPromptText();
    int n = 0;
    for (const DissipPrompt& p : dissipPrompts())
        QTest::addRow("heat sink %d", ++n) << p.text;
}

void TestPromptWrap::breaksAtRunsOfSpaces() {
    QFETCH(QString, text);
    Driver driver;
    auto& valeur = driver.program().get<Valeur>();
    auto* box = valeur.findChild<QTextEdit*>(QStringLiteral("Texte"));
    box->setPlainText(text);
    valeur.show();
    QCoreApplication::processEvents();
    const QList<int> shown = lineStarts(*box);
    for (int start : breaksMeant(text))
        QVERIFY2(shown.contains(start),
                 qPrintable(QStringLiteral("no line starts at \"%1\"").arg(text.mid(start, 12))));
    // Nothing is cut off: the box shows every line.
    const QTextLayout* layout = box->document()->begin().layout();
    QVERIFY(layout->lineAt(layout->lineCount() - 1).rect().bottom() <= box->viewport()->height());
    valeur.hide();
}

QTEST_MAIN(TestPromptWrap)
#include "tst_promptwrap.moc"
