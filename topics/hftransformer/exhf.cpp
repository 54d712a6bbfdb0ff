// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "topics/hftransformer/exhf.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QScrollBar>

#include "surface/page.h"
#include "topics/hftransformer/flybacknotes.h"

namespace volterna {

ExHF::ExHF(QWidget* parent)
    : TopicWindow({WindowId::ExHF,
                   QCoreApplication::translate(
                       "ExHF", "Avant-projet d'une alimentation à découpage Flyback"),
                   8805, 5580},
                  WindowId::TransHF, QStringLiteral(""), parent) {
    m_ui.setupUi(this);
    finishTopicDesign();
    // Tab stops every eight average characters, as a text box of the system sets them.
    m_ui.Texte->setTabStopDistance(8 * QFontMetricsF(m_ui.Texte->font()).averageCharWidth());
}

void ExHF::fillFlybackDesign() {
    page().cls();
    page().print(flybackRequirementsText());
    // The notes are laid out again only when they differ from what the box holds (another
    // language): each opening otherwise rebuilt the whole text for the same words.
    const QString notes = flybackNotesText();
    if (notes != m_notes) {
        m_ui.Texte->setPlainText(notes);
        m_notes = notes;
    }
    m_ui.Texte->moveCursor(QTextCursor::Start);
    m_ui.Texte->verticalScrollBar()->setValue(0);
    m_ui.Texte->horizontalScrollBar()->setValue(0);
}

}  // namespace volterna
