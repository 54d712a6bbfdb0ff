// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Pixels of a picture rendered at build time: a 12-byte header ("VPX1", width and height as
// 32-bit little-endian numbers), then the rows of premultiplied ARGB pixels, each a 32-bit
// little-endian number, with no padding. Reading them is one copy, with no decoding.

#include <QImage>
#include <QString>

namespace volterna {

// Writes an image in that form; false if the file cannot be written.
bool writePrerendered(const QImage& image, const QString& path);

// Reads pixels in that form (a file or a resource); a null image when the data is missing,
// damaged or of another size than `expected`.
QImage readPrerendered(const QString& path, const QSize& expected);

}  // namespace volterna
