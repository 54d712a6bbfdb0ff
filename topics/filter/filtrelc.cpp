#include "topics/filter/filtrelc.h"

#include "surface/page.h"

namespace volterna {

FiltreLC::FiltreLC(QWidget* parent)
    : TopicWindow({WindowId::FiltreLC, QStringLiteral("Filtre"), 8970, 5685}, WindowId::Menu,
                  QStringLiteral("ImagePhotoFiltre"), parent) {
    m_ui.setupUi(this);
    finishTopicDesign();
}

void FiltreLC::showPage() {
    openFromMenu();
}

void FiltreLC::resetOnReturn() {
    page().cls();
}

}  // namespace volterna
