// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// prerender <picture.svg> <out> <width> <height> [font files...]: renders a detailed picture
// (a photograph, the splash's drawing) to pixels at build time, exactly as the picture control
// would render it on screen, so that the program copies pixels instead of drawing hundreds of
// shapes the first time the picture is shown. The fonts are the pinned font files the program
// loads, so that the text in the picture comes out the same.
//
// <out> ending in ".png" is a PNG (to look at); otherwise it is the pixels as the program reads
// them (see shell/prerendered.h): no decoding at all, where a PNG takes longer to decode than
// the picture's frame allows. The resource compiler compresses them.

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include "shell/prerendered.h"

int main(int argc, char* argv[]) {
    // Rendering into an image needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 5) {
        QTextStream(stderr) << "usage: prerender <picture.svg> <out.png> <width> <height> "
                               "[font files...]\n";
        return 2;
    }
    for (int i = 5; i < argc; ++i)
        if (QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[i])) < 0) {
            QTextStream(stderr) << "prerender: could not load the font " << argv[i] << "\n";
            return 1;
        }
    bool okW = false, okH = false;
    const int width = QString::fromLocal8Bit(argv[3]).toInt(&okW);
    const int height = QString::fromLocal8Bit(argv[4]).toInt(&okH);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!okW || !okH || width <= 0 || height <= 0 || width > 4096 || height > 4096 ||
        !renderer.isValid()) {
        QTextStream(stderr) << "prerender: bad picture or size\n";
        return 1;
    }
    // The same steps as the picture control's kept pixels: a transparent image of the target's
    // pixel size, the picture rendered over all of it.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, width, height));
    painter.end();
    const QString out = QString::fromLocal8Bit(argv[2]);
    const bool saved = out.endsWith(QLatin1String(".png")) ? image.save(out)
                                                           : volterna::writePrerendered(image, out);
    if (!saved) {
        QTextStream(stderr) << "prerender: could not write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
