// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/pageprint.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QTimer>
#include <functional>
#include <optional>

#include "shell/booklet.h"
#include "shell/papersheet.h"
#include "shell/picture.h"
#include "shell/savedialog.h"
#include "shell/svgtext.h"
#include "shell/window.h"
#include "surface/pageview.h"

namespace volterna {

namespace {

const QString printPictureName = QStringLiteral("ImageImprimer");

// The folder last written to through a dialog in this run.
QString& lastFolder() {
    static QString folder;
    return folder;
}

Picture* printPicture(QWidget& window) {
    return window.findChild<Picture*>(printPictureName, Qt::FindDirectChildrenOnly);
}

// Hides the print picture while the window's image is taken.
class PrintPictureHidden {
public:
    explicit PrintPictureHidden(QWidget& window) : m_picture(printPicture(window)) {
        m_wasVisible = m_picture && !m_picture->isHidden();
        if (m_wasVisible)
            m_picture->hide();
    }
    ~PrintPictureHidden() {
        if (m_wasVisible)
            m_picture->show();
    }
    PrintPictureHidden(const PrintPictureHidden&) = delete;
    PrintPictureHidden& operator=(const PrintPictureHidden&) = delete;

private:
    Picture* m_picture;
    bool m_wasVisible = false;
};

QString cannotWrite(const QString& path) {
    return QCoreApplication::translate("PagePrint", "Impossible d'écrire le fichier « %1 ».")
        .arg(QFileInfo(path).fileName());
}

// Writes `data` to `path` in one piece: the file is replaced only once all is written.
QString saveBytes(const QString& path, const QByteArray& data) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        return cannotWrite(path);
    return {};
}

using Painting = std::function<void(QPainter&)>;

// Paints on `device` with `paint`; false when no painter can begin on it.
bool paintOn(QPaintDevice& device, const Painting& paint) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    paint(painter);
    painter.end();
    return true;
}

// The framing every export format shares: `paint` draws the document on the format's `device`,
// which makes it in memory; once the painter has ended, `document` gives its bytes (nothing when
// they cannot be made), and they are written to `path` in one piece.
QString paintAndSave(const QString& path, QPaintDevice& device, const Painting& paint,
                     const std::function<std::optional<QByteArray>()>& document) {
    if (!paintOn(device, paint))
        return cannotWrite(path);
    const std::optional<QByteArray> bytes = document();
    if (!bytes)
        return cannotWrite(path);
    return saveBytes(path, *bytes);
}

QString printingCannotStart() {
    return QCoreApplication::translate("PagePrint", "L'impression n'a pas pu commencer.");
}

bool isLandscape(const QWidget& window) {
    return window.width() >= window.height();
}

// What an SVG or PNG export holds: one picture, the whole page for paper or the window as it
// looks.
class OnePicture {
public:
    OnePicture(Window& window, PrintForm form)
        : m_window(window), m_form(form), m_sheet(paperSheetOf(window)) {}

    QSize size() const {
        return m_form == PrintForm::Paper ? paperSize(m_sheet).toSize() : m_window.size();
    }
    void paint(QPainter& painter) const {
        if (m_form == PrintForm::Paper)
            paintWholeSheet(m_sheet, painter);
        else
            renderWindow(m_window, painter, QRectF(QPointF(0, 0), m_window.size()));
    }

private:
    Window& m_window;
    PrintForm m_form;
    PaperSheet m_sheet;
};

QString exportPdf(Window& window, const QString& path, PrintForm form) {
    const PaperSheet sheet = paperSheetOf(window);
    return writePdf(path, window.windowTitle().trimmed(), isLandscape(window),
                    [&](QPdfWriter& writer, QPainter& painter) {
                        if (form == PrintForm::Paper)
                            paintSheets({sheet}, writer, painter);
                        else
                            renderWindow(window, painter,
                                         QRectF(0, 0, writer.width(), writer.height()));
                        return std::vector<OutlineItem>{};
                    });
}

QString exportSvg(Window& window, const QString& path, PrintForm form) {
    const OnePicture picture(window, form);
    const QSize size = picture.size();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(window.windowTitle());
    svg.setDescription(QStringLiteral("Volterna"));
    return paintAndSave(
        path, svg, [&picture](QPainter& painter) { picture.paint(painter); },
        [&buffer]() -> std::optional<QByteArray> { return placeSvgGlyphs(buffer.data()); });
}

