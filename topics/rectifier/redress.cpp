#include "topics/rectifier/redress.h"

namespace volterna {

Redress::Redress(QWidget* parent)
    : TopicWindow({WindowId::Redress, QStringLiteral("Redresseur"), 8970, 5685,
                   WindowDesign::Scale::Pixels, /*drawStyle=*/1},
                  WindowId::Menu, QStringLiteral("ImagePhotoRedresseur"), parent) {
    m_ui.setupUi(this);
    finishTopicDesign();
}

void Redress::showHalfWave() {
    openFromMenu();
}

void Redress::showBridge() {
    openFromMenu();
}

void Redress::showCentreTap() {
    openFromMenu();
}

}  // namespace volterna
