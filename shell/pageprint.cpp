// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/pageprint.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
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
#include <QSaveFile>
#include <QShortcut>
#include <QSvgGenerator>

#include "shell/picture.h"
#include "shell/window.h"
#include "surface/pageview.h"

namespace volterna {

namespace {

const QString printPictureName = QStringLiteral("ImageImprimer");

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
    return QStringLiteral("Impossible d'écrire le fichier « %1 ».").arg(QFileInfo(path).fileName());
}

QString exportPdf(QWidget& window, const QString& path) {
    // A PDF is written only into a file that can be created; the writer itself says nothing.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return cannotWrite(path);
    {
        QPdfWriter writer(&file);
        writer.setTitle(window.windowTitle());
        writer.setCreator(QStringLiteral("Volterna"));
        writer.setResolution(300);
        const bool landscape = window.width() >= window.height();
        writer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        writer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
        QPainter painter;
        if (!painter.begin(&writer))
            return cannotWrite(path);
        renderWindow(window, painter,
                     QRectF(QPointF(0, 0), QSizeF(writer.width(), writer.height())));
        painter.end();
    }
    if (!file.commit())
        return cannotWrite(path);
    return {};
}

QString exportSvg(QWidget& window, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return cannotWrite(path);
    {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(window.size());
        svg.setViewBox(QRect(QPoint(0, 0), window.size()));
        svg.setTitle(window.windowTitle());
        svg.setDescription(QStringLiteral("Volterna"));
        QPainter painter;
        if (!painter.begin(&svg))
            return cannotWrite(path);
        renderWindow(window, painter, QRectF(QPointF(0, 0), window.size()));
        painter.end();
    }
    if (!file.commit())
        return cannotWrite(path);
    return {};
}

QString exportPng(QWidget& window, const QString& path) {
    // Twice the window's size, so the image stays sharp when printed or projected.
    QImage image(window.size() * 2, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    image.fill(QColor(192, 192, 192));
    {
        QPainter painter(&image);
        renderWindow(window, painter, QRectF(QPointF(0, 0), window.size()));
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
        return cannotWrite(path);
    return {};
}

void showProblem(QWidget& window, const QString& message) {
    if (!message.isEmpty())
        QMessageBox::warning(&window, QStringLiteral("Imprimer"), message);
}

void printWithDialog(QWidget& window) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(window.windowTitle());
    QPrintDialog dialog(&printer, &window);
    dialog.setWindowTitle(QStringLiteral("Imprimer"));
    if (dialog.exec() == QDialog::Accepted)
        showProblem(window, printWindow(window, printer));
}

void saveWithDialog(QWidget& window, const QString& filter, const QString& suffix) {
    QFileDialog dialog(&window, QStringLiteral("Enregistrer l'image de la fenêtre"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.selectFile(window.windowTitle().trimmed() + QLatin1Char('.') + suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    showProblem(window, exportWindow(window, dialog.selectedFiles().constFirst()));
}

// The choices of the print picture, as a small menu under it.
void offerPrinting(Window& window) {
    auto* menu = new QMenu(&window);
    menu->setObjectName(QStringLiteral("MenuImprimer"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QWidget* w = &window;
    menu->addAction(QStringLiteral("Imprimer..."), w, [w] { printWithDialog(*w); });
    menu->addAction(QStringLiteral("Enregistrer en PDF..."), w,
                    [w] { saveWithDialog(*w, QStringLiteral("Document PDF (*.pdf)"), "pdf"); });
    menu->addAction(QStringLiteral("Enregistrer en SVG..."), w,
                    [w] { saveWithDialog(*w, QStringLiteral("Image SVG (*.svg)"), "svg"); });
    menu->addAction(QStringLiteral("Enregistrer en PNG..."), w,
                    [w] { saveWithDialog(*w, QStringLiteral("Image PNG (*.png)"), "png"); });
    Picture* picture = printPicture(window);
    const QPoint at = picture && picture->isVisible()
                          ? picture->mapToGlobal(QPoint(0, picture->height()))
                          : window.mapToGlobal(QPoint(window.width() / 2, window.height() / 2));
    menu->popup(at);
}

}  // namespace

void installPrinting(Window& window) {
    Picture* picture = printPicture(window);
    if (!picture)
        return;
    picture->setToolTip(QStringLiteral("Imprimer"));
    picture->setAccessibleName(QStringLiteral("Imprimer"));
    picture->show();
    QObject::connect(picture, &Picture::clicked, &window, [&window] { offerPrinting(window); });

    auto* print = new QShortcut(QKeySequence::Print, &window);
    QObject::connect(print, &QShortcut::activated, &window, [&window] { offerPrinting(window); });
    auto* copy = new QShortcut(QKeySequence::Copy, &window);
    QObject::connect(copy, &QShortcut::activated, &window,
                     [&window] { QApplication::clipboard()->setText(pageTextOf(window)); });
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

QString exportWindow(QWidget& window, const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"pdf")
        return exportPdf(window, path);
    if (suffix == u"svg")
        return exportSvg(window, path);
    if (suffix == u"png")
        return exportPng(window, path);
    return QStringLiteral("Le format du fichier « %1 » n'est pas connu : choisir PDF, SVG ou PNG.")
        .arg(QFileInfo(path).fileName());
}

QString printWindow(QWidget& window, QPrinter& printer) {
    printer.setPageOrientation(window.width() >= window.height() ? QPageLayout::Landscape
                                                                 : QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&printer))
        return QStringLiteral("L'impression n'a pas pu commencer.");
    // The painter's origin is the top left corner of the printable area.
    renderWindow(window, painter, QRectF(0, 0, printer.width(), printer.height()));
    painter.end();
    return {};
}

QString pageTextOf(Window& window) {
    return window.pageView() ? window.pageView()->accessibleText() : QString();
}

}  // namespace volterna