QString exportPng(Window& window, const QString& path, PrintForm form) {
    const OnePicture picture(window, form);
    // Twice the window's size, so the image stays sharp when printed or projected.
    QImage image(picture.size() * 2, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    image.fill(form == PrintForm::Paper ? QColor(Qt::white) : QColor(192, 192, 192));
    // Encoded in memory, then written by the same atomic save as the other formats: a disk that
    // fills up fails the writing of the bytes, not the image writer halfway through its work
    // (whose way out of a failed write leaves its buffers behind).
    return paintAndSave(
        path, image, [&picture](QPainter& painter) { picture.paint(painter); },
        [&image]() -> std::optional<QByteArray> {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
                return std::nullopt;
            return bytes;
        });
}

void showProblem(QWidget& window, const QString& message) {
    if (!message.isEmpty())
        QMessageBox::warning(&window, QCoreApplication::translate("PagePrint", "Imprimer"),
                             message);
}

// A window manager may hand the focus to another window when a dialog closes: the window the
// dialog was opened from takes it back.
void giveBackFocus(QWidget& parent) {
    QWidget* window = parent.window();
    if (window->isVisible()) {
        window->raise();
        window->activateWindow();
    }
}

// Shows a dialog modal with the keyboard in it: some window managers leave the focus on the
// window it was opened from.
int execActive(QDialog& dialog) {
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.raise();
        dialog.activateWindow();
    });
    return dialog.exec();
}

// Shows the print dialog for a document; `print` prints it on the printer chosen.
void printWithDialog(QWidget& parent, const QString& caption,
                     const std::function<QString(QPrinter&)>& print) {
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, caption);
    QPrintDialog dialog(&printer, &parent);
    dialog.setWindowTitle(QCoreApplication::translate("PagePrint", "Imprimer"));
    const int answer = execActive(dialog);
    giveBackFocus(parent);
    if (answer != QDialog::Accepted)
        return;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        rememberFolder(printer.outputFileName());
    showProblem(parent, print(printer));
}

// Asks where to save a document titled `caption`; empty when the teacher cancelled.
QString askSavePath(QWidget& parent, const QString& title, const QString& caption,
                    const QString& filter, const QString& suffix) {
    // A save dialog of the toolkit's own (not the desktop's), see savedialog.h.
    SaveDialog dialog(&parent, title);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
    const QString proposed = proposedPath(caption, suffix);
    dialog.setDirectory(QFileInfo(proposed).absolutePath());
    dialog.selectFile(QFileInfo(proposed).fileName());
    const int answer = execActive(dialog);
    giveBackFocus(parent);
    if (answer != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = dialog.selectedFiles().constFirst();
    rememberFolder(path);
    return path;
}

struct SaveFormat {
    const char* label;
    const char* filter;
    const char* suffix;
};
const SaveFormat saveFormats[] = {
    {"Enregistrer en PDF...", "Document PDF (*.pdf)", "pdf"},
    {"Enregistrer en SVG...", "Image SVG (*.svg)", "svg"},
    {"Enregistrer en PNG...", "Image PNG (*.png)", "png"},
};

void saveWithDialog(Window& window, const SaveFormat& format, PrintForm form) {
    const QString path = askSavePath(
        window,
        form == PrintForm::Paper
            ? QCoreApplication::translate("PagePrint", "Enregistrer la page")
            : QCoreApplication::translate("PagePrint", "Enregistrer l'image de la fenêtre"),
        window.windowTitle(), QString::fromUtf8(format.filter), QString::fromUtf8(format.suffix));
    if (!path.isEmpty())
        showProblem(window, exportWindow(window, path, form));
}

// Makes the booklet of `topic`; the program's windows stay as they are meanwhile.
void printBookletWithDialog(QWidget& parent, const QString& topic) {
    const QString title = bookletTitle(topic);
    printWithDialog(parent, title, [&topic](QPrinter& printer) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const QString problem =
            printBooklet(makeBooklet(topic, Program::instance().windowFactory()), printer);
        QApplication::restoreOverrideCursor();
        return problem;
    });
}

