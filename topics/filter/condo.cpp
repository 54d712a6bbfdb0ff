#include "topics/filter/condo.h"

namespace volterna {

Condo::Condo(QWidget* parent)
    : TopicWindow({WindowId::Condo, QStringLiteral("Condensateur"), 8970, 5685}, WindowId::Menu,
                  QStringLiteral("ImagePhotoCondo"), parent) {
    m_ui.setupUi(this);
    finishTopicDesign();
}

void Condo::showPage() {
    openFromMenu();
}

}  // namespace volterna
