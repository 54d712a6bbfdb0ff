// The HF transformer window through the real windows: its design, its animated principle in
// virtual time, the page on the interest of a high working frequency and its callers, the
// convention page, and the flyback design notes window.

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "shell/picture.h"
#include "shell/program.h"
#include "shell/twips.h"
#include "shell/window.h"
#include "support/driver.h"
#include "support/menucaptions.h"
#include "surface/page.h"
#include "topics/hftransformer/exhf.h"
#include "topics/hftransformer/flybacknotes.h"
#include "topics/hftransformer/hftexts.h"
#include "topics/hftransformer/transhf.h"

using namespace volterna;

namespace {

const QStringList transHFMenu{bar::transformateur, QStringLiteral("Pour alimentation à découpage")};
const QString transHF = QStringLiteral("TransHF");
const QString exHF = QStringLiteral("ExHF");

TransHF& openTransHF(Driver& driver) {
    driver.passSplash();
    const bool chosen = driver.chooseMenu(transHFMenu);
    Q_ASSERT(chosen);
    Q_UNUSED(chosen);
    return Program::instance().get<TransHF>();
}

QString failures(const Driver& driver) {
    return driver.failures().join(QStringLiteral("; "));
}

// What a modal Result looked like when it came up.
struct SeenPage {
    QString caption;
    QStringList lines;
    double firstLineY = -1;
    QStringList visiblePictures;
};

Driver::Answer recordPage(SeenPage& seen) {
    return Driver::inspect(
        [&seen](Window& w) {
            seen.caption = w.windowTitle();
            seen.lines = w.page().textLines();
            const std::vector<PrintedLine> printed = w.page().printedLines();
            if (!printed.empty())
                seen.firstLineY = printed.front().y;
            for (Picture* p : w.findChildren<Picture*>())
                if (p->isVisible())
                    seen.visiblePictures << p->objectName();
        },
        Driver::clickButton(QStringLiteral("Annuler")));
}

QStringList linesOf(const QString& text) {
    return text.split(QStringLiteral("\r\n"));
}

QWidget* focusOf(Window& w) {
    return w.focusWidget();
}

}  // namespace

class TestTransHF : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void windowDesign_data();
    void windowDesign();
    void interestPage_data();
    void interestPage();
    void exampleOpensTheNotesWindow();
    void exampleAgainShowsTheSameFromTheTop();
};

void TestTransHF::cleanup() {
    for (QWidget* w : Driver::liveTopLevels())
        QVERIFY2(!qobject_cast<Window*>(w), qPrintable(w->objectName()));
}

void TestTransHF::windowDesign_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<bool>("visible");
    auto row = [](const QString& window, const char* name, QRect rect, const char* caption,
                  const char* tooltip, bool visible) {
        QTest::addRow("%s %s", qPrintable(window), name)
            << window << QString::fromUtf8(name) << rect << QString::fromUtf8(caption)
            << QString::fromUtf8(tooltip) << visible;
    };
    row(transHF, "ImageImprimer", twipsRect(2280, 5040, 480, 480), "", "Imprimer", false);
    row(transHF, "BPConvention", twipsRect(3000, 5040, 1095, 495), "Convention",
        "Convention utilisée pour les transformateurs", true);
    row(transHF, "BPIntérêt", twipsRect(4320, 5040, 1095, 495), "Intérêt", "Intérêt du découpage",
        true);
    row(transHF, "BPExemple", twipsRect(5640, 5040, 1095, 495), "Exemple",
        "Alimentation de type Flyback", true);
    row(transHF, "Annuler", twipsRect(7680, 5040, 1095, 495), "Retourner",
        "Retour au menu principal", true);
    row(exHF, "Texte", twipsRect(120, 1920, 7095, 3525), "", "", true);
    row(exHF, "Figure1", twipsRect(4080, 240, 1230, 1200), "",
        "Circuit magnétique avec entrefer d'épaisseur e", true);
    row(exHF, "Figure2", twipsRect(5760, 360, 1500, 900), "", "Utilisation de fil divisé", true);
    row(exHF, "Figure3", twipsRect(7680, 480, 975, 975), "", "Effet de peau", true);
    row(exHF, "ImageImprimer", twipsRect(8040, 4320, 480, 480), "", "Imprimer", false);
    row(exHF, "Annuler", twipsRect(7440, 5040, 1095, 495), "Retourner", "Retour au menu principal",
        true);
}

