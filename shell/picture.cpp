// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/picture.h"

#include <QAccessibleWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QSvgRenderer>
#include <memory>
#include <unordered_map>

#include "shell/language.h"
#include "shell/prerendered.h"

namespace volterna {

namespace {

// Each picture's SVG is parsed once and shared by every control that shows it. The cache lives
// as long as the application: it is emptied when the application object goes, while the toolkit
// that the renderers use is still there.
using RendererCache = std::unordered_map<QString, std::unique_ptr<QSvgRenderer>>;

RendererCache*& cacheSlot() {
    static RendererCache* cache = nullptr;
    return cache;
}

void freeRenderers() {
    delete cacheSlot();
    cacheSlot() = nullptr;
}

RendererCache& renderers() {
    RendererCache*& cache = cacheSlot();
    if (!cache) {
        cache = new RendererCache;
        qAddPostRoutine(freeRenderers);
    }
    return *cache;
}

// The toolkit's SVG reader reports each fault of a damaged file on its own; the picture control
// says once that its picture cannot be shown, so those reports are held back while it loads.
QLoggingCategory::CategoryFilter passOnSvgFilter = nullptr;

void withoutSvgReports(QLoggingCategory* category) {
    if (qstrncmp(category->categoryName(), "qt.svg", 6) == 0) {
        category->setEnabled(QtDebugMsg, false);
        category->setEnabled(QtInfoMsg, false);
        category->setEnabled(QtWarningMsg, false);
        category->setEnabled(QtCriticalMsg, false);
        return;
    }
    if (passOnSvgFilter)
        passOnSvgFilter(category);
}

// The pictures are drawn on the window grey (192, 192, 192); on paper that grey is the paper's
// white, so a printed picture does not lay a grey block of toner.
const QString paperPrefix = QStringLiteral("paper:");

std::unique_ptr<QSvgRenderer> loadRenderer(const QString& key) {
    const bool paper = key.startsWith(paperPrefix);
    const QString path = paper ? key.mid(paperPrefix.size()) : key;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("Picture %s is missing: its area stays empty", qPrintable(path));
        return nullptr;
    }
    QByteArray svg = file.readAll();
    if (paper)
        svg.replace("#c0c0c0", "#ffffff").replace("#C0C0C0", "#ffffff");
    passOnSvgFilter = QLoggingCategory::installFilter(withoutSvgReports);
    auto renderer = std::make_unique<QSvgRenderer>(svg);
    QLoggingCategory::installFilter(passOnSvgFilter);
    if (!renderer->isValid() || renderer->defaultSize().isEmpty()) {
        qWarning("Picture %s is damaged: its area stays empty", qPrintable(path));
        return nullptr;
    }
    return renderer;
}

// The renderer of a picture, or nullptr for a picture that cannot be shown (said once).
QSvgRenderer* rendererFor(const QString& path) {
    RendererCache& cache = renderers();
    auto it = cache.find(path);
    if (it == cache.end())
        it = cache.emplace(path, loadRenderer(path)).first;
    return it->second.get();
}

// Draws a picture. Most pictures are a few lines and draw in well under a millisecond; the
// detailed ones (photographs, dense oscillograms) take several. A picture found slow on screen
// keeps its rendered pixels (for its size and device pixel ratio) while it is shown and copies them
// on later paints; the others keep no pixels. Printing and export (other paint
// engines) and transformed painters always get the vector drawing.
void drawPicture(QPainter& painter, QSvgRenderer& renderer, const QRectF& target, bool& slow,
                 QPixmap& rendered) {
    constexpr qint64 slowNs = 1'000'000;
    const QTransform t = painter.deviceTransform();
    const bool plainScale = t.type() <= QTransform::TxScale && qFuzzyCompare(t.m11(), t.m22());
    const bool screen = painter.paintEngine()->type() == QPaintEngine::Raster && plainScale;
    if (!screen || !slow) {
        QElapsedTimer clock;
        clock.start();
        renderer.render(&painter, target);
        if (screen && clock.nsecsElapsed() > slowNs)
            slow = true;
        return;
    }
    const qreal scale = t.m11();
    const QSize pixels = (target.size() * scale).toSize();
    if (pixels.isEmpty())
        return;
    if (rendered.size() != pixels) {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter imagePainter(&image);
        renderer.render(&imagePainter, QRectF(QPointF(0, 0), QSizeF(pixels)));
        imagePainter.end();
        rendered = QPixmap::fromImage(std::move(image));
    }
    rendered.setDevicePixelRatio(scale);
    painter.drawPixmap(target.topLeft(), rendered);
}

// Copies the pixels rendered at build time for a detailed picture (see assets/CMakeLists.txt),
// when they exist for this picture (its SVG resource, in the program's language), this size and
// this device pixel ratio, on a plain screen painter. Returns false when the picture must be
// drawn from its vector source instead.
bool drawPrerendered(QPainter& painter, const QString& svgPath, const QRectF& target,
                     QPixmap& rendered) {
    const QTransform t = painter.deviceTransform();
    if (painter.paintEngine()->type() != QPaintEngine::Raster || t.type() > QTransform::TxScale ||
        !qFuzzyCompare(t.m11(), t.m22()))
        return false;
    const qreal scale = t.m11();
    const int ratio = qRound(scale);
    if ((ratio != 1 && ratio != 2) || !qFuzzyCompare(scale, qreal(ratio)))
        return false;
    const QSize pixels = (target.size() * scale).toSize();
    if (rendered.isNull() || rendered.size() != pixels) {
        QString file = svgPath;
        file.replace(file.size() - 4, 4,
                     ratio == 1 ? QStringLiteral(".argb") : QStringLiteral("@2x.argb"));
        if (!QFile::exists(file))
            return false;
        QImage image = readPrerendered(file, pixels);
        if (image.isNull())
            return false;
        rendered = QPixmap::fromImage(std::move(image));
    }
    rendered.setDevicePixelRatio(scale);
    painter.drawPixmap(target.topLeft(), rendered);
    return true;
}

// To assistive technologies a picture is a graphic named by what it shows, or a button they can
// press when it can be clicked. A purely decorative picture (its `decorative` property set) is
// hidden from them.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(Picture* picture) : QAccessibleWidget(picture) {}

