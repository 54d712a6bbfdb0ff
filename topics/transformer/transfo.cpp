#include "topics/transformer/transfo.h"

#include "shell/program.h"
#include "shell/scheduler.h"

namespace volterna {

Transfo::Transfo(QWidget* parent)
    : TopicWindow({WindowId::Transfo, QStringLiteral("Transformateur pour alimentation linéaire"),
                   8970, 5685},
                  WindowId::Menu, QStringLiteral("ImagePhotoTransfo"), parent) {
    m_ui.setupUi(this);
    finishTopicDesign();
    for (int n = 1; n <= 4; ++n)
        m_timers[size_t(n - 1)] = new Timer(QStringLiteral("Timer%1").arg(n), 2000, false, this);
}

void Transfo::principe() {
    // The window is shown first and the menu disabled after.
    show();
    Program::instance().enable(WindowId::Menu, false);
}

void Transfo::resetOnReturn() {
    for (Timer* timer : m_timers)
        timer->setEnabled(false);
}

}  // namespace volterna
