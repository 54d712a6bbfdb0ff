#include "topics/switching/decoup.h"

#include "surface/page.h"

namespace volterna {

Decoup::Decoup(QWidget* parent)
    : TopicWindow(
          {WindowId::Decoup, QStringLiteral("Principe d'une alimentation à découpage"), 8970, 5685},
          WindowId::Menu, QStringLiteral("ImagePhotoDecoupage"), parent) {
    m_ui.setupUi(this);
    finishTopicDesign();
}

void Decoup::showPage() {
    openFromMenu();
}

void Decoup::resetOnReturn() {
    page().cls();
}

}  // namespace volterna
