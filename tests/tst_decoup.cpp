// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// The switching supply window and its converter window through the real windows: the design,
// the structure page beside its diagrams, the convention and HF transformer pages on the results
// window, and each converter's page with its oscillograms and its choice of components.

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QXmlStreamReader>
#include <algorithm>

#include "shell/picture.h"
#include "shell/program.h"
#include "shell/twips.h"
#include "shell/window.h"
#include "support/driver.h"
#include "support/menucaptions.h"
#include "support/recorder.h"
#include "support/windowdesign.h"
#include "surface/page.h"
#include "surface/pagefont.h"
#include "topics/switching/decoup.h"
#include "topics/switching/fly.h"
#include "topics/switching/switchingtexts.h"

using namespace volterna;

// Registering Converter and std::optional<Converter> lets the data columns of converterPage and
// choiceTextBreaksAtItsRunsOfSpaces hold them.
Q_DECLARE_METATYPE(Converter)
Q_DECLARE_METATYPE(std::optional<Converter>)

namespace {

// The captions chosen in turn on the main menu to open Decoup; reopeningShowsThePageOnce chooses
// them again.
const QStringList decoupMenu{bar::alimentation, QStringLiteral("Alimentation à découpage")};

Decoup& openDecoup(Driver& driver) {
    return driver.openFromMenu<Decoup>(decoupMenu);
}

// Takes a copy and sorts it, so an expected picture list can be written in any order; the
// schematic name changes with each row.
QStringList sorted(QStringList names) {
    names.sort();
    return names;
}

// Gives the object name of Decoup's button for a converter, which is what driver.click expects. A
// value outside the three cases gives an empty name.
const char* buttonOf(Converter c) {
    switch (c) {
    case Converter::FlyComplete: return "BPFlyComplete";
    case Converter::FlyIncomplete: return "BPFlyIncomplete";
    case Converter::Forward: return "BPForward";
    }
    return "";
}

// The blocks of a structure diagram (its dark grey rectangles), left to right, in pixels of the
// page on which the picture stands at `origin`.
std::vector<QRectF> blocksOf(const QString& picture, QPoint origin) {
    // Reads the diagram from the application's resources; if the file cannot be opened, no blocks
    // are returned.
    QFile file(QStringLiteral(":/pictures/%1.svg").arg(picture));
    std::vector<QRectF> blocks;
    if (!file.open(QIODevice::ReadOnly))
        return blocks;
    QXmlStreamReader svg(&file);
    while (!svg.atEnd()) {
        // Only start tags of rect elements are looked at; all other tokens and closing tags are
        // skipped.
        if (svg.readNext() != QXmlStreamReader::StartElement || svg.name() != u"rect")
            continue;
        const QXmlStreamAttributes a = svg.attributes();
        if (a.value(QLatin1String("fill")) != u"#3c3c3c")
            continue;
        // The x, y, width and height attributes are used as they stand, shifted by where the
        // picture sits on the page.
        blocks.emplace_back(a.value(QLatin1String("x")).toDouble() + origin.x(),
                            a.value(QLatin1String("y")).toDouble() + origin.y(),
                            a.value(QLatin1String("width")).toDouble(),
                            a.value(QLatin1String("height")).toDouble());
    }
    // Sorting by left edge lets the ith block be matched with the ith word of the label line.
    std::sort(blocks.begin(), blocks.end(),
              [](const QRectF& l, const QRectF& r) { return l.left() < r.left(); });
    return blocks;
}

// The words of a printed run and the x of the middle of each, in pixels.
std::vector<std::pair<QString, double>> wordCentres(const PageOp& run) {
    // Words are measured with the page font, so the centres match the x positions at which the
    // page prints the run.
    const QFontMetricsF metrics(pageFont());
    std::vector<std::pair<QString, double>> words;
    qsizetype at = 0;
    for (const QString& word : run.text.split(u' ', Qt::SkipEmptyParts)) {
        // The search starts after the previous word, so a repeated word is found at its own place
        // and not at its first occurrence.
        at = run.text.indexOf(word, at);
        // The word's centre is the run's left x, plus the width of all text before the word,
        // including spaces, plus half the word's width. For example, a word starting after 40 px
        // of text in a run at x = 100, with a width of 30 px, is centred at 155.
        words.emplace_back(word, run.p1.x() + metrics.horizontalAdvance(run.text.left(at)) +
                                     metrics.horizontalAdvance(word) / 2);
        at += word.size();
    }
    return words;
}

}  // namespace

