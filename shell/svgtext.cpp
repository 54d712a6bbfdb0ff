// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/svgtext.h"

#include <QFont>
#include <QImage>
#include <QRegularExpression>
#include <QTextLayout>
#include <QTextStream>

#include "surface/pagefont.h"

namespace volterna {

namespace {

QString attribute(const QString& attributes, const QString& name) {
    const QRegularExpression re(QStringLiteral("\\b%1=\"([^\"]*)\"").arg(name));
    const QRegularExpressionMatch m = re.match(attributes);
    return m.hasMatch() ? m.captured(1) : QString();
}

QString unescaped(QString text) {
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&#39;"), QLatin1String("'"));
    text.replace(QLatin1String("&apos;"), QLatin1String("'"));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

// A device of 72 dots per inch, the writer's resolution: there a font of `size` points is `size`
// pixels high, which is what the writer's font-size says.
const QImage& writerDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        image.setDotsPerMeterX(2835);
        image.setDotsPerMeterY(2835);
        return image;
    }();
    return device;
}

// The x of each character of `text` drawn from `x0` in the font the attributes name, as the
// program lays it out; empty when the font cannot be made.
QStringList characterPositions(const QString& attributes, const QString& text, double x0) {
    bool ok = false;
    const double size = attribute(attributes, QStringLiteral("font-size")).toDouble(&ok);
    const QString family = attribute(attributes, QStringLiteral("font-family"));
    if (!ok || size <= 0 || family.isEmpty())
        return {};
    QFont font = pageFont();  // the page's hinting and kerning
    font.setFamily(family);
    font.setPointSizeF(size);
    const int weight = attribute(attributes, QStringLiteral("font-weight")).toInt(&ok);
    if (ok && weight >= 1 && weight <= 1000)
        font.setWeight(QFont::Weight(weight));
    // The titles of the paper sheets, the only bold text on paper, are set without hinting.
    if (font.weight() >= QFont::DemiBold)
        font.setHintingPreference(QFont::PreferNoHinting);
    font.setItalic(attribute(attributes, QStringLiteral("font-style")) == u"italic");

    QTextLayout layout(text, font, const_cast<QImage*>(&writerDevice()));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return {};
    QStringList xs;
    for (int i = 0; i < text.size(); ++i)
        xs << QString::number(x0 + line.cursorToX(i), 'g', 7);
    return xs;
}

}  // namespace

QByteArray placeSvgGlyphs(const QByteArray& svg) {
    static const QRegularExpression textElement(QStringLiteral("<text\\b([^>]*)>([^<]*)</text>"));
    static const QRegularExpression xAttribute(QStringLiteral("\\bx=\"([^\"]*)\""));
    const QString in = QString::fromUtf8(svg);
    QString out;
    out.reserve(in.size() + in.size() / 2);
    qsizetype done = 0;
    auto matches = textElement.globalMatch(in);
    while (matches.hasNext()) {
        const QRegularExpressionMatch m = matches.next();
        const QString attributes = m.captured(1);
        const QString text = unescaped(m.captured(2));
        const QRegularExpressionMatch x = xAttribute.match(attributes);
        bool ok = false;
        const double x0 = x.hasMatch() ? x.captured(1).toDouble(&ok) : 0;
        if (!ok || text.trimmed().isEmpty() || text.contains(u'\t'))
            continue;
        const QStringList xs = characterPositions(attributes, text, x0);
        if (xs.size() != text.size())
            continue;
        // Each word starts where the program put it, with the spaces after it; the spaces that
        // lead the run stand alone at the run's start.
        QString content;
        qsizetype i = 0;
        while (i < text.size()) {
            const qsizetype start = i;
            if (i == 0)
                while (i < text.size() && text.at(i) == u' ')
                    ++i;
            if (i == start) {
                while (i < text.size() && text.at(i) != u' ')
                    ++i;
                while (i < text.size() && text.at(i) == u' ')
                    ++i;
            }
            content += QStringLiteral("<tspan x=\"%1\">%2</tspan>")
                           .arg(xs.at(start), text.mid(start, i - start).toHtmlEscaped());
        }
        out += QStringView(in).mid(done, m.capturedStart(2) - done);
        out += content;
        done = m.capturedEnd(2);
    }
    out += QStringView(in).mid(done);
    return out.toUtf8();
}

}  // namespace volterna