    QString text(QAccessible::Text t) const override {
        return decorative() ? QString() : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (decorative())
            s.invisible = true;
        return s;
    }

    QAccessible::Role role() const override {
        return picture()->isClickable() ? QAccessible::Button : QAccessible::Graphic;
    }
    QStringList actionNames() const override {
        return picture()->isClickable() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& actionName) override {
        if (actionName == pressAction() && picture()->isClickable())
            picture()->click();
    }

private:
    Picture* picture() const { return static_cast<Picture*>(widget()); }
    bool decorative() const { return picture()->property("decorative").toBool(); }
};

QAccessibleInterface* pictureAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("volterna::Picture") && object && object->isWidgetType())
        return new PictureAccessible(static_cast<Picture*>(object));
    return nullptr;
}

}  // namespace

Picture::Picture(QWidget* parent) : QWidget(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(pictureAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setFocusPolicy(Qt::NoFocus);
}

Picture::~Picture() = default;

void Picture::setPicture(const QString& name) {
    m_picture = name;
    m_slow = false;
    m_rendered = QPixmap();
    update();
}

void Picture::setBorder(bool border) {
    m_border = border;
    update();
}

QString Picture::resourcePath() const {
    const QString name = m_picture.isEmpty() ? objectName() : m_picture;
    if (name == QLatin1String("-"))  // a picture control without image
        return {};
    // A picture with words has an English variant, shown in the English program.
    if (currentLanguage() == Language::English) {
        const QString english = QStringLiteral(":/pictures/en/%1.svg").arg(name);
        if (QFile::exists(english))
            return english;
    }
    return QStringLiteral(":/pictures/%1.svg").arg(name);
}

void Picture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRectF target = rect();
    if (m_border) {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        target.adjust(1, 1, -1, -1);
    }
    const QString path = resourcePath();
    if (!path.isEmpty() && !drawPrerendered(painter, path, target, m_rendered))
        if (QSvgRenderer* renderer = rendererFor(path))
            drawPicture(painter, *renderer, target, m_slow, m_rendered);
    if (hasFocus()) {
        // The dotted frame of the focused control, as on the buttons.
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void Picture::paintVector(QPainter& painter, const QString& resourcePath, const QRectF& target,
                          bool border, bool paper) {
    QRectF inside = target;
    if (border) {
        painter.save();
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(target.adjusted(0.5, 0.5, -0.5, -0.5));
        painter.restore();
        inside.adjust(1, 1, -1, -1);
    }
    if (resourcePath.isEmpty())
        return;
    if (QSvgRenderer* renderer = rendererFor(paper ? paperPrefix + resourcePath : resourcePath))
        renderer->render(&painter, inside);
}

void Picture::hideEvent(QHideEvent* event) {
    // A hidden window keeps no pixels: they are rendered again when it is next shown.
    m_rendered = QPixmap();
    QWidget::hideEvent(event);
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void Picture::click() {
    if (isVisible() && isEnabled())
        emit clicked();
}

void Picture::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_clickable && !event->isAutoRepeat()) {
            click();
            return;
        }
        break;
    default: break;
    }
    QWidget::keyPressEvent(event);
}

void Picture::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void Picture::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void Picture::connectNotify(const QMetaMethod& signal) {
    if (signal == QMetaMethod::fromSignal(&Picture::clicked) && !m_clickable) {
        m_clickable = true;
        setFocusPolicy(Qt::TabFocus);
        setCursor(Qt::PointingHandCursor);
    }
    QWidget::connectNotify(signal);
}

}  // namespace volterna
