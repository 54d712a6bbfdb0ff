// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/menu.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHash>
#include <QIcon>
#include <QMenu>
#include <QShortcut>

#include "shell/pageprint.h"
#include "shell/program.h"
#include "shell/twips.h"
#include "surface/pageview.h"

namespace volterna {

namespace {

bool hasItemsUnder(std::span<const MenuEntry> entries, const char* name) {
    for (const MenuEntry& e : entries)
        if (qstrcmp(e.under, name) == 0)
            return true;
    return false;
}

}  // namespace

Menu::Menu(std::span<const MenuEntry> entries, QWidget* parent)
    : Window({WindowId::Menu, QCoreApplication::translate("Menu", "Alimentations "), 9420, 6225},
             parent),
      m_bar(new QMenuBar(this)) {
    m_bar->setObjectName(QStringLiteral("MenuBar"));
    m_bar->setNativeMenuBar(false);
    buildMenuBar(entries);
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

void Menu::buildMenuBar(std::span<const MenuEntry> entries) {
    QHash<QString, QMenu*> menus;
    for (const MenuEntry& e : entries) {
        const QString name = QString::fromUtf8(e.name);
        const QString caption = QCoreApplication::translate("Menu", e.caption);
        QMenu* under = menus.value(QString::fromUtf8(e.under));
        if (hasItemsUnder(entries, e.name)) {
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