void TestTransHF::windowDesign() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(QString, caption);
    QFETCH(QString, tooltip);
    QFETCH(bool, visible);
    Driver driver;
    TransHF& hf = openTransHF(driver);
    QCOMPARE(hf.clientSize(), twipsSize(8970, 5685));
    QVERIFY(driver.click(transHF, QStringLiteral("BPExemple")));
    QCOMPARE(driver.program().get<ExHF>().clientSize(), twipsSize(8805, 5580));
    QWidget* control = driver.control(window, name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), rect);
    QCOMPARE(control->toolTip(), tooltip);
    QCOMPARE(control->isVisible(), visible);
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->isDefault(), name == u"Annuler");
    }
    if (auto* picture = qobject_cast<Picture*>(control); picture && name != u"ImageImprimer")
        QCOMPARE(picture->resourcePath(), QStringLiteral(":/pictures/%1.svg").arg(name));
    if (auto* box = qobject_cast<QPlainTextEdit*>(control)) {
        QVERIFY(box->isReadOnly());
        QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    }
    QVERIFY(driver.click(exHF, QStringLiteral("Annuler")));
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
}

// The page comes up the same from "Intérêt" and from the public operation run while the HF
// window is hidden (as the switching supply window's "?" runs it).
void TestTransHF::interestPage_data() {
    QTest::addColumn<bool>("fromButton");
    QTest::addRow("Intérêt") << true;
    QTest::addRow("from another window") << false;
}

void TestTransHF::interestPage() {
    QFETCH(bool, fromButton);
    Driver driver;
    TransHF& hf = openTransHF(driver);
    SeenPage seen;
    driver.answer(recordPage(seen));
    if (fromButton) {
        hf.ui().BPExemple->setFocus();
        QVERIFY(driver.click(transHF, QStringLiteral("BPIntérêt")));
        QCOMPARE(focusOf(hf), hf.annuler());
        QVERIFY(hf.isVisible() && hf.isEnabled());
    } else {
        QVERIFY(driver.click(transHF, QStringLiteral("Annuler")));
        QVERIFY(driver.chooseMenu({bar::alimentation, QStringLiteral("Alimentation à découpage")}));
        hf.transfoHF();
        QVERIFY(!hf.isVisible());
        QVERIFY(driver.window(QStringLiteral("Decoup"))->isVisible());
    }
    QCOMPARE(seen.caption, QStringLiteral("Transformateurs pour alimentation à découpage"));
    QCOMPARE(seen.lines, linesOf(transfoHFText()));
    QCOMPARE(seen.firstLineY, 0.0);
    QVERIFY(seen.visiblePictures.isEmpty());
    QVERIFY(!driver.program().isLoaded(WindowId::Result));
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
}

