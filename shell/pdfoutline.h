// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Bookmarks (the document outline) for the PDF files the program writes. The toolkit's PDF
// writer has no outline of its own, so the outline is added afterwards as an incremental update:
// the file is left as written and the outline objects, a new catalog that points to them, a
// cross-reference section for those objects and a trailer are appended. Readers take the last
// update.

#include <QByteArray>
#include <QString>
#include <vector>

namespace volterna {

struct OutlineItem {
    QString title;
    int page = 0;  // index of the paper page it leads to, from 0
    std::vector<OutlineItem> children;
};

// The bytes to append to `pdf` so that it opens with `items` as its outline; empty when the file
// is not a PDF whose catalog and pages can be found (it is then left without an outline).
QByteArray pdfOutlineUpdate(const QByteArray& pdf, const std::vector<OutlineItem>& items);

}  // namespace volterna
