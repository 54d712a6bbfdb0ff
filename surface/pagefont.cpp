// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "surface/pagefont.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <cmath>

namespace volterna {

namespace {

constexpr int kPagePixelSize = 10;
constexpr double kLineAdvance = 13.0;
constexpr double kBaselineOffset = 10.0;
constexpr double kColumnWidth = 5.0;
constexpr int kColumnsPerZone = 14;
constexpr double kTabInterval = 39.3;

// The fonts come from the resources; the Debian path is a fallback for programs that link the
// core library alone (benchmarks, tools), which carry no resources.
const char* const kFontFiles[] = {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"};
const char* const kResourceDir = ":/fonts/";
const char* const kSystemDir = "/usr/share/fonts/truetype/liberation2/";

QString loadFontFile(const char* name) {
    for (const char* dir : {kResourceDir, kSystemDir}) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(dir) + name);
        if (id >= 0)
            return QFontDatabase::applicationFontFamilies(id).value(0);
    }
    return {};
}

// Loads the files once per process and returns the family they define.
const QString& pinnedFamily() {
    static const QString family = [] {
        QString loaded;
        for (const char* file : kFontFiles) {
            const QString name = loadFontFile(file);
            if (loaded.isEmpty())
                loaded = name;
        }
        return loaded.isEmpty() ? QStringLiteral("Liberation Sans") : loaded;
    }();
    return family;
}

// Whole-pixel advances (full hinting) and no kerning make run widths sums of whole pixels,
// the same on every platform plugin; see the evidence in pagefont.h.
QFont pinnedFont(int pixelSize, bool bold) {
    QFont font(pinnedFamily());
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

}  // namespace

void installPinnedFonts() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QGuiApplication::setFont(pageFont());
}

QFont pageFont() {
    return pinnedFont(kPagePixelSize, false);
}

QFont pointFont(double points, bool bold) {
    const int pixels = static_cast<int>(std::lround(points * 96.0 / 72.0));
    return pinnedFont(pixels > 0 ? pixels : 1, bold);
}

double lineAdvance() {
    return kLineAdvance;
}

double baselineOffset() {
    return kBaselineOffset;
}

double columnWidth() {
    return kColumnWidth;
}

double printZoneWidth() {
    return kColumnWidth * kColumnsPerZone;
}

double tabInterval() {
    return kTabInterval;
}

}  // namespace volterna
