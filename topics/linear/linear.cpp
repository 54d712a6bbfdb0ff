#include "topics/linear/linear.h"

#include "surface/page.h"

namespace volterna {

Linear::Linear(QWidget* parent)
    : TopicWindow(
          {WindowId::Linear, QStringLiteral("Principe d'une alimentation linéaire"), 8970, 5685},
          WindowId::Menu, QStringLiteral("ImagePhotoLineaire"), parent) {
    m_ui.setupUi(this);
    finishTopicDesign();
}

void Linear::showPage() {
    openFromMenu();
}

void Linear::resetOnReturn() {
    page().cls();
}

}  // namespace volterna
