// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// Handing out on paper: printing through the printer (text and font kept, no image of the page),
// the page for paper with the whole text of the text boxes, Ctrl+C of every text a window shows,
// the course booklets with their titles and bookmarks, the folder the dialogs propose, and SVG
// text that another renderer draws where the program does. The files are read back with the
// system's own PDF and SVG tools (poppler-utils, librsvg2-bin).

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <climits>

#include "app/windows.h"
#include "shell/booklet.h"
#include "shell/pageprint.h"
#include "shell/papersheet.h"
#include "shell/pdfoutline.h"
#include "shell/program.h"
#include "shell/window.h"
#include "support/driver.h"
#include "support/menucaptions.h"
#include "surface/pagefont.h"
#include "topics/hftransformer/flybacknotes.h"
#include "topics/rectifier/rectifiers.h"

using namespace volterna;

Q_DECLARE_METATYPE(volterna::PrintForm)

namespace {

const QStringList condoMenu{bar::filtre, QStringLiteral("Condensateur de filtrage")};
const QStringList exhfPath{bar::transformateur, QStringLiteral("Pour alimentation à découpage")};

// Runs one of the system's tools and returns its standard output ("" when it failed).
QString tool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfText(const QString& path) {
    return tool(QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

// The fonts of a PDF as pdffonts lists them (the lines after its two header lines).
QStringList pdfFonts(const QString& path) {
    return tool(QStringLiteral("pdffonts"), {path}).split(u'\n', Qt::SkipEmptyParts).mid(2);
}

// The images of a PDF as pdfimages lists them.
QStringList pdfImages(const QString& path) {
    return tool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path})
        .split(u'\n', Qt::SkipEmptyParts)
        .mid(2);
}

int pdfPages(const QString& path) {
    const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return pages.match(tool(QStringLiteral("pdfinfo"), {path})).captured(1).toInt();
}

// The outline as a reader shows it: "page|title" per item, and "[" "]" around the children.
QStringList pdfOutline(const QString& path) {
    const QString xml =
        tool(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-stdout"),
                                           QStringLiteral("-i"), QStringLiteral("-q"), path});
    QStringList items;
    const QRegularExpression token(
        QStringLiteral("<outline>|</outline>|<item page=\"(\\d+)\">([^<]*)</item>"));
    auto matches = token.globalMatch(xml);
    bool first = true;
    while (matches.hasNext()) {
        const QRegularExpressionMatch m = matches.next();
        if (m.captured(0) == u"<outline>") {
            if (!first)
                items << QStringLiteral("[");
            first = false;
        } else if (m.captured(0) == u"</outline>") {
            items << QStringLiteral("]");
        } else {
            QString title = m.captured(2);
            title.replace(QLatin1String("&apos;"), QLatin1String("'"));
            title.replace(QLatin1String("&amp;"), QLatin1String("&"));
            items << m.captured(1) + u'|' + title;
        }
    }
    if (!items.isEmpty())
        items.removeLast();  // the closing of the whole outline
    return items;
}

// Text laid out by pdftotext joins the page's runs with spaces of its own: compare words only.
QString words(const QString& text) {
    return text.simplified();
}

void activate(QWidget& w) {
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

Window& openExHF(Driver& driver) {
    driver.passSplash();
    driver.chooseMenu(exhfPath);
    driver.click(QStringLiteral("TransHF"), QStringLiteral("BPExemple"));
    return *driver.window(QStringLiteral("ExHF"));
}

// The rightmost dark pixel left of `before` in the rows [top, bottom) of an image, or -1.
int rightmostInk(const QImage& image, int top, int bottom, int before = INT_MAX) {
    int right = -1;
    for (int y = std::max(0, top); y < std::min(image.height(), bottom); ++y)
        for (int x = std::min(image.width(), before) - 1; x > right; --x)
            if (qGray(image.pixel(x, y)) < 128) {
                right = x;
                break;
            }
    return right;
}

}  // namespace

class TestHandout : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void printedPdfKeepsText_data();
    void printedPdfKeepsText();
    void paperLeavesOutControls();
    void notesPrintedWhole_data();
    void notesPrintedWhole();
    void copyAllText_data();
    void copyAllText();
    void copyWithoutTextKeepsClipboard();
    void printMenuOffersBothForms();
    void booklet_data();
    void booklet();
    void bookletLeavesStudentWindows();
    void printedBookletGetsBookmarks();
    void outlineOfDamagedFile();
    void svgTextWhereProgramDrawsIt();
    void dialogsProposeOneFolder();
};

