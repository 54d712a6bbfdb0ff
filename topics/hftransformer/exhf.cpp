#include "topics/hftransformer/exhf.h"

namespace volterna {

ExHF::ExHF(QWidget* parent)
    : TopicWindow(
          {WindowId::ExHF, QStringLiteral("Avant-projet d'une alimentation à découpage Flyback"),
           8805, 5580},
          WindowId::TransHF, QStringLiteral(""), parent) {
    m_ui.setupUi(this);
    finishTopicDesign();
}

}  // namespace volterna
