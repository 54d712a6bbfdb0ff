// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "topics/switching/fly.h"

#include <QCoreApplication>

#include "shell/picture.h"

namespace volterna {

Fly::Fly(QWidget* parent)
    : TopicWindow({WindowId::Fly, QCoreApplication::translate("Fly", "Alimentation à découpage"),
                   8730, 5685},
                  WindowId::Decoup, QString(), parent) {
    m_ui.setupUi(this);
    finishTopicDesign();
    // The bordered text box keeps its text a few pixels inside the border; the runs of spaces of
    // the texts then push the second half of their lines onto the next line.
    m_ui.Text1->document()->setDocumentMargin(textInset);
    connect(m_ui.ImageOscillo, &Picture::clicked, this, &Fly::showOscillograms);
    connect(m_ui.BPChoix, &QPushButton::clicked, this, &Fly::writeChoice);
}

Picture* Fly::schematicOf(Converter converter) {
    return converter == Converter::Forward ? m_ui.ImageForward : m_ui.ImageFly;
}

Picture* Fly::oscillogramsOf(Converter converter) {
    switch (converter) {
    case Converter::FlyComplete: return m_ui.ImageCourbeFlyComplete;
    case Converter::FlyIncomplete: return m_ui.ImageCourbeFlyIncomplete;
    case Converter::Forward: return m_ui.ImageCourbeForward;
    }
    return nullptr;
}

void Fly::prepare(Converter converter) {
    m_ui.BPChoix->setVisible(true);
    m_ui.ImageOscillo->setVisible(true);
    m_ui.Text1->clear();
    setWindowTitle(converterCaption(converter));
    schematicOf(converter)->setVisible(true);
    m_ui.ImageCourbe->setVisible(true);
}

// The handlers below leave the keyboard focus where it is.

void Fly::showOscillograms() {
    m_ui.ImageCourbe->setVisible(false);
    m_ui.ImageOscillo->setVisible(false);
    if (const std::optional<Converter> shown = converterOfCaption(windowTitle()))
        oscillogramsOf(*shown)->setVisible(true);
}

void Fly::writeChoice() {
    m_ui.BPChoix->setVisible(false);
    const std::optional<Converter> shown = converterOfCaption(windowTitle());
    if (!shown)
        return;
    m_ui.Text1->setPlainText(converterChoiceText(*shown));
    if (*shown != Converter::Forward)
        m_ui.Frame1->setVisible(true);
}

void Fly::resetOnReturn() {
    for (Picture* picture : {m_ui.ImageFly, m_ui.ImageForward, m_ui.ImageCourbeFlyComplete,
                             m_ui.ImageCourbeFlyIncomplete, m_ui.ImageCourbeForward})
        picture->setVisible(false);
}

}  // namespace volterna