class TestDecoup : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void windowDesign_data();
    void windowDesign();
    void structurePageBesideItsDiagrams();
    void reopeningShowsThePageOnce();
    void conventionPage();
    void transformerPage();
    void converterPage_data();
    void converterPage();
    void choiceTextBreaksAtItsRunsOfSpaces_data();
    void choiceTextBreaksAtItsRunsOfSpaces();
};

// Runs after each test function and each data row, and checks that the driver left no window open.
void TestDecoup::cleanup() {
    Driver::verifyNoWindowLeft();
}

// Each row: a control of Decoup (once opened) or of Fly (as designed), where it stands, its
// caption and tooltip, and whether it is visible.
void TestDecoup::windowDesign_data() {
    addDesignColumn();
    addDesignRow("Decoup", {"ImageStruct1", twipsRect(960, 960, 7080, 885), "",
                            "Structure avec transformateur en tête"});
    addDesignRow("Decoup", {"ImageStruct2", twipsRect(960, 2880, 7410, 885), "",
                            "Structure avec transformateur intermédiaire"});
    addDesignRow("Decoup", {"BPTransfoHF", twipsRect(4560, 3120, 375, 255), "?",
                            "Transformateur pour alimentation à découpage"});
    addDesignRow("Decoup", {"BPConvention", twipsRect(1680, 5040, 1095, 495), "Convention",
                            "Convention utilisée pour les transformateurs"});
    addDesignRow("Decoup", {"BPForward", twipsRect(3000, 5040, 1095, 495), "Forward",
                            "Alimentation à découpage de type Forward"});
    addDesignRow("Decoup", {"BPFlyComplete", twipsRect(4320, 5040, 1095, 495), "Flyback...",
                            "Alimentation à découpage de type Flyback à démagnétisation complète"});
    addDesignRow("Decoup",
                 {"BPFlyIncomplete", twipsRect(5640, 5040, 1095, 495), "Flyback...",
                  "Alimentation à découpage de type Flyback à démagnétisation incomplète"});
    addDesignRow("Decoup", {"BPIndustrie", twipsRect(6960, 5040, 495, 495), "",
                            "Alimentation à découpage industrielle"});
    addDesignRow("Decoup", {"Annuler", twipsRect(7680, 5040, 1095, 495), "Retourner",
                            "Retour au menu principal"});
    addDesignRow("Decoup", {"ImageImprimer", twipsRect(960, 5040, 480, 480), "", "Imprimer"});
    addDesignRow("Fly", {"ImageCourbe", twipsRect(120, 120, 2835, 5460), "", "", false, ""});
    addDesignRow("Fly",
                 {"ImageOscillo", twipsRect(240, 240, 480, 480), "", "Oscillogrammes", false});
    addDesignRow("Fly", {"ImageCourbeFlyComplete", twipsRect(120, 120, 2835, 5460), "",
                         "Oscillogrammes", false});
    addDesignRow("Fly", {"ImageCourbeFlyIncomplete", twipsRect(120, 120, 2835, 5460), "",
                         "Oscillogrammes", false});
    addDesignRow("Fly", {"ImageCourbeForward", twipsRect(120, 120, 2835, 5460), "", "", false});
    addDesignRow("Fly",
                 {"ImageFly", twipsRect(5280, 120, 2790, 1545), "", "Schéma du montage", false});
    addDesignRow(
        "Fly", {"ImageForward", twipsRect(3840, 120, 4275, 1800), "", "Schéma du montage", false});
    addDesignRow("Fly", {"Frame1", twipsRect(3120, 2160, 5535, 2775), "", ""});
    addDesignRow("Fly", {"Text1", QRect(twipsRect(0, 120, 5415, 2535)), "", ""});
    addDesignRow("Fly",
                 {"BPChoix", twipsRect(3360, 2520, 495, 495), "", "Choix des composants", false});
    addDesignRow("Fly",
                 {"Annuler", twipsRect(7440, 5040, 1095, 495), "Retourner", "Page précédente"});
    addDesignRow("Fly", {"ImageImprimer", twipsRect(6720, 5040, 480, 480), "", "Imprimer"});
}

