#include "shell/picture.h"

#include <QAccessibleWidget>
#include <QFile>
#include <QHash>
#include <QMouseEvent>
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
            renderer->render(&painter, target);
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

}  // namespace volterna