void TestHandout::cleanup() {
    QApplication::clipboard()->clear();
}

void TestHandout::printedPdfKeepsText_data() {
    QTest::addColumn<PrintForm>("form");
    QTest::addRow("page for paper") << PrintForm::Paper;
    QTest::addRow("window as it looks") << PrintForm::Window;
}

// Printed to a PDF file through the printer, as the print dialog's "print to file" does: the
// page's text is text in an embedded font, and no picture of the page is in the file.
void TestHandout::printedPdfKeepsText() {
    QFETCH(PrintForm, form);
    Driver driver;
    driver.passSplash();
    QVERIFY(driver.chooseMenu(condoMenu));
    Window& condo = *driver.window(QStringLiteral("Condo"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    QCOMPARE(printWindow(condo, printer, form), QString());

    const QStringList fonts = pdfFonts(path);
    QVERIFY2(!fonts.isEmpty(), "the PDF has a font");
    for (const QString& font : fonts)
        QVERIFY2(font.contains(QStringLiteral(" yes ")), qPrintable(font));  // embedded
    // No image of the page: at most, in the window's look, the small picture of a button.
    for (const QString& image : pdfImages(path)) {
        const QStringList columns = image.simplified().split(u' ');
        QVERIFY2(form == PrintForm::Window && columns.value(3).toInt() <= 32 &&
                     columns.value(4).toInt() <= 32,
                 qPrintable(image));
    }
    const QString text = words(pdfText(path));
    for (const QString& line : driver.pageText(QStringLiteral("Condo")))
        if (!line.trimmed().isEmpty())
            QVERIFY2(text.contains(words(line)), qPrintable(line + u'\n' + text));
    QCOMPARE(pdfPages(path), 1);
    // The page for paper is titled with the caption; the window as it looks shows its buttons.
    if (form == PrintForm::Paper) {
        QVERIFY(text.startsWith(QStringLiteral("Choix d'un condensateur de filtrage")));
        QVERIFY(!text.contains(QStringLiteral("Retourner")));
    } else {
        QVERIFY(text.contains(QStringLiteral("Retourner")));
    }
}

// The page for paper is white and holds no control: where the print picture and the buttons
// stand on the window, the sheet is blank.
void TestHandout::paperLeavesOutControls() {
    Driver driver;
    driver.passSplash();
    QVERIFY(driver.chooseMenu(condoMenu));
    Window& condo = *driver.window(QStringLiteral("Condo"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("condo.png"));
    QCOMPARE(exportWindow(condo, path, PrintForm::Paper), QString());
    QImage image(path);
    const PaperSheet sheet = paperSheetOf(condo);
    QCOMPARE(image.size(), (paperSize(sheet) * 2).toSize());
    const double titleBand = paperSize(sheet).height() - sheet.height();
    for (const char* name : {"ImageImprimer", "Annuler", "BPCalcul", "BPIndustrie"}) {
        QWidget* control = condo.findChild<QWidget*>(QString::fromUtf8(name));
        QVERIFY(control);
        const QRect at = control->geometry().translated(0, int(titleBand));
        for (int y = at.top() * 2; y < at.bottom() * 2; y += 3)
            for (int x = at.left() * 2; x < at.right() * 2; x += 3)
                QVERIFY2(image.pixelColor(x, y) == QColor(Qt::white), name);
    }
    QCOMPARE(image.pixelColor(2, image.height() - 2), QColor(Qt::white));
}

void TestHandout::notesPrintedWhole_data() {
    QTest::addColumn<QString>("suffix");
    QTest::addRow("pdf") << "pdf";
    QTest::addRow("svg") << "svg";
}

// The notes of the flyback design run on over as many pages as they need: the export holds
// their last line, and the requirements stand on the first page.
void TestHandout::notesPrintedWhole() {
    QFETCH(QString, suffix);
    Driver driver;
    Window& exhf = openExHF(driver);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.") + suffix);
    QCOMPARE(exportWindow(exhf, path, PrintForm::Paper), QString());
    const QStringList notes = flybackNotesText().split(u'\n', Qt::SkipEmptyParts);
    const QString lastLine = words(notes.constLast());
    QVERIFY(!lastLine.isEmpty());
    if (suffix == u"pdf") {
        const int pages = pdfPages(path);
        QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
        const QString firstPage =
            words(tool(QStringLiteral("pdftotext"),
                       {QStringLiteral("-l"), QStringLiteral("1"), path, QStringLiteral("-")}));
        QVERIFY(firstPage.contains(words(flybackRequirementsText().section(u'\n', 1, 1))));
        const QString text = words(pdfText(path));
        // Every word of the last line, in order (the box wraps it at its own width).
        QVERIFY2(text.contains(lastLine), qPrintable(lastLine));
        QCOMPARE(pdfImages(path), QStringList());
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(file.readAll());
        const QString lastWord = lastLine.section(u' ', -1);
        QVERIFY2(svg.contains(lastWord), qPrintable(lastWord));
    }
    // The window as it looks shows only the part of the notes in view.
    const QString looks = dir.filePath(QStringLiteral("looks.pdf"));
    QCOMPARE(exportWindow(exhf, looks, PrintForm::Window), QString());
    QCOMPARE(pdfPages(looks), 1);
}

void TestHandout::copyAllText_data() {
    QTest::addColumn<QString>("window");
    QTest::addRow("Redress: the diode stresses in their text box") << "Redress";
    QTest::addRow("ExHF: the requirements, then all the notes") << "ExHF";
    QTest::addRow("Fly: the choice of components") << "Fly";
}

void TestHandout::copyAllText() {
    QFETCH(QString, window);
    Driver driver;
    driver.passSplash();
    QString expected;
    if (window == u"Redress") {
        QVERIFY(driver.chooseMenu({bar::redresseur, QStringLiteral("Simple alternance")}));
        QVERIFY(driver.click(window, QStringLiteral("BPTexte")));
        expected = diodeStressText(Rectifier::HalfWave);
    } else if (window == u"ExHF") {
        openExHF(driver);
        // The text box shows the notes' CR LF line breaks as plain line breaks.
        expected = driver.pageText(window).join(u'\n') + u'\n' +
                   flybackNotesText().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    } else {
        QVERIFY(driver.chooseMenu({bar::alimentation, QStringLiteral("Alimentation à découpage")}));
        QVERIFY(driver.click(QStringLiteral("Decoup"), QStringLiteral("BPFlyComplete")));
        QVERIFY(driver.click(window, QStringLiteral("BPChoix")));
        expected = driver.control<QWidget>(window, QStringLiteral("Text1"))
                       ->property("plainText")
                       .toString();
    }
    QVERIFY(!expected.trimmed().isEmpty());
    Window& w = *driver.window(window);
    activate(w);
    QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    qsizetype differ = 0;
    while (differ < std::min(copied.size(), expected.size()) && copied[differ] == expected[differ])
        ++differ;
    QVERIFY2(copied == expected,
             qPrintable(QStringLiteral("from %1: «%2» / «%3»")
                            .arg(differ)
                            .arg(copied.mid(differ, 40), expected.mid(differ, 40))));
}

void TestHandout::copyWithoutTextKeepsClipboard() {
    Driver driver;
    driver.passSplash();
    QVERIFY(driver.chooseMenu({bar::redresseur, QStringLiteral("Simple alternance")}));
    Window& redress = *driver.window(QStringLiteral("Redress"));
    QApplication::clipboard()->setText(QStringLiteral("copié avant"));
    activate(redress);
    QTest::keyClick(&redress, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("copié avant"));
}

void TestHandout::printMenuOffersBothForms() {
    Driver driver;
    driver.passSplash();
    auto entries = [](Window& w) {
        QStringList texts;
        if (auto* menu = w.findChild<QMenu*>(QStringLiteral("MenuImprimer")))
            for (QAction* a : menu->actions())
                texts << (a->menu() ? a->text() + QStringLiteral(" >") : a->text());
        return texts;
    };
    // The menu window: the booklet of the whole program.
    Window& menu = *driver.window(QStringLiteral("Menu"));
    activate(menu);
    QTest::keyClick(&menu, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(entries(menu),
             (QStringList{QStringLiteral("Imprimer le cours complet..."),
                          QStringLiteral("Enregistrer le cours complet en PDF...")}));
    menu.findChild<QMenu*>(QStringLiteral("MenuImprimer"))->close();
    QTRY_VERIFY(!menu.findChild<QMenu*>(QStringLiteral("MenuImprimer")));

    QVERIFY(driver.chooseMenu(condoMenu));
    Window& condo = *driver.window(QStringLiteral("Condo"));
    activate(condo);
    QTest::keyClick(&condo, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(entries(condo),
             (QStringList{"Imprimer...", "Enregistrer en PDF...", "Enregistrer en SVG...",
                          "Enregistrer en PNG...", "La fenêtre telle qu'elle apparaît >", "",
                          "Imprimer le sujet...", "Enregistrer le sujet en PDF..."}));
    auto* looks = condo.findChild<QMenu*>(QStringLiteral("MenuFenetre"));
    QVERIFY(looks);
    QCOMPARE(looks->actions().size(), 4);
    condo.findChild<QMenu*>(QStringLiteral("MenuImprimer"))->close();
}

void TestHandout::booklet_data() {
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QStringList>("outline");
    QTest::addRow("condensateur")
        << "condensateur"
        << QStringList{"1|Choix d'un condensateur de filtrage",
                       "2|Choix d'un condensateur de filtrage (valeurs normalisées)",
                       "3|Exemple:  alimentation linéaire régulée en tension"};
    // The notes of the flyback design take three paper pages.
    QTest::addRow("transformateur-hf")
        << "transformateur-hf"
        << QStringList{"1|Transformateur pour alimentation à découpage",
                       "2|Transformateurs pour alimentation à découpage",
                       "3|Convention utilisée pour les transformateurs",
                       "4|Avant-projet d'une alimentation à découpage Flyback"};
    // The exercise keeps its completed page only.
    QTest::addRow("dissipateur") << "dissipateur"
                                 << QStringList{
                                        "1|Choix d'un dissipateur",
                                        "2|Exemple:  alimentation linéaire régulée en tension",
                                        "3|Exercice d'évaluation des connaissances",
                                        "4|Montage isolé d'un semi-conducteur sur dissipateur"};
}

void TestHandout::booklet() {
    QFETCH(QString, topic);
    QFETCH(QStringList, outline);
    Driver driver;
    const Booklet booklet = makeBooklet(topic, createWindow);
    QCOMPARE(booklet.problems, QStringList());
    QTemporaryDir dir;
    const QString path = dir.filePath(topic + QStringLiteral(".pdf"));
    QCOMPARE(saveBookletPdf(booklet, path), QString());
    QCOMPARE(pdfOutline(path), outline);
    const QString text = words(pdfText(path));
    for (const QString& item : outline)
        QVERIFY2(text.contains(words(item.section(u'|', 1))), qPrintable(item));
    QCOMPARE(pdfImages(path), QStringList());
    QVERIFY(!pdfFonts(path).isEmpty());
}

// The booklet goes through windows of its own: the student's open window, its page and the
// windows on the screen stay as they were.
void TestHandout::bookletLeavesStudentWindows() {
    Driver driver;
    driver.passSplash();
    QVERIFY(driver.chooseMenu(condoMenu));
    const QStringList page = driver.pageText(QStringLiteral("Condo"));
    const QList<QWidget*> before = Driver::liveTopLevels();
    const Booklet booklet = makeBooklet(QStringLiteral("all"), createWindow);
    QCOMPARE(booklet.problems, QStringList());
    QCOMPARE(booklet.chapters.size(), bookletTopics().size());
    QCOMPARE(&Program::instance(), &driver.program());
    QCOMPARE(driver.pageText(QStringLiteral("Condo")), page);
    QVERIFY(driver.window(QStringLiteral("Condo"))->isVisible());
    QVERIFY(!driver.window(QStringLiteral("Menu"))->isEnabled());
    QCOMPARE(Driver::liveTopLevels(), before);

    // The whole program's outline: the topics, each with its pages.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("all.pdf"));
    QCOMPARE(saveBookletPdf(booklet, path), QString());
    const QStringList outline = pdfOutline(path);
    QStringList topics;
    int depth = 0;
    for (const QString& item : outline) {
        depth += item == u"[" ? 1 : item == u"]" ? -1 : 0;
        if (depth == 0 && item != u"]")
            topics << item.section(u'|', 1);
    }
    QStringList expected;
    for (const BookletTopic& topic : bookletTopics())
        expected << topic.title;
    QCOMPARE(topics, expected);
    QVERIFY(outline.contains(QStringLiteral("[")));
    QCOMPARE(pdfImages(path), QStringList());
}

void TestHandout::printedBookletGetsBookmarks() {
    Driver driver;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    QCOMPARE(printBooklet(makeBooklet(QStringLiteral("condensateur"), createWindow), printer),
             QString());
    QCOMPARE(pdfOutline(path).size(), 3);
    QCOMPARE(pdfPages(path), 3);
    QVERIFY(!pdfFonts(path).isEmpty());
}

void TestHandout::outlineOfDamagedFile() {
    const std::vector<OutlineItem> items{{QStringLiteral("Page"), 0, {}}};
    QCOMPARE(pdfOutlineUpdate(QByteArray(), items), QByteArray());
    QCOMPARE(pdfOutlineUpdate("%PDF-1.4\nnothing else", items), QByteArray());
    QCOMPARE(pdfOutlineUpdate("%PDF-1.4\ntrailer\n<< /Size 3 /Root 1 0 R >>\nstartxref\n9\n%%EOF\n",
                              items),
             QByteArray());
}

// Another renderer draws each line of the exported SVG as long as the program does: the line
// with "w = 100 × π" ends, in librsvg's picture, where it ends in the program's.
void TestHandout::svgTextWhereProgramDrawsIt() {
    Driver driver;
    driver.passSplash();
    QVERIFY(driver.chooseMenu(condoMenu));
    Window& condo = *driver.window(QStringLiteral("Condo"));
    QTemporaryDir dir;
    const QString svg = dir.filePath(QStringLiteral("condo.svg"));
    const QString png = dir.filePath(QStringLiteral("condo.png"));
    QCOMPARE(exportWindow(condo, svg, PrintForm::Paper), QString());
    // At the SVG's own pixel size (its width and height are given in millimetres).
    const QSize size = paperSize(paperSheetOf(condo)).toSize();
    QVERIFY(QProcess::execute(
                QStringLiteral("rsvg-convert"),
                {QStringLiteral("-w"), QString::number(size.width()), QStringLiteral("-h"),
                 QString::number(size.height()), QStringLiteral("-o"), png, svg}) == 0);
    const QImage theirs = QImage(png).convertToFormat(QImage::Format_RGB32);

    const PaperSheet sheet = paperSheetOf(condo);
    QImage ours(paperSize(sheet).toSize(), QImage::Format_RGB32);
    ours.fill(Qt::white);
    {
        QPainter painter(&ours);
        paintWholeSheet(sheet, painter);
    }
    QCOMPARE(theirs.size(), ours.size());
    const double titleBand = paperSize(sheet).height() - sheet.height();
    bool found = false;
    for (const PrintedLine& line : driver.pageLines(QStringLiteral("Condo"))) {
        if (!line.text.contains(QStringLiteral("w = 100 ×")))
            continue;
        found = true;
        const int top = int(line.y + titleBand) + 1;
        // Where the program puts π: the text before it is one run of the toolkit, π another.
        const qsizetype pi = line.text.indexOf(u'π');
        QVERIFY(pi > 0);
        const PrintedLine::Piece* piece = nullptr;
        for (const PrintedLine::Piece& p : line.pieces)
            if (p.start <= pi && pi < p.start + p.length)
                piece = &p;
        QVERIFY(piece);
        const double piX =
            piece->pos.x() + QFontMetricsF(pageFont())
                                 .horizontalAdvance(line.text.mid(piece->start, pi - piece->start));
        // The line's end, and the end of the text before π (no gap opens before it).
        for (const int before : {INT_MAX, int(piX) - 1}) {
            const int right = rightmostInk(ours, top, top + 12, before);
            const int theirRight = rightmostInk(theirs, top, top + 12, before);
            QVERIFY(right > 500);
            QVERIFY2(std::abs(theirRight - right) <= 2,
                     qPrintable(QStringLiteral("before %1: program %2, librsvg %3")
                                    .arg(before)
                                    .arg(right)
                                    .arg(theirRight)));
        }
    }
    QVERIFY(found);
}

void TestHandout::dialogsProposeOneFolder() {
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Documents")));
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("ailleurs")));
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    const QString documents = home.filePath(QStringLiteral("Documents"));

    const QString caption = QStringLiteral("Choix d'un condensateur de filtrage");
    QCOMPARE(proposedPath(caption, QStringLiteral("pdf")), documents + u'/' + caption + ".pdf");
    // A caption that would name a folder is made a plain file name.
    QCOMPARE(proposedPath(QStringLiteral("Alimentation 30v / 6A"), QStringLiteral("svg")),
             documents + QStringLiteral("/Alimentation 30v - 6A.svg"));
    // Print to file proposes the same place; the printer chosen stays the default one.
    QPrinter printer;
    preparePrinter(printer, caption);
    QCOMPARE(printer.outputFileName(), documents + u'/' + caption + ".pdf");
    QCOMPARE(printer.docName(), caption);
    // Then the folder last used in this run.
    rememberFolder(home.filePath(QStringLiteral("ailleurs/page.png")));
    QCOMPARE(defaultFolder(), home.filePath(QStringLiteral("ailleurs")));
    QCOMPARE(proposedPath(caption, QStringLiteral("png")),
             home.filePath(QStringLiteral("ailleurs/")) + caption + ".png");

    qputenv("HOME", oldHome);
    if (oldConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);
}

QTEST_MAIN(TestHandout)
#include "tst_handout.moc"