void TestDecoup::windowDesign() {
    const DesignedControl row = designedControl();
    Driver driver;
    Decoup& decoup = openDecoup(driver);
    // Fly is taken from the program without being opened; only Decoup goes through the menu.
    Window& w = row.window == u"Fly" ? static_cast<Window&>(driver.program().get<Fly>())
                                     : static_cast<Window&>(decoup);
    // Fly is hidden: what counts is whether the control itself is shown with its window.
    QWidget* control = checkDesignedControl(w, row, Visibility::WithItsWindow);
    if (control && row.name == u"Frame1")
        QVERIFY(!control->isEnabled());  // its text cannot be edited
}

void TestDecoup::structurePageBesideItsDiagrams() {
    Driver driver;
    Decoup& decoup = openDecoup(driver);
    QVERIFY(decoup.isVisible());
    QVERIFY(!driver.window(QStringLiteral("Menu"))->isEnabled());
    QCOMPARE(decoup.windowTitle(), decoupPageCaption());
    // The first 24 printed lines are the stored page text split at its CR LF breaks.
    QCOMPARE(decoup.page().textLines().mid(0, 24), decoupPageText().split(QStringLiteral("\r\n")));
    QCOMPARE(Driver::pagePictures(decoup), QStringList({"ImageStruct1", "ImageStruct2"}));
    QVERIFY(decoup.ui().BPIndustrie->isVisible());
    // The "?" lies on the second diagram.
    const QRect second = decoup.ui().ImageStruct2->geometry();
    // The "?" button is placed wholly inside the second diagram's rectangle.
    QVERIFY(second.contains(decoup.ui().BPTransfoHF->geometry()));

    // "réseau" stands left of each diagram, within its height; the block labels stand under
    // their blocks; nothing runs past the right edge.
    const std::vector<PrintedLine> lines = decoup.page().printedLines();
    // mainsLine and labelLine count printed lines from 1, so they are indexed with − 1.
    struct Diagram {
        QString picture;
        QRect rect;
        int mainsLine;
        int labelLine;
    };
    for (const Diagram& d : {Diagram{"ImageStruct1", decoup.ui().ImageStruct1->geometry(), 7, 11},
                             Diagram{"ImageStruct2", second, 17, 21}}) {
        const PrintedLine& mains = lines[d.mainsLine - 1];
        const PrintedLine& labels = lines[d.labelLine - 1];
        // The "réseau" line must start below the top of the diagram, and one full line advance
        // below that must still be above its bottom.
        QVERIFY(mains.y > d.rect.top() && mains.y + lineAdvance() < d.rect.bottom());
        QVERIFY(labels.y > d.rect.bottom());
        // The line just before the labels still starts above the diagram's bottom, so only the
        // label line is below the picture.
        QVERIFY(lines[d.labelLine - 2].y < d.rect.bottom());  // the line above is beside it
        // Every text run of the page is checked in each pass, not only those on the two lines.
        for (const PageOp& op : decoup.page().ops()) {
            if (op.kind != PageOp::Kind::Text)
                continue;
            // Runs on the mains line must end at or before the diagram's left edge.
            if (op.p1.y() == mains.y)
                QVERIFY2(op.p1.x() + op.textWidth <= d.rect.left(), qPrintable(op.text));
            if (op.p1.y() == labels.y) {
                // Each block of the diagram has its label centred under it, in order.
                const std::vector<QRectF> blocks = blocksOf(d.picture, d.rect.topLeft());
                const std::vector<std::pair<QString, double>> words = wordCentres(op);
                // The label line must hold exactly one word for each dark block of the diagram.
                QCOMPARE(words.size(), blocks.size());
                for (size_t i = 0; i < words.size(); ++i)
                    QVERIFY2(
                        blocks[i].left() < words[i].second && words[i].second < blocks[i].right(),
                        qPrintable(words[i].first));
            }
            // No run may extend past the width of Decoup's client area.
            QVERIFY2(op.p1.x() + op.textWidth <= decoup.clientSize().width(), qPrintable(op.text));
        }
    }
}

