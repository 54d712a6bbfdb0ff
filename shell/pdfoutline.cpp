// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/pdfoutline.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace volterna {

namespace {

// The PDF's bytes seen as Latin-1 text: one character per byte, so offsets stay byte offsets.
class PdfText {
public:
    explicit PdfText(const QByteArray& pdf) : m_text(QString::fromLatin1(pdf)) {}

    // The dictionary of the last version of object `number` ("n 0 obj << ... >> endobj").
    std::optional<QString> object(int number) const {
        // The pattern depends on the number, so it is built on each call. Requiring the start of
        // the text or whitespace before the number keeps "12 0 obj" from matching inside "112 0
        // obj".
        const QRegularExpression start(QStringLiteral("(?:^|\\s)%1\\s+0\\s+obj\\b").arg(number));
        qsizetype at = -1;
        auto matches = start.globalMatch(m_text);
        // Every match is walked and the last one kept, so an object rewritten by an earlier
        // incremental update is read in its newest version. `at` ends just past "obj".
        while (matches.hasNext())
            at = matches.next().capturedEnd();
        if (at < 0)
            return std::nullopt;
        // The result is everything between "obj" and the next "endobj", including the "<<" and
        // ">>" of the dictionary. pdfOutlineUpdate strips those itself.
        const qsizetype end = m_text.indexOf(QLatin1String("endobj"), at);
        if (end < 0)
            return std::nullopt;
        return m_text.mid(at, end - at);
    }

