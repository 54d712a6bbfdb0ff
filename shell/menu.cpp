#include "shell/menu.h"

#include <QHash>
#include <QIcon>
#include <QMenu>

#include "shell/debut.h"
#include "shell/program.h"
#include "shell/tarvelon.h"
#include "shell/twips.h"
#include "surface/pageview.h"
#include "topics/filter/condo.h"
#include "topics/filter/filtrelc.h"
#include "topics/heatsink/dissip.h"
#include "topics/hftransformer/transhf.h"
#include "topics/linear/linear.h"
#include "topics/rectifier/redress.h"
#include "topics/switching/decoup.h"
#include "topics/transformer/transfo.h"

namespace volterna {

namespace {

// The menu bar, in order: name, caption (exact, trailing spaces space the titles apart on the
// bar) and the menu it stands under (empty: on the bar itself). An entry that other entries
// stand under is a sub-menu; the others are commands.
struct MenuEntry {
    const char* name;
    const char* caption;
    const char* under;
};

constexpr MenuEntry menuEntries[] = {
    {"Alimentation", "Alimentation      ", ""},
    {"Generalites", "Généralités", "Alimentation"},
    {"Lineaire", "Alimentation linéaire", "Alimentation"},
    {"Decoupage", "Alimentation à découpage", "Alimentation"},
    {"Comparative", "Etude comparative", "Alimentation"},
    {"Transformateur", "Transformateur      ", ""},
    {"Frequence", "Pour alimentation linéaire", "Transformateur"},
    {"HauteFrequence", "Pour alimentation à découpage", "Transformateur"},
    {"Redresseur", "Redresseur      ", ""},
    {"Simple", "Simple alternance", "Redresseur"},
    {"Double", "Double alternance", "Redresseur"},
    {"Graetz", "Par pont de Graetz", "Double"},
    {"Milieu", "Par transformateur à point milieu", "Double"},
    {"Filtre", "Filtre      ", ""},
    {"Condensateur", "Condensateur de filtrage", "Filtre"},
    {"Lc", "Filtre  L - C", "Filtre"},
    {"Dissipateur", "Dissipateur     ", ""},
    {"Apropos", "A propos...      ", ""},
    {"Auteur", "Auteur", "Apropos"},
    {"Tarvelon", "Tarvelon", "Apropos"},
    {"Quitter", "Quitter le programme", ""},
};

bool hasItemsUnder(const char* name) {
    for (const MenuEntry& e : menuEntries)
        if (qstrcmp(e.under, name) == 0)
            return true;
    return false;
}

}  // namespace

Menu::Menu(QWidget* parent)
    : Window({WindowId::Menu, QStringLiteral("Alimentations "), 9420, 6225}, parent),
      m_bar(new QMenuBar(this)) {
    m_bar->setObjectName(QStringLiteral("MenuBar"));
    m_bar->setNativeMenuBar(false);
    buildMenuBar();
    setWindowIcon(QIcon(QStringLiteral(":/pictures/volterna.svg")));
    finishDesign();

    // The menu bar stands above the client area.
    const int barHeight = m_bar->sizeHint().height();
    m_bar->setGeometry(0, 0, clientSize().width(), barHeight);
    pageView()->move(0, barHeight);
    setFixedSize(clientSize().width(), clientSize().height() + barHeight);
    centre();
}

void Menu::buildMenuBar() {
    QHash<QString, QMenu*> menus;
    for (const MenuEntry& e : menuEntries) {
        const QString name = QString::fromUtf8(e.name);
        const QString caption = QString::fromUtf8(e.caption);
        QMenu* under = menus.value(QString::fromUtf8(e.under));
        if (hasItemsUnder(e.name)) {
            QMenu* menu = under ? under->addMenu(caption) : m_bar->addMenu(caption);
            menu->setObjectName(name);
            menu->menuAction()->setObjectName(name);
            menus.insert(name, menu);
        } else {
            QAction* action = under ? under->addAction(caption) : m_bar->addAction(caption);
            action->setObjectName(name);
            connect(action, &QAction::triggered, this, [this, name] { choose(name); });
        }
    }
}

void Menu::choose(const QString& item) {
    Program& program = Program::instance();
    // "Généralités" and "Etude comparative" show their pages on the results window; they are
    // wired with those pages.
    if (item == u"Lineaire")
        program.get<Linear>().showPage();
    else if (item == u"Decoupage")
        program.get<Decoup>().showPage();
    else if (item == u"Frequence")
        program.get<Transfo>().principe();
    else if (item == u"HauteFrequence")
        program.get<TransHF>().principeHF();
    else if (item == u"Simple")
        program.get<Redress>().showHalfWave();
    else if (item == u"Graetz")
        program.get<Redress>().showBridge();
    else if (item == u"Milieu")
        program.get<Redress>().showCentreTap();
    else if (item == u"Condensateur")
        program.get<Condo>().showPage();
    else if (item == u"Lc")
        program.get<FiltreLC>().showPage();
    else if (item == u"Dissipateur")
        program.get<Dissip>().showPage();
    else if (item == u"Auteur")
        program.get<Debut>().showAuthor();
    else if (item == u"Tarvelon")
        program.get<Tarvelon>().showPublisher();
    else if (item == u"Quitter")
        program.quit();
}

}  // namespace volterna