void TestDecoup::reopeningShowsThePageOnce() {
    Driver driver;
    Decoup& decoup = openDecoup(driver);
    // The printed lines and the number of drawing operations are kept, so that after reopening any
    // doubled drawing shows as a different count.
    const QStringList page = decoup.page().textLines();
    const size_t ops = decoup.page().ops().size();
    QVERIFY(driver.click(QStringLiteral("Decoup"), QStringLiteral("Annuler")));
    QVERIFY(!decoup.isVisible());
    QVERIFY(driver.window(QStringLiteral("Menu"))->isEnabled());
    // Leaving with "Retourner" clears the page's operations, hides the diagrams and the industrial
    // button, and enables the menu again.
    QVERIFY(decoup.page().ops().empty());
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             decoup.ui().ImageStruct1, decoup.ui().ImageStruct2, decoup.ui().BPIndustrie})
        QVERIFY2(!hidden->isVisibleTo(&decoup), qPrintable(hidden->objectName()));

    QVERIFY(driver.chooseMenu(decoupMenu));
    QCOMPARE(decoup.page().textLines(), page);
    // The same number of operations after reopening shows the page was drawn once and not added to
    // the old one.
    QCOMPARE(decoup.page().ops().size(), ops);
    QVERIFY(decoup.ui().BPIndustrie->isVisible());
    QCOMPARE(Driver::pagePictures(decoup), QStringList({"ImageStruct1", "ImageStruct2"}));
}

void TestDecoup::conventionPage() {
    Driver driver;
    Decoup& decoup = openDecoup(driver);
    QList<SeenWindow> seen;
    int figureBottom = 0;  // of the convention figure
    // This is set before the click that brings up the convention window. It records that window in
    // seen, keeps the bottom of its ImageConvention, then presses Enter.
    driver.answer(record(
        seen, windowKey,
        Driver::inspect(
            [&figureBottom](Window& w) {
                figureBottom =
                    w.findChild<QWidget*>(QStringLiteral("ImageConvention"))->geometry().bottom();
            },
            Driver::enter())));
    // The focus starts on another button so that the later check shows the handler moved it to
    // "Retourner".
    decoup.ui().BPForward->setFocus();
    QVERIFY(driver.click(QStringLiteral("Decoup"), QStringLiteral("BPConvention")));
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].caption, QStringLiteral("Convention utilisée pour les transformateurs"));
    QCOMPARE(seen[0].pictures, QStringList{"ImageConvention"});
    const QStringList expected = decoupConventionText().split(QStringLiteral("\r\n"));
    // Only the first lines are compared, as many as the stored text has.
    QCOMPARE(texts(seen[0].lines).mid(0, expected.size()), expected);
    // The text starts at 150 pixels, below the figure.
    QCOMPARE(seen[0].lines.front().y, 150.0);
    QVERIFY(seen[0].lines.front().y > figureBottom);
    // The convention page does not load the results window.
    QVERIFY(!driver.program().isLoaded(WindowId::Result));
    QCOMPARE(decoup.focusWidget(), decoup.annuler());

    // Enter afterwards goes back to the menu.
    driver.key(QStringLiteral("Decoup"), Qt::Key_Return);
    QVERIFY(!decoup.isVisible());
    QVERIFY(driver.window(QStringLiteral("Menu"))->isEnabled());
}

void TestDecoup::transformerPage() {
    Driver driver;
    Decoup& decoup = openDecoup(driver);
    QList<SeenWindow> seen;
    driver.answer(record(seen, windowKey, Driver::enter()));
    decoup.ui().BPConvention->setFocus();
    // The click must show the transformer window and leave it closed once answered, with Decoup
    // still visible and enabled.
    QVERIFY(driver.click(QStringLiteral("Decoup"), QStringLiteral("BPTransfoHF")));
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].caption, QStringLiteral("Transformateurs pour alimentation à découpage"));
    QCOMPARE(decoup.focusWidget(), decoup.annuler());
    QVERIFY(decoup.isVisible() && decoup.isEnabled());
    QVERIFY(!driver.window(QStringLiteral("TransHF"))->isVisible());
}

