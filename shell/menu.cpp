// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/menu.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHash>
#include <QIcon>
#include <QMenu>
#include <QShortcut>

#include "shell/debut.h"
#include "shell/pageprint.h"
#include "shell/program.h"
#include "shell/tarvelon.h"
#include "shell/twips.h"
#include "surface/pageview.h"
#include "topics/filter/condo.h"
#include "topics/filter/filtrelc.h"
#include "topics/heatsink/dissip.h"
#include "topics/hftransformer/transhf.h"
#include "topics/linear/generalpages.h"
#include "topics/linear/linear.h"
#include "topics/rectifier/redress.h"
#include "topics/switching/decoup.h"
#include "topics/transformer/transfo.h"

namespace volterna {

namespace {

// The menu bar, in order, one row per item: name, caption (exact, trailing spaces space the
// titles apart on the bar; the French source, translated when the bar is built), the menu it stands
// under (empty: on the bar itself) and what choosing it does. An entry that other entries stand
// under is a sub-menu and has no action.
struct MenuEntry {
    const char* name;
    const char* caption;
    const char* under;
    void (*action)(Program&);
};

template <class W, void (W::*open)()>
void openWith(Program& program) {
    (program.get<W>().*open)();
}

const MenuEntry menuEntries[] = {
    {"Alimentation", QT_TRANSLATE_NOOP("Menu", "Alimentation      "), "", nullptr},
    {"Generalites", QT_TRANSLATE_NOOP("Menu", "Généralités"), "Alimentation", showGeneralPage},
    {"Lineaire", QT_TRANSLATE_NOOP("Menu", "Alimentation linéaire"), "Alimentation",
     openWith<Linear, &Linear::showPage>},
    {"Decoupage", QT_TRANSLATE_NOOP("Menu", "Alimentation à découpage"), "Alimentation",
     openWith<Decoup, &Decoup::showPage>},
    {"Comparative", QT_TRANSLATE_NOOP("Menu", "Etude comparative"), "Alimentation",
     showComparisonPage},
    {"Transformateur", QT_TRANSLATE_NOOP("Menu", "Transformateur      "), "", nullptr},
    {"Frequence", QT_TRANSLATE_NOOP("Menu", "Pour alimentation linéaire"), "Transformateur",
     openWith<Transfo, &Transfo::principe>},
    {"HauteFrequence", QT_TRANSLATE_NOOP("Menu", "Pour alimentation à découpage"), "Transformateur",
     openWith<TransHF, &TransHF::principeHF>},
    {"Redresseur", QT_TRANSLATE_NOOP("Menu", "Redresseur      "), "", nullptr},
    {"Simple", QT_TRANSLATE_NOOP("Menu", "Simple alternance"), "Redresseur",
     openWith<Redress, &Redress::showHalfWave>},
    {"Double", QT_TRANSLATE_NOOP("Menu", "Double alternance"), "Redresseur", nullptr},
    {"Graetz", QT_TRANSLATE_NOOP("Menu", "Par pont de Graetz"), "Double",
     openWith<Redress, &Redress::showBridge>},
    {"Milieu", QT_TRANSLATE_NOOP("Menu", "Par transformateur à point milieu"), "Double",
     openWith<Redress, &Redress::showCentreTap>},
    {"Filtre", QT_TRANSLATE_NOOP("Menu", "Filtre      "), "", nullptr},
    {"Condensateur", QT_TRANSLATE_NOOP("Menu", "Condensateur de filtrage"), "Filtre",
     openWith<Condo, &Condo::showPage>},
    {"Lc", QT_TRANSLATE_NOOP("Menu", "Filtre  L - C"), "Filtre",
     openWith<FiltreLC, &FiltreLC::showPage>},
    {"Dissipateur", QT_TRANSLATE_NOOP("Menu", "Dissipateur     "), "",
     openWith<Dissip, &Dissip::showPage>},
    {"Apropos", QT_TRANSLATE_NOOP("Menu", "A propos...      "), "", nullptr},
    {"Auteur", QT_TRANSLATE_NOOP("Menu", "Auteur"), "Apropos", openWith<Debut, &Debut::showAuthor>},
    {"Tarvelon", QT_TRANSLATE_NOOP("Menu", "Tarvelon"), "Apropos",
     openWith<Tarvelon, &Tarvelon::showPublisher>},
    {"Quitter", QT_TRANSLATE_NOOP("Menu", "Quitter le programme"), "",
     [](Program& program) { program.quit(); }},
};

bool hasItemsUnder(const char* name) {
    for (const MenuEntry& e : menuEntries)
        if (qstrcmp(e.under, name) == 0)
            return true;
    return false;
}

}  // namespace

Menu::Menu(QWidget* parent)
    : Window({WindowId::Menu, QCoreApplication::translate("Menu", "Alimentations "), 9420, 6225},
             parent),
      m_bar(new QMenuBar(this)) {
    m_bar->setObjectName(QStringLiteral("MenuBar"));
    m_bar->setNativeMenuBar(false);
    buildMenuBar();
    // F10 opens the first menu of the bar, as on other desktop programs; Alt alone highlights
    // the bar (the program's style allows it), and the arrows then move along it.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, [this] {
        if (!m_bar->actions().isEmpty())
            m_bar->setActiveAction(m_bar->actions().constFirst());
    });
    setWindowIcon(QIcon(QStringLiteral(":/pictures/volterna.svg")));
    finishDesign();
    installProgramPrinting(*this);

    // The menu bar stands above the client area.
    const int barHeight = m_bar->sizeHint().height();
    m_bar->setGeometry(0, 0, clientSize().width(), barHeight);
    pageView()->move(0, barHeight);
    setFixedSize(clientSize().width(), clientSize().height() + barHeight);
    centre();
}

void Menu::closeBoxPressed() {
    // Only when the menu may be used: no topic window open over it, no modal window up.
    if (!isVisible() || !isEnabled() || QApplication::activeModalWidget())
        return;
    if (auto* quitter = m_bar->findChild<QAction*>(QStringLiteral("Quitter")))
        quitter->trigger();
}

bool Menu::staysShown() const {
    return Program::instance().windowInControl() != this;
}

void Menu::buildMenuBar() {
    QHash<QString, QMenu*> menus;
    for (const MenuEntry& e : menuEntries) {
        const QString name = QString::fromUtf8(e.name);
        const QString caption = QCoreApplication::translate("Menu", e.caption);
        QMenu* under = menus.value(QString::fromUtf8(e.under));
        if (hasItemsUnder(e.name)) {
            QMenu* menu = under ? under->addMenu(caption) : m_bar->addMenu(caption);
            menu->setObjectName(name);
            menu->menuAction()->setObjectName(name);
            menus.insert(name, menu);
        } else {
            QAction* action = under ? under->addAction(caption) : m_bar->addAction(caption);
            action->setObjectName(name);
            if (e.action)
                connect(action, &QAction::triggered, this,
                        [run = e.action] { run(Program::instance()); });
        }
    }
}

}  // namespace volterna