void TestTransHF::exampleOpensTheNotesWindow() {
    Driver driver;
    TransHF& hf = openTransHF(driver);
    driver.advance(8000);
    const std::vector<PageOp> principle = hf.page().ops();
    hf.ui().BPConvention->setFocus();
    QVERIFY(driver.click(transHF, QStringLiteral("BPExemple")));

    ExHF& ex = driver.program().get<ExHF>();
    QVERIFY(ex.isVisible());
    QCOMPARE(ex.windowTitle(), QStringLiteral("Avant-projet d'une alimentation à découpage "
                                              "Flyback"));
    QVERIFY(!hf.isEnabled());
    QVERIFY(!driver.window(QStringLiteral("Menu"))->isEnabled());
    // While the notes are open the HF window takes no click.
    for (const char* button : {"BPIntérêt", "BPConvention", "BPExemple", "BPIndustrie", "Annuler"})
        QVERIFY2(!driver.click(transHF, QString::fromUtf8(button)), button);

    // The specification stands above the text box, left of the first figure.
    const QStringList block{
        QString(),
        QStringLiteral("          Cahier des charges:"),
        QStringLiteral("     - courant de crête au primaire  I = 1,5A ,"),
        QStringLiteral("     - inductance du primaire  L = 0,5mH ,"),
        QStringLiteral("     - induction maximale  B = 100mT ,"),
        QStringLiteral("     - fréquence de découpage  f = 1/T =50KHz ,"),
        QStringLiteral("     - courant continu de sortie  Is = 1A  sous  12V ,"),
        QStringLiteral("     - rapport cyclique maximal  a = 0,15 ,"),
        QStringLiteral("     - rapport du nombre de spires:  n1/n2 = 3 .")};
    QCOMPARE(ex.page().textLines(), block);
    const QRect box = ex.ui().Texte->geometry();
    const QRect figure1 = ex.ui().Figure1->geometry();
    const double lineHeight = ex.page().printedLines().at(1).y - ex.page().printedLines().at(0).y;
    for (const PageOp& op : ex.page().ops()) {
        QCOMPARE(op.kind, PageOp::Kind::Text);
        QVERIFY2(op.p1.y() + lineHeight <= box.top(), qPrintable(op.text));
        QVERIFY2(op.p1.x() + op.textWidth <= figure1.left(), qPrintable(op.text));
    }

    // The notes, exact, from their first line; a tab stays a tab.
    QPlainTextEdit* texte = ex.ui().Texte;
    QString notes = flybackNotesText();
    notes.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QCOMPARE(texte->toPlainText(), notes);
    QCOMPARE(texte->verticalScrollBar()->value(), 0);
    QCOMPARE(texte->cursorForPosition(QPoint(0, 0)).blockNumber(), 0);
    QVERIFY(texte->verticalScrollBar()->maximum() > 0);

    // "Retourner" gives back a usable HF window with its page as it was.
    QVERIFY(driver.click(exHF, QStringLiteral("Annuler")));
    QVERIFY(!ex.isVisible());
    QVERIFY(hf.isVisible() && hf.isEnabled());
    QVERIFY(!driver.window(QStringLiteral("Menu"))->isEnabled());
    QCOMPARE(hf.page().ops().size(), principle.size());
    // Enter there means "Retourner" again.
    driver.key(transHF, Qt::Key_Return);
    QVERIFY(!hf.isVisible());
    QVERIFY(driver.window(QStringLiteral("Menu"))->isEnabled());
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
}

void TestTransHF::exampleAgainShowsTheSameFromTheTop() {
    Driver driver;
    openTransHF(driver);
    QVERIFY(driver.click(transHF, QStringLiteral("BPExemple")));
    ExHF& ex = driver.program().get<ExHF>();
    QPlainTextEdit* texte = ex.ui().Texte;
    const QStringList page = ex.page().textLines();
    const QString notes = texte->toPlainText();

    // Scrolled down, with the caret at the end, then left and opened again.
    texte->moveCursor(QTextCursor::End);
    texte->verticalScrollBar()->setValue(texte->verticalScrollBar()->maximum());
    QVERIFY(texte->cursorForPosition(QPoint(0, 0)).blockNumber() > 0);
    QVERIFY(driver.click(exHF, QStringLiteral("Annuler")));
    QVERIFY(driver.click(transHF, QStringLiteral("BPExemple")));

    QVERIFY(ex.isVisible());
    QCOMPARE(ex.page().textLines(), page);
    QCOMPARE(texte->toPlainText(), notes);
    QCOMPARE(texte->verticalScrollBar()->value(), 0);
    QCOMPARE(texte->cursorForPosition(QPoint(0, 0)).blockNumber(), 0);
    QCOMPARE(texte->textCursor().position(), 0);
    QVERIFY(driver.click(exHF, QStringLiteral("Annuler")));
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
}

QTEST_MAIN(TestTransHF)
#include "tst_transhf.moc"