// Each row: the converter opened, and the converter whose page was used and left before it.
void TestDecoup::converterPage_data() {
    QTest::addColumn<Converter>("converter");
    QTest::addColumn<QString>("schematic");
    QTest::addColumn<QString>("oscillograms");
    QTest::addColumn<std::optional<Converter>>("before");
    QTest::addRow("flyback, complete") << Converter::FlyComplete << "ImageFly"
                                       << "ImageCourbeFlyComplete" << std::optional<Converter>();
    QTest::addRow("flyback, incomplete")
        << Converter::FlyIncomplete << "ImageFly"
        << "ImageCourbeFlyIncomplete" << std::optional<Converter>();
    QTest::addRow("forward") << Converter::Forward << "ImageForward"
                             << "ImageCourbeForward" << std::optional<Converter>();
    QTest::addRow("forward after flyback")
        << Converter::Forward << "ImageForward"
        << "ImageCourbeForward" << std::optional<Converter>(Converter::FlyIncomplete);
    QTest::addRow("flyback after forward")
        << Converter::FlyComplete << "ImageFly"
        << "ImageCourbeFlyComplete" << std::optional<Converter>(Converter::Forward);
    QTest::addRow("incomplete after complete")
        << Converter::FlyIncomplete << "ImageFly"
        << "ImageCourbeFlyIncomplete" << std::optional<Converter>(Converter::FlyComplete);
}