    // The last trailer dictionary and the offset of the last cross-reference section.
    std::optional<QString> trailer() const {
        // lastIndexOf picks the trailer of the newest update. A file with no "trailer" keyword
        // gives nullopt, and pdfOutlineUpdate then returns empty.
        const qsizetype at = m_text.lastIndexOf(QLatin1String("trailer"));
        if (at < 0)
            return std::nullopt;
        const qsizetype end = m_text.indexOf(QLatin1String("startxref"), at);
        return end < 0 ? std::nullopt : std::optional<QString>(m_text.mid(at, end - at));
    }
    std::optional<qint64> startXref() const {
        // Anchored at the end of the text, so only the final startxref counts; whitespace after
        // %%EOF is allowed.
        static const QRegularExpression last(QStringLiteral("startxref\\s+(\\d+)\\s*%%EOF\\s*$"));
        const QRegularExpressionMatch m = last.match(m_text);
        return m.hasMatch() ? std::optional<qint64>(m.captured(1).toLongLong()) : std::nullopt;
    }

private:
    QString m_text;
};

std::optional<int> refAfter(const QString& dict, const QString& key) {
    // Matches only generation-0 references such as "/Root 5 0 R". The whitespace required after
    // the key keeps "/Pages" from matching a longer key name.
    const QRegularExpression re(QStringLiteral("/%1\\s+(\\d+)\\s+0\\s+R").arg(key));
    const QRegularExpressionMatch m = re.match(dict);
    return m.hasMatch() ? std::optional<int>(m.captured(1).toInt()) : std::nullopt;
}

bool isPagesNode(const QString& dict) {
    static const QRegularExpression pages(QStringLiteral("/Type\\s*/Pages\\b"));
    return pages.match(dict).hasMatch();
}

// The page objects in reading order, walking the page tree from `node`.
bool collectPages(const PdfText& pdf, int node, std::vector<int>& pages, int depth = 0) {
    // Any failure anywhere aborts the whole walk. The depth limit of 32 stops a cyclic page tree
    // from recursing without end.
    const std::optional<QString> dict = pdf.object(node);
    if (!dict || depth > 32)
        return false;
    // Any object whose dictionary is not of type /Pages is taken as a leaf page.
    if (!isPagesNode(*dict)) {
        pages.push_back(node);
        return true;
    }
    static const QRegularExpression kids(QStringLiteral("/Kids\\s*\\[([^\\]]*)\\]"));
    const QRegularExpressionMatch m = kids.match(*dict);
    if (!m.hasMatch())
        return false;
    static const QRegularExpression ref(QStringLiteral("(\\d+)\\s+0\\s+R"));
    // The references in /Kids are taken in their array order, which gives the pages in reading
    // order.
    auto refs = ref.globalMatch(m.captured(1));
    while (refs.hasNext())
        if (!collectPages(pdf, refs.next().captured(1).toInt(), pages, depth + 1))
            return false;
    return true;
}

// A text string the readers show with any character: UTF-16BE with its byte order mark.
QByteArray pdfTextString(const QString& text) {
    // Each UTF-16 code unit becomes four uppercase hex digits after the FEFF mark, so "é" gives
    // <FEFF00E9>. A hex string needs no escaping of parentheses or backslashes.
    QByteArray hex = "<FEFF";
    for (QChar c : text)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex + '>';
}

// One outline item dictionary. A link of 0 means none, because object 0 is never a real object.
struct Node {
    const OutlineItem* item = nullptr;
    int number = 0;
    int parent = 0;
    int prev = 0;
    int next = 0;
    int first = 0;
    int last = 0;
    int count = 0;  // open descendants
};

// Numbers the items depth first from `next`, filling `nodes`; returns the numbers of `items`.
std::vector<int> numberItems(const std::vector<OutlineItem>& items, int parent, int& next,
                             std::vector<Node>& nodes) {
    std::vector<int> numbers;
    for (const OutlineItem& item : items) {
        const size_t index = nodes.size();
        // The item's number is taken before its children are numbered, so a parent always precedes
        // its children. `index` is used instead of a reference because push_back in the recursion
        // may reallocate `nodes`.
        nodes.push_back({&item, next++, parent});
        numbers.push_back(nodes[index].number);
        const std::vector<int> children =
            numberItems(item.children, nodes[index].number, next, nodes);
        if (!children.empty()) {
            nodes[index].first = children.front();
            nodes[index].last = children.back();
        }
    }
    // Sibling links are set once all numbers at this level are known. For example, top items 11,
    // 12 and 15 (12 having children 13 and 14) link 11→12→15, with 12's prev set to 11.
    for (size_t i = 0; i < numbers.size(); ++i)
        for (Node& node : nodes) {
            if (node.number != numbers[i])
                continue;
            node.prev = i > 0 ? numbers[i - 1] : 0;
            node.next = i + 1 < numbers.size() ? numbers[i + 1] : 0;
        }
    return numbers;
}

int countOpen(const std::vector<OutlineItem>& items) {
    // Every descendant counts as open, so each level of the outline is shown expanded; a positive
    // /Count means open.
    int count = 0;
    for (const OutlineItem& item : items)
        count += 1 + countOpen(item.children);
    return count;
}

QByteArray ref(int number) {
    return QByteArray::number(number) + " 0 R";
}

}  // namespace

