#include "shell/picture.h"

#include <QAccessibleWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QSvgRenderer>

namespace volterna {

namespace {

// Each picture's SVG is parsed once and shared by every control that shows it.
QSvgRenderer* rendererFor(const QString& path) {
    static QHash<QString, QSvgRenderer*> cache;
    auto it = cache.find(path);
    if (it != cache.end())
        return *it;
    QSvgRenderer* renderer = QFile::exists(path) ? new QSvgRenderer(path) : nullptr;
    if (renderer && !renderer->isValid()) {
        delete renderer;
        renderer = nullptr;
    }
    cache.insert(path, renderer);
    return renderer;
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

// To assistive technologies a picture is a graphic named by its tooltip.
QAccessibleInterface* pictureAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("volterna::Picture") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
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
    if (!path.isEmpty())
        if (QSvgRenderer* renderer = rendererFor(path))
            drawPicture(painter, *renderer, target, m_slow, m_rendered);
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

}  // namespace volterna