void saveBookletWithDialog(QWidget& parent, const QString& topic) {
    const QString path = askSavePath(
        parent, QCoreApplication::translate("PagePrint", "Enregistrer le livret"),
        bookletTitle(topic), QCoreApplication::translate("PagePrint", "Document PDF (*.pdf)"),
        QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString problem =
        saveBookletPdf(makeBooklet(topic, Program::instance().windowFactory()), path);
    QApplication::restoreOverrideCursor();
    showProblem(parent, problem);
}

QPoint menuPosition(Window& window) {
    Picture* picture = printPicture(window);
    return picture && picture->isVisible()
               ? picture->mapToGlobal(QPoint(0, picture->height()))
               : window.mapToGlobal(QPoint(window.width() / 2, window.height() / 2));
}

// Adds a choice to a print menu. What it does runs once the menu has gone, not from inside the
// menu's own key or mouse handler: a choice opens a dialog (a loop of its own) and may make a
// booklet, which destroys the windows closed meanwhile, the menu among them, while the menu's
// handler would still be running.
void addChoice(QMenu* menu, const QString& text, Window* window, std::function<void()> run) {
    menu->addAction(text, window,
                    [window, run = std::move(run)] { QTimer::singleShot(0, window, run); });
}

QMenu* newPrintMenu(Window& window) {
    auto* menu = new QMenu(&window);
    menu->setObjectName(QStringLiteral("MenuImprimer"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    return menu;
}

// The choices of the print picture, as a small menu under it.
void offerPrinting(Window& window) {
    QMenu* menu = newPrintMenu(window);
    Window* w = &window;
    const QString caption = window.windowTitle();
    addChoice(menu, QCoreApplication::translate("PagePrint", "Imprimer..."), w, [w, caption] {
        printWithDialog(*w, caption, [w](QPrinter& p) { return printWindow(*w, p); });
    });
    for (const SaveFormat& format : saveFormats)
        addChoice(menu, QString::fromUtf8(format.label), w,
                  [w, &format] { saveWithDialog(*w, format, PrintForm::Paper); });
    QMenu* looks = menu->addMenu(
        QCoreApplication::translate("PagePrint", "La fenêtre telle qu'elle apparaît"));
    looks->setObjectName(QStringLiteral("MenuFenetre"));
    addChoice(looks, QCoreApplication::translate("PagePrint", "Imprimer..."), w, [w, caption] {
        printWithDialog(*w, caption,
                        [w](QPrinter& p) { return printWindow(*w, p, PrintForm::Window); });
    });
    for (const SaveFormat& format : saveFormats)
        addChoice(looks, QString::fromUtf8(format.label), w,
                  [w, &format] { saveWithDialog(*w, format, PrintForm::Window); });
    const QString topic = topicOfWindow(window.id());
    if (!topic.isEmpty()) {
        menu->addSeparator();
        addChoice(menu, QCoreApplication::translate("PagePrint", "Imprimer le sujet..."), w,
                  [w, topic] { printBookletWithDialog(*w, topic); });
        addChoice(menu, QCoreApplication::translate("PagePrint", "Enregistrer le sujet en PDF..."),
                  w, [w, topic] { saveBookletWithDialog(*w, topic); });
    }
    menu->popup(menuPosition(window));
}

void offerProgramPrinting(Window& menuWindow) {
    QMenu* menu = newPrintMenu(menuWindow);
    Window* w = &menuWindow;
    const QString all = QStringLiteral("all");
    addChoice(menu, QCoreApplication::translate("PagePrint", "Imprimer le cours complet..."), w,
              [w, all] { printBookletWithDialog(*w, all); });
    addChoice(menu,
              QCoreApplication::translate("PagePrint", "Enregistrer le cours complet en PDF..."), w,
              [w, all] { saveBookletWithDialog(*w, all); });
    menu->popup(menuPosition(menuWindow));
}

QString sheetToPrinter(const std::vector<PaperSheet>& sheets, QPrinter& printer) {
    if (!paintOn(printer, [&](QPainter& painter) { paintSheets(sheets, printer, painter); }))
        return printingCannotStart();
    return {};
}

}  // namespace

void installPrinting(Window& window) {
    Picture* picture = printPicture(window);
    if (!picture)
        return;
    picture->setToolTip(QCoreApplication::translate("PagePrint", "Imprimer"));
    picture->setAccessibleName(QCoreApplication::translate("PagePrint", "Imprimer"));
    picture->show();
    QObject::connect(picture, &Picture::clicked, &window, [&window] {
        // As every clickable picture of a window: the keyboard goes to the window's default
        // button first, so that once the choices or a dialog are left Enter means "Retourner"
        // again, not a second round of printing.
        for (QPushButton* button : window.findChildren<QPushButton*>())
            if (button->isDefault() && button->isVisible() && button->isEnabled()) {
                button->setFocus(Qt::OtherFocusReason);
                break;
            }
        offerPrinting(window);
    });

    auto* print = new QShortcut(QKeySequence::Print, &window);
    QObject::connect(print, &QShortcut::activated, &window, [&window] { offerPrinting(window); });
    auto* copy = new QShortcut(QKeySequence::Copy, &window);
    QObject::connect(copy, &QShortcut::activated, &window, [&window] {
        // A window without any text leaves what the clipboard holds as it is.
        const QString text = windowTextOf(window);
        if (!text.trimmed().isEmpty())
            QApplication::clipboard()->setText(text);
    });
}

void installProgramPrinting(Window& menu) {
    auto* print = new QShortcut(QKeySequence::Print, &menu);
    QObject::connect(print, &QShortcut::activated, &menu, [&menu] { offerProgramPrinting(menu); });
}

void renderWindow(QWidget& window, QPainter& painter, const QRectF& target) {
    PrintPictureHidden hidden(window);
    const QSizeF size = window.size();
    const double scale = std::min(target.width() / size.width(), target.height() / size.height());
    painter.save();
    painter.translate(target.center() - QPointF(size.width(), size.height()) * scale / 2);
    painter.scale(scale, scale);
    painter.fillRect(QRectF(QPointF(0, 0), size), window.palette().color(QPalette::Window));
    window.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.restore();
}

QString exportWindow(Window& window, const QString& path, PrintForm form) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"pdf")
        return exportPdf(window, path, form);
    if (suffix == u"svg")
        return exportSvg(window, path, form);
    if (suffix == u"png")
        return exportPng(window, path, form);
    return QCoreApplication::translate(
               "PagePrint",
               "Le format du fichier « %1 » n'est pas connu : choisir PDF, SVG ou PNG.")
        .arg(QFileInfo(path).fileName());
}