void TestDecoup::converterPage() {
    QFETCH(Converter, converter);
    QFETCH(QString, schematic);
    QFETCH(QString, oscillograms);
    QFETCH(std::optional<Converter>, before);
    Driver driver;
    Decoup& decoup = openDecoup(driver);
    Fly& fly = driver.program().get<Fly>();
    Window* menu = driver.window(QStringLiteral("Menu"));
    // This uses a page fully: it shows the oscillograms, shows the choice of components, then
    // leaves with "Retourner".
    if (before) {  // a page fully used and left
        QVERIFY(driver.click(QStringLiteral("Decoup"), buttonOf(*before)));
        QVERIFY(driver.click(QStringLiteral("Fly"), QStringLiteral("ImageOscillo")));
        QVERIFY(driver.click(QStringLiteral("Fly"), QStringLiteral("BPChoix")));
        QVERIFY(driver.click(QStringLiteral("Fly"), QStringLiteral("Annuler")));
    }

    decoup.ui().BPConvention->setFocus();
    QVERIFY(driver.click(QStringLiteral("Decoup"), buttonOf(converter)));
    QVERIFY(fly.isVisible());
    // While Fly is open, Decoup stays visible but disabled, and the menu stays disabled.
    QVERIFY(!decoup.isEnabled() && decoup.isVisible());
    QVERIFY(!menu->isEnabled());
    QCOMPARE(fly.windowTitle(), converterCaption(converter));
    // On opening, the page shows ImageCourbe and ImageOscillo beside the schematic.
    QCOMPARE(Driver::pagePictures(fly), sorted({"ImageCourbe", "ImageOscillo", schematic}));
    QVERIFY(fly.ui().BPChoix->isVisible());
    QVERIFY(fly.ui().Text1->toPlainText().isEmpty());
    QVERIFY(fly.ui().Frame1->isVisible());
    // The button lies over the empty text box.
    const QRect choix = fly.ui().BPChoix->geometry();
    // Text1 sits inside Frame1, so its rectangle is mapped to Fly's coordinates before the
    // button's geometry is tested against it.
    QVERIFY(
        QRect(fly.ui().Text1->mapTo(&fly, QPoint(0, 0)), fly.ui().Text1->size()).contains(choix));
    // The button must be the topmost widget at its centre, not covered by the text box or its
    // frame.
    QCOMPARE(fly.childAt(choix.center()), fly.ui().BPChoix);

    // The window opens with the focus on its default button, and its handlers leave the focus
    // where it is.
    QCOMPARE(fly.focusWidget(), fly.ui().Annuler);
    QVERIFY(driver.click(QStringLiteral("Fly"), QStringLiteral("ImageOscillo")));
    // Clicking ImageOscillo replaces ImageCourbe and ImageOscillo with this converter's
    // oscillograms.
    QCOMPARE(Driver::pagePictures(fly), sorted({oscillograms, schematic}));
    QCOMPARE(fly.focusWidget(), fly.ui().Annuler);
    QVERIFY(fly.ui().Text1->toPlainText().isEmpty());

    QVERIFY(driver.click(QStringLiteral("Fly"), QStringLiteral("BPChoix")));
    QVERIFY(!fly.ui().BPChoix->isVisible());
    // QTextEdit gives its plain text with line feeds only, so the stored CR LF breaks are changed
    // before comparing.
    QCOMPARE(fly.ui().Text1->toPlainText(),
             converterChoiceText(converter).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QCOMPARE(fly.focusWidget(), fly.ui().Annuler);
    QCOMPARE(Driver::pagePictures(fly), sorted({oscillograms, schematic}));
    QVERIFY(!decoup.isEnabled());

    // Enter: back to the switching supply window, the pictures hidden.
    driver.key(QStringLiteral("Fly"), Qt::Key_Return);
    QVERIFY(!fly.isVisible());
    QVERIFY(decoup.isEnabled() && decoup.isVisible());
    QVERIFY(!menu->isEnabled());
    // All five pictures are checked, not only this row's, so a picture left shown by an earlier
    // page would fail.
    for (const char* name : {"ImageFly", "ImageForward", "ImageCourbeFlyComplete",
                             "ImageCourbeFlyIncomplete", "ImageCourbeForward"})
        QVERIFY2(!fly.findChild<QWidget*>(name)->isVisibleTo(&fly), name);
    // The focus is back on "Retourner": Enter goes back to the menu.
    QCOMPARE(decoup.focusWidget(), decoup.annuler());
    driver.key(QStringLiteral("Decoup"), Qt::Key_Return);
    QVERIFY(!decoup.isVisible());
    QVERIFY(menu->isEnabled());
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
}

void TestDecoup::choiceTextBreaksAtItsRunsOfSpaces_data() {
    QTest::addColumn<Converter>("converter");
    // There is one row per converter, named by its caption.
    for (Converter c : allConverters)
        QTest::addRow("%s", qPrintable(converterCaption(c))) << c;
}

// The lines with a long run of spaces show their second half at the start of the next visual
// line of the text box, and every line of the text is seen whole.
void TestDecoup::choiceTextBreaksAtItsRunsOfSpaces() {
    QFETCH(Converter, converter);
    Driver driver;
    openDecoup(driver);
    Fly& fly = driver.program().get<Fly>();
    QVERIFY(driver.click(QStringLiteral("Decoup"), buttonOf(converter)));
    QVERIFY(driver.click(QStringLiteral("Fly"), QStringLiteral("BPChoix")));
    QTextEdit* box = fly.ui().Text1;
    QTextDocument* document = box->document();
    // The document is laid out at the viewport's width, so the checked line breaks are those seen
    // in the box.
    document->setTextWidth(box->viewport()->width());
    int runs = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        // Only blocks holding a run of 27 spaces are checked.
        const qsizetype run = text.indexOf(QString(27, u' '));
        if (run < 0)
            continue;
        ++runs;
        // Moves past the whole run of spaces to the first character of the second half, or to the
        // end of the text.
        qsizetype second = run;
        while (second < text.size() && text.at(second) == u' ')
            ++second;
        QTextLayout* layout = block.layout();
        bool startsALine = false;
        // One of the block's visual lines must start exactly at that character.
        for (int i = 0; i < layout->lineCount(); ++i)
            startsALine |= layout->lineAt(i).textStart() == second;
        QVERIFY2(startsALine, qPrintable(text));
    }
    // At least one run must be found, or the loop would check nothing.
    QVERIFY(runs > 0);
    const qreal height = document->documentLayout()->documentSize().height();
    // The whole document must fit within the viewport's height, so every line shows without
    // scrolling.
    QVERIFY2(height <= box->viewport()->height(), qPrintable(QString::number(height)));
}

QTEST_MAIN(TestDecoup)
#include "tst_decoup.moc"