QByteArray pdfOutlineUpdate(const QByteArray& pdf, const std::vector<OutlineItem>& items) {
    if (!pdf.startsWith("%PDF-") || items.empty())
        return {};
    const PdfText text(pdf);
    const std::optional<QString> trailer = text.trailer();
    const std::optional<qint64> previousXref = text.startXref();
    if (!trailer || !previousXref)
        return {};
    static const QRegularExpression sizeKey(QStringLiteral("/Size\\s+(\\d+)"));
    // /Size is one more than the highest object number, so it is the first free number. With /Size
    // 40 the outline root is 40, items start at 41, and the new /Size is 41 plus the item count.
    const QRegularExpressionMatch size = sizeKey.match(*trailer);
    const std::optional<int> root = refAfter(*trailer, QStringLiteral("Root"));
    if (!size.hasMatch() || !root)
        return {};
    const std::optional<QString> catalog = text.object(*root);
    if (!catalog)
        return {};
    const std::optional<int> pageTree = refAfter(*catalog, QStringLiteral("Pages"));
    std::vector<int> pages;
    if (!pageTree || !collectPages(text, *pageTree, pages) || pages.empty())
        return {};
    const qsizetype open = catalog->indexOf(QLatin1String("<<"));
    const qsizetype close = catalog->lastIndexOf(QLatin1String(">>"));
    if (open < 0 || close <= open)
        return {};
    // Only the inner entries of the old catalog are kept. Any old /Outlines and /PageMode entries
    // are removed so that the new ones do not appear twice.
    QString entries = catalog->mid(open + 2, close - open - 2);
    entries.remove(QRegularExpression(QStringLiteral("/Outlines\\s+\\d+\\s+\\d+\\s+R")));
    entries.remove(QRegularExpression(QStringLiteral("/PageMode\\s*/\\w+")));

    // Object numbers: the outline root, then its items depth first, after the file's last one.
    const int outlineRoot = size.captured(1).toInt();
    int next = outlineRoot + 1;
    std::vector<Node> nodes;
    const std::vector<int> top = numberItems(items, outlineRoot, next, nodes);
    const int newSize = next;

    QByteArray update;
    // The newline puts the first object header on its own line.
    if (!pdf.endsWith('\n'))
        update += '\n';
    const qint64 base = pdf.size();
    std::vector<std::pair<int, qint64>> offsets;
    auto addObject = [&](int number, const QByteArray& body) {
        // Each offset is the original file's size plus the bytes appended so far, because the
        // update goes right after `pdf`.
        offsets.emplace_back(number, base + update.size());
        update += QByteArray::number(number) + " 0 obj\n" + body + "\nendobj\n";
    };

    // The catalog is rewritten under its own number, so the newest cross-reference entry for it
    // points here.
    addObject(*root, "<<" + entries.toLatin1() + " /Outlines " + ref(outlineRoot) +
                         " /PageMode /UseOutlines >>");
    addObject(outlineRoot, "<< /Type /Outlines /First " + ref(top.front()) + " /Last " +
                               ref(top.back()) + " /Count " + QByteArray::number(countOpen(items)) +
                               " >>");
    for (const Node& node : nodes) {
        // An out-of-range page index leads to the first or last page. /Fit shows the whole page.
        const int page = std::clamp(node.item->page, 0, int(pages.size()) - 1);
        QByteArray body = "<< /Title " + pdfTextString(node.item->title) + " /Parent " +
                          ref(node.parent) + " /Dest [" + ref(pages[size_t(page)]) + " /Fit]";
        if (node.prev)
            body += " /Prev " + ref(node.prev);
        if (node.next)
            body += " /Next " + ref(node.next);
        if (node.first) {
            body += " /First " + ref(node.first) + " /Last " + ref(node.last) + " /Count " +
                    QByteArray::number(countOpen(node.item->children));
        }
        addObject(node.number, body + " >>");
    }

    // The cross-reference section of this update: one subsection for the catalog, one for the
    // new objects, each entry exactly 20 bytes.
    std::sort(offsets.begin(), offsets.end());
    const qint64 xrefAt = base + update.size();
    update += "xref\n";
    size_t i = 0;
    while (i < offsets.size()) {
        size_t j = i + 1;
        while (j < offsets.size() && offsets[j].first == offsets[j - 1].first + 1)
            ++j;
        update +=
            QByteArray::number(offsets[i].first) + ' ' + QByteArray::number(qint64(j - i)) + '\n';
        for (size_t k = i; k < j; ++k)
            update += QByteArray::number(offsets[k].second).rightJustified(10, '0') + " 00000 n \n";
        i = j;
    }
    // /Info and /ID are carried over from the old trailer. /Prev links to the earlier
    // cross-reference so readers still find the original objects.
    QByteArray newTrailer =
        "trailer\n<< /Size " + QByteArray::number(newSize) + " /Root " + ref(*root);
    if (const std::optional<int> info = refAfter(*trailer, QStringLiteral("Info")))
        newTrailer += " /Info " + ref(*info);
    static const QRegularExpression idKey(QStringLiteral("/ID\\s*\\[[^\\]]*\\]"));
    const QRegularExpressionMatch id = idKey.match(*trailer);
    if (id.hasMatch())
        newTrailer += ' ' + id.captured(0).toLatin1();
    newTrailer += " /Prev " + QByteArray::number(*previousXref) + " >>\n";
    // startxref holds the absolute offset of this update's xref in the combined file.
    update += newTrailer + "startxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
    return update;
}

}  // namespace volterna
