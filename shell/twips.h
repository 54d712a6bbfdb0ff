// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Window designs give sizes and positions in twips; 15 twips are one pixel at 96 dots per inch.

#include <QRect>
#include <QSize>
#include <QtMath>

namespace volterna {

constexpr int twipsPerPixel = 15;

inline int px(int twips) {
    return qRound(twips / double(twipsPerPixel));
}
inline QSize twipsSize(int w, int h) {
    return {px(w), px(h)};
}
inline QRect twipsRect(int x, int y, int w, int h) {
    return {px(x), px(y), px(w), px(h)};
}

}  // namespace volterna
