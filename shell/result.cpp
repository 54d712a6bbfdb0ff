#include "shell/result.h"

#include <QCoreApplication>

namespace volterna {

Result::Result(QWidget* parent)
    : Window({WindowId::Result, QCoreApplication::translate("Result", "Résultats"), 7635, 4875,
              WindowDesign::Scale::Pixels, /*drawStyle=*/1},
             parent) {
    m_ui.setupUi(this);
    finishDesign();
    connect(m_ui.Annuler, &QPushButton::clicked, this, &Result::retourner);
}

void Result::retourner() {
    closeWindow();
    m_ui.ImageConvention->setVisible(false);
    m_ui.ImageFondamental->setVisible(false);
}

}  // namespace volterna
