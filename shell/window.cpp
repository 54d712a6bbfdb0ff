// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include "shell/accessibility.h"
#include "shell/pageprint.h"
#include "shell/picture.h"
#include "shell/program.h"
#include "shell/twips.h"
#include "surface/page.h"
#include "surface/pagefont.h"
#include "surface/pageview.h"

namespace volterna {

namespace {

Qt::WindowFlags flagsFor(WindowId id) {
    // No system menu, no close, minimise or maximise box; only the menu window is a normal
    // window listed in the task bar, all others have the small tool-window border.
    const Qt::WindowFlags common = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (id == WindowId::Menu)
        return Qt::Window | Qt::MSWindowsFixedSizeDialogHint | common;
    return Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | common;
}

PageDesign pageDesignFor(const WindowDesign& d) {
    PageDesign page;
    page.clientSize = twipsSize(d.clientWidthTwips, d.clientHeightTwips);
    page.drawStyle = DrawStyle(d.drawStyle);
    switch (d.scale) {
    case WindowDesign::Scale::Pixels: page.scale = PageScale::pixels(); break;
    case WindowDesign::Scale::Twips: page.scale = PageScale::twips(); break;
    case WindowDesign::Scale::User:
        page.scale = PageScale::user(d.userScaleWidth, d.userScaleHeight);
        break;
    }
    return page;
}

// Read-only text boxes of the program are grey, borderless and keep black text even inside
// the disabled frames that make them inert; some are centred or have a font of their own.
void designTextBox(QTextEdit* box) {
    QPalette palette = box->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, QColor(192, 192, 192));
        palette.setColor(group, QPalette::Text, Qt::black);
    }
    box->setPalette(palette);
    box->setAcceptRichText(false);
    box->setTextInteractionFlags(Qt::NoTextInteraction);
    if (!box->property("bordered").toBool())
        box->setFrameShape(QFrame::NoFrame);
    box->document()->setDocumentMargin(0);
    const QVariant points = box->property("fontPoints");
    if (points.isValid())
        box->setFont(pointFont(points.toDouble(), box->property("fontBold").toBool()));
    if (box->property("centred").toBool()) {
        QTextOption option = box->document()->defaultTextOption();
        option.setAlignment(Qt::AlignHCenter);
        box->document()->setDefaultTextOption(option);
        box->setPlainText(box->toPlainText());  // re-lay the designed text with the alignment
    }
}

}  // namespace

Window::Window(const WindowDesign& design, QWidget* parent)
    : QDialog(parent, flagsFor(design.id)), m_design(design) {
    setObjectName(windowName(design.id));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);
    setSizeGripEnabled(false);

    m_page = new Page(pageDesignFor(design), this);
    m_pageView = new PageView(m_page, this);
    m_pageView->setGeometry(QRect(QPoint(0, 0), clientSize()));
}

Window::~Window() = default;

QSize Window::clientSize() const {
    return twipsSize(m_design.clientWidthTwips, m_design.clientHeightTwips);
}

Page& Window::page() {
    return *m_page;
}

void Window::finishDesign() {
    setWindowTitle(m_design.caption);
    setFixedSize(clientSize());
    m_pageView->lower();

    for (QTextEdit* box : findChildren<QTextEdit*>())
        if (box->property("greyTextBox").toBool())
            designTextBox(box);
    // Accessible names: a button's caption, or its tooltip when it shows a picture; tooltips
    // are the descriptions.
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        if (button->text().isEmpty() && button->accessibleName().isEmpty())
            button->setAccessibleName(button->toolTip());
    for (Picture* picture : findChildren<Picture*>())
        if (picture->accessibleName().isEmpty())
            picture->setAccessibleName(picture->toolTip());
    installPrinting(*this);
    completeAccessibility(*this);
    centre();
}

void Window::centre() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->geometry();
    const QSize outer = frameGeometry().size().expandedTo(size());
    move(available.x() + (available.width() - outer.width()) / 2,
         available.y() + (available.height() - outer.height()) / 2);
}

void Window::leaveTo(WindowId giveBack) {
    Program::instance().enable(giveBack);
    hide();
}

void Window::closeWindow() {
    m_closeRequested = true;
    hide();
}

void Window::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window opens with the keyboard on its default button ("Retourner", "OK") unless one of
    // its controls already has it, so that Enter means what the window says it means.
    if (!focusWidget())
        for (QPushButton* button : findChildren<QPushButton*>())
            if (button->isDefault() && button->isVisibleTo(this) && button->isEnabled()) {
                button->setFocus(Qt::OtherFocusReason);
                break;
            }
    // Centred when loaded; once shown, the border's size is known and the outer window is
    // centred exactly. No window moves after that.
    if (!m_placed) {
        m_placed = true;
        centre();
    }
}

void Window::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // The topic windows stay loaded while hidden: a hidden window gives back the image it is
    // painted into (a full window of pixels each), which is made again when it is next shown.
    // (One pixel, not an empty size: the X11 backing store cannot be made empty.)
    if (isWindow() && !event->spontaneous())
        if (QBackingStore* store = backingStore())
            store->resize(QSize(1, 1));
}

void Window::keyPressEvent(QKeyEvent* event) {
    // Escape is bound to nothing in any window of the program.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Window::setVisible(bool visible) {
    if (visible && !isVisible()) {
        m_owner = ownerWhenShown();
        if (!windowHandle())
            create();
        QWindow* ownerWindow = m_owner ? m_owner->windowHandle() : nullptr;
        if (windowHandle() && ownerWindow != windowHandle())
            windowHandle()->setTransientParent(ownerWindow);
    }
    QDialog::setVisible(visible);
}

QWidget* Window::ownerWhenShown() const {
    return Program::instance().windowInControl(this);
}

void Window::closeBoxPressed() {
    // Only while the window itself has control: a disabled window (under a sub-window) or a
    // window under a modal one does not act.
    const QWidget* modal = QApplication::activeModalWidget();
    if (m_closeBoxButton && isVisible() && m_closeBoxButton->isVisible() &&
        m_closeBoxButton->isEnabled() && (!modal || modal == this))
        m_closeBoxButton->click();
}

void Window::closeEvent(QCloseEvent* event) {
    // The windows have no close box; where a window manager still draws one, it stands for the
    // window's own way out ("Retourner", "Annuler", "OK"), run once the close request is over.
    // The program itself never closes a window this way (it hides or destroys it), so every
    // close request is the student's.
    event->ignore();
    QTimer::singleShot(0, this, &Window::closeBoxPressed);
}

void Window::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    switch (event->type()) {
    case QEvent::WindowStateChange:
        // A window manager that still minimises a window would leave the student facing a
        // disabled window with no way back: the window comes back at once.
        if ((windowState() & Qt::WindowMinimized) && staysShown())
            QTimer::singleShot(0, this, [this] {
                if (isVisible() && (windowState() & Qt::WindowMinimized)) {
                    setWindowState(windowState() & ~Qt::WindowMinimized);
                    Program::instance().giveControlBack();
                }
            });
        break;
    case QEvent::ActivationChange:
        // A window that cannot take input (the menu under a topic window, a topic window under
        // its sub-window) hands the keyboard on to the window that has control.
        if (isActiveWindow() && !isEnabled())
            Program::instance().giveControlBack();
        break;
    default: break;
    }
}

void Window::reject() {
    // Nothing dismisses a window but its buttons.
}

}  // namespace volterna
