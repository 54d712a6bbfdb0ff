#include "topics/hftransformer/transhf.h"

#include "shell/program.h"
#include "shell/scheduler.h"
#include "topics/hftransformer/exhf.h"

namespace volterna {

TransHF::TransHF(QWidget* parent)
    : TopicWindow({WindowId::TransHF,
                   QStringLiteral("Transformateur pour alimentation à découpage"), 8970, 5685},
                  WindowId::Menu, QStringLiteral("ImagePhotoTransfoHF"), parent) {
    m_ui.setupUi(this);
    finishTopicDesign();
    for (int n = 1; n <= 4; ++n)
        m_timers[size_t(n - 1)] = new Timer(QStringLiteral("Timer%1").arg(n), 2000, false, this);
    connect(m_ui.BPIntérêt, &QPushButton::clicked, this, &TransHF::showInterest);
    connect(m_ui.BPExemple, &QPushButton::clicked, this, &TransHF::showExample);
}

void TransHF::principeHF() {
    // The window is shown first and the menu disabled after.
    show();
    Program::instance().enable(WindowId::Menu, false);
}

void TransHF::showInterest() {
    focusAnnuler();
    transfoHF();
}

void TransHF::showExample() {
    focusAnnuler();
    Program::instance().get<ExHF>().fillFlybackDesign();
    openSubWindow(WindowId::ExHF);
}

}  // namespace volterna
