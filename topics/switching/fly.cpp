#include "topics/switching/fly.h"

namespace volterna {

Fly::Fly(QWidget* parent)
    : TopicWindow({WindowId::Fly, QStringLiteral("Alimentation à découpage"), 8730, 5685},
                  WindowId::Decoup, QStringLiteral(""), parent) {
    m_ui.setupUi(this);
    finishTopicDesign();
}

}  // namespace volterna
