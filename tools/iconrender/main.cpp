// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// iconrender <picture.svg> <out.png> <size>: renders the program's icon at one pixel size for the
// desktop's icon theme, at build time.

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char* argv[]) {
    // Raster rendering of a picture without text needs no display.
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        QTextStream(stderr) << "usage: iconrender <picture.svg> <out.png> <size>\n";
        return 2;
    }
    bool ok = false;
    const int size = QString::fromLocal8Bit(argv[3]).toInt(&ok);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!ok || size <= 0 || size > 1024 || !renderer.isValid()) {
        QTextStream(stderr) << "iconrender: bad picture or size\n";
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[2]))) {
        QTextStream(stderr) << "iconrender: could not write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
