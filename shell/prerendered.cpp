// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/prerendered.h"

#include <QFile>
#include <QResource>
#include <QtEndian>
#include <cstring>

namespace volterna {

namespace {

constexpr char kMagic[4] = {'V', 'P', 'X', '1'};
// 4 magic bytes, then width and height as 32-bit numbers: 12 bytes before the pixels.
constexpr qsizetype kHeader = 12;

}  // namespace

bool writePrerendered(const QImage& source, const QString& path) {
    // Converted so every pixel is one premultiplied 32-bit ARGB value, the form readPrerendered
    // builds.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Sized in qsizetype before multiplying; a 100 x 50 image takes 12 + 100 * 50 * 4 = 20012
    // bytes.
    QByteArray data(kHeader + qsizetype(image.width()) * image.height() * 4, Qt::Uninitialized);
    char* out = data.data();
    std::memcpy(out, kMagic, 4);
    qToLittleEndian<quint32>(quint32(image.width()), out + 4);
    qToLittleEndian<quint32>(quint32(image.height()), out + 8);
    out += kHeader;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
        // Copied row by row through constScanLine, so any padding the image keeps at a row's end
        // never reaches the data.
        qToLittleEndian<quint32>(row, image.width(), out);
        out += qsizetype(image.width()) * 4;
    }
    QFile file(path);
    // False when the file cannot be opened or takes fewer bytes than the data holds.
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

QImage readPrerendered(const QString& path, const QSize& expected) {
    QByteArray data;
    // A leading colon names a Qt resource.
    if (path.startsWith(u':')) {
        QResource resource(path);
        if (!resource.isValid())
            return {};
        data = resource.uncompressedData();
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        data = file.readAll();
    }
    if (data.size() < kHeader || std::memcmp(data.constData(), kMagic, 4) != 0)
        return {};
    const quint32 width = qFromLittleEndian<quint32>(data.constData() + 4);
    const quint32 height = qFromLittleEndian<quint32>(data.constData() + 8);
    // The length must match the header exactly, which also keeps the row loop inside the data; an
    // empty expected size gives a null image.
    if (expected.isEmpty() || width != quint32(expected.width()) ||
        height != quint32(expected.height()) ||
        data.size() != kHeader + qsizetype(width) * height * 4)
        return {};
    QImage image(expected, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    const char* in = data.constData() + kHeader;
    for (int y = 0; y < image.height(); ++y) {
        qFromLittleEndian<quint32>(in, image.width(), image.scanLine(y));
        in += qsizetype(image.width()) * 4;
    }
    return image;
}

}  // namespace volterna
