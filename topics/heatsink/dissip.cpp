#include "topics/heatsink/dissip.h"

#include "surface/page.h"

namespace volterna {

Dissip::Dissip(QWidget* parent)
    : TopicWindow({WindowId::Dissip, QStringLiteral("Dissipateur"), 8970, 5685}, WindowId::Menu,
                  QStringLiteral("ImagePhotoDissip"), parent) {
    m_ui.setupUi(this);
    finishTopicDesign();
}

void Dissip::showPage() {
    openFromMenu();
}

void Dissip::resetOnReturn() {
    page().cls();
}

}  // namespace volterna