QString printWindow(Window& window, QPrinter& printer, PrintForm form) {
    printer.setPageOrientation(isLandscape(window) ? QPageLayout::Landscape
                                                   : QPageLayout::Portrait);
    if (form == PrintForm::Paper)
        return sheetToPrinter({paperSheetOf(window)}, printer);
    const bool printed = paintOn(printer, [&](QPainter& painter) {
        // The painter's origin is the top left corner of the printable area.
        const QSizeF size = window.size();
        const double scale =
            std::min(printer.width() / size.width(), printer.height() / size.height());
        painter.translate((printer.width() - size.width() * scale) / 2,
                          (printer.height() - size.height() * scale) / 2);
        painter.scale(scale, scale);
        // Drawn part by part with the printer's painter: a widget rendered onto a printer is
        // turned into one large raster image by the toolkit.
        paintWindowLook(window, painter);
    });
    return printed ? QString() : printingCannotStart();
}

QString writePdf(const QString& path, const QString& title, bool landscape,
                 const PdfPainting& paint) {
    // The document is made in memory, its outline added, and the file written in one piece.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Volterna"));
    writer.setResolution(300);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    writer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    std::vector<OutlineItem> outline;
    return paintAndSave(
        path, writer, [&](QPainter& painter) { outline = paint(writer, painter); },
        [&]() -> std::optional<QByteArray> {
            QByteArray pdf = buffer.data();
            if (!outline.empty())
                pdf += pdfOutlineUpdate(pdf, outline);
            return pdf;
        });
}

QString pageTextOf(Window& window) {
    return window.pageView() ? window.pageView()->accessibleText() : QString();
}

QString windowTextOf(Window& window) {
    return paperSheetOf(window).text();
}

QString defaultFolder() {
    if (!lastFolder().isEmpty() && QFileInfo(lastFolder()).isDir())
        return lastFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

void rememberFolder(const QString& filePath) {
    lastFolder() = QFileInfo(filePath).absolutePath();
}

QString proposedPath(const QString& caption, const QString& suffix) {
    QString name = caption.simplified();
    // A caption may hold characters that would make a folder or an unusable name.
    for (QChar c : {u'/', u'\\', u':', u'*', u'?', u'<', u'>', u'|'})
        name.replace(c, u'-');
    if (name.isEmpty() || name == u"." || name == u"..")
        name = QStringLiteral("Volterna");
    return QDir(defaultFolder()).filePath(name + u'.' + suffix);
}

void preparePrinter(QPrinter& printer, const QString& caption) {
    printer.setDocName(caption.trimmed());
    printer.setCreator(QStringLiteral("Volterna"));
    // The dialog's "print to file" proposes this file; the printer chosen stays the default one.
    printer.setOutputFileName(proposedPath(caption, QStringLiteral("pdf")));
    printer.setOutputFormat(QPrinter::NativeFormat);
}

}  // namespace volterna
