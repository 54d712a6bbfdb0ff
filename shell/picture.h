// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A picture control: shows one SVG picture of the resources, scaled to its rectangle, sharp at
// any device pixel ratio. The picture is named after the control ("ImageCourbe" shows
// ":/pictures/ImageCourbe.svg") unless its `picture` property names another one. A picture may
// have a single border and may be clicked: a picture whose click something listens to takes the
// keyboard focus with Tab (Space or Enter then press it) and is a button to assistive
// technologies, which can press it.

#include <QPixmap>
#include <QString>
#include <QWidget>

class QPainter;
class QRectF;
class QSvgRenderer;

namespace volterna {

class Picture : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture WRITE setPicture)
    Q_PROPERTY(bool border READ hasBorder WRITE setBorder)
public:
    explicit Picture(QWidget* parent = nullptr);
    ~Picture() override;

    QString picture() const { return m_picture; }
    void setPicture(const QString& name);
    bool hasBorder() const { return m_border; }
    void setBorder(bool border);

    // The resource path of the picture shown (empty for a picture without image).
    QString resourcePath() const;

    // Whether something listens to the picture's click.
    bool isClickable() const { return m_clickable; }
    // Clicks the picture as the mouse does; a hidden or disabled picture does nothing.
    void click();

    // Draws a picture of the resources (and its border) into `target` with the painter's own
    // engine, always as vectors: what printing and export put on paper. On paper, the window
    // grey of the picture is white.
    static void paintVector(QPainter& painter, const QString& resourcePath, const QRectF& target,
                            bool border, bool paper = true);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void connectNotify(const QMetaMethod& signal) override;

private:
    QString m_picture;
    bool m_border = false;
    bool m_clickable = false;
    // A picture slow to draw keeps its rendered pixels while it is shown.
    bool m_slow = false;
    QPixmap m_rendered;
};

}  // namespace volterna
