// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>

namespace volterna {

namespace {

// What a text box shows, read as a screen reader speaks it: the runs of spaces that place the
// prompts' line breaks and the line breaks themselves read as one space.
QString spokenText(const QTextEdit* box) {
    return box ? box->toPlainText().simplified() : QString();
}

// The text box of the window that labels an entry box (its `labelledBy` property), or nullptr.
QTextEdit* labelOf(const QLineEdit* entry) {
    const QString name = entry->property("labelledBy").toString();
    if (name.isEmpty())
        return nullptr;
    return entry->window()->findChild<QTextEdit*>(name);
}

// The entry boxes of the window that a text box labels.
QList<QLineEdit*> entriesLabelledBy(const QTextEdit* box) {
    QList<QLineEdit*> entries;
    if (box->objectName().isEmpty())
        return entries;
    for (QLineEdit* entry : box->window()->findChildren<QLineEdit*>())
        if (entry->property("labelledBy").toString() == box->objectName())
            entries << entry;
    return entries;
}

bool isGreyTextBox(const QObject* object) {
    return qobject_cast<const QTextEdit*>(object) && object->property("greyTextBox").toBool();
}

// An entry box named and labelled by the text box that asks for it. The toolkit's own line
// edit interface cannot be extended, so this one gives the same text and editing to assistive
// technologies, and the relation.
class LabelledEntryAccessible : public QAccessibleWidget,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface {
public:
    explicit LabelledEntryAccessible(QLineEdit* entry)
        : QAccessibleWidget(entry, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            if (!entry()->accessibleName().isEmpty())
                return entry()->accessibleName();
            return spokenText(labelOf(entry()));
        case QAccessible::Value: return entry()->text();
        default: return QAccessibleWidget::text(t);
        }
    }

    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value && !entry()->isReadOnly())
            entry()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (entry()->isReadOnly())
            s.readOnly = true;
        else
            s.editable = true;
        s.selectableText = true;
        return s;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        auto related = QAccessibleWidget::relations(match);
        if (match & QAccessible::Label)
            if (QTextEdit* label = labelOf(entry()))
                if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label))
                    related.append({iface, QAccessible::Label});
        return related;
    }

    // --- text ---
    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (index == 0 && entry()->hasSelectedText()) {
            *startOffset = entry()->selectionStart();
            *endOffset = entry()->selectionEnd();
        }
    }
    int selectionCount() const override { return entry()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int index) override {
        if (index == 0)
            entry()->deselect();
    }
    void setSelection(int index, int startOffset, int endOffset) override {
        if (index == 0)
            entry()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return entry()->cursorPosition(); }
    void setCursorPosition(int position) override { entry()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        if (startOffset > endOffset)
            return {};
        return entry()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(entry()->text().size()); }
    QRect characterRect(int offset) const override {
        const QString text = entry()->text();
        if (offset < 0 || offset >= text.size())
            return {};
        // The caret's rectangle places the text (it scrolls in a long entry); the characters
        // before the offset place the character from there.
        const QRect caret = entry()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QFontMetrics metrics(entry()->font());
        const int x = caret.x() - metrics.horizontalAdvance(text.left(entry()->cursorPosition())) +
                      metrics.horizontalAdvance(text.left(offset));
        const QRect local(x, caret.y(), metrics.horizontalAdvance(text.at(offset)), caret.height());
        return QRect(entry()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return entry()->cursorPositionAt(entry()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int) override { entry()->setCursorPosition(startIndex); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = offset;
        *endOffset = offset;
        return {};
    }

    // --- editing, within the entry's own limits (its maximum length) ---
    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, {});
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (entry()->isReadOnly())
            return;
        QString all = entry()->text();
        startOffset = qBound(0, startOffset, static_cast<int>(all.size()));
        endOffset = qBound(startOffset, endOffset, static_cast<int>(all.size()));
        all.replace(startOffset, endOffset - startOffset, text);
        entry()->setText(all);
    }

private:
    QLineEdit* entry() const { return static_cast<QLineEdit*>(widget()); }
};

// A grey, inert text box read as static text. Its frame is disabled only to keep it out of the
// keyboard's way, so it is greyed to assistive technologies only when its window is.
class StaticTextAccessible : public QAccessibleWidget {
public:
    explicit StaticTextAccessible(QTextEdit* box)
        : QAccessibleWidget(box, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return box()->accessibleName().isEmpty() ? spokenText(box()) : box()->accessibleName();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.disabled = !box()->window()->isEnabled();
        s.focusable = false;
        s.focused = false;
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }

    // The text box's scroll bars and viewport are its own workings, not parts of the text.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> related;
        if (match & QAccessible::Labelled)
            for (QLineEdit* entry : entriesLabelledBy(box()))
                if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(entry))
                    related.append({iface, QAccessible::Labelled});
        return related;
    }

private:
    QTextEdit* box() const { return static_cast<QTextEdit*>(widget()); }
};

// A window that tells the student something went wrong: an alert whose description is its
// message.
class AlertAccessible : public QAccessibleWidget {
public:
    explicit AlertAccessible(QWidget* window)
        : QAccessibleWidget(window, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name: return widget()->windowTitle().trimmed();
        case QAccessible::Description:
            return spokenText(
                widget()->findChild<QTextEdit*>(widget()->property("alert").toString()));
        default: return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface* accessibleFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    if (auto* entry = qobject_cast<QLineEdit*>(object);
        entry && !entry->property("labelledBy").toString().isEmpty())
        return new LabelledEntryAccessible(entry);
    if (isGreyTextBox(object))
        return new StaticTextAccessible(static_cast<QTextEdit*>(object));
    auto* widget = static_cast<QWidget*>(object);
    if (widget->isWindow() && !widget->property("alert").toString().isEmpty())
        return new AlertAccessible(widget);
    return nullptr;
}

// Keeps the items of a window's menu bars disabled while the window is, and tells assistive
// technologies that an alert window has come up.
class WindowWatcher : public QObject {
public:
    explicit WindowWatcher(QWidget& window) : QObject(&window), m_window(window) {
        for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
            auto* items = new QActionGroup(this);
            items->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
            addItems(*items, bar->actions());
            m_menuItems << items;
        }
        // A text box's text changes after its window was loaded (the prompt's question, the
        // message): what reads it, under its own name or another's, is renamed with it.
        for (QTextEdit* box : window.findChildren<QTextEdit*>())
            if (isGreyTextBox(box))
                connect(box, &QTextEdit::textChanged, this, [this, box] { textChanged(box); });
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window) {
            if (event->type() == QEvent::EnabledChange)
                for (QActionGroup* items : std::as_const(m_menuItems))
                    items->setEnabled(m_window.isEnabled());
            if (event->type() == QEvent::Show && !m_window.property("alert").toString().isEmpty()) {
                QAccessibleEvent alert(&m_window, QAccessible::Alert);
                QAccessible::updateAccessibility(&alert);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void textChanged(QTextEdit* box) {
        if (!QAccessible::isActive())
            return;
        QAccessibleEvent boxRenamed(box, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&boxRenamed);
        for (QLineEdit* entry : entriesLabelledBy(box)) {
            QAccessibleEvent entryRenamed(entry, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&entryRenamed);
        }
        if (m_window.property("alert").toString() == box->objectName()) {
            QAccessibleEvent described(&m_window, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&described);
        }
    }

    static void addItems(QActionGroup& group, const QList<QAction*>& actions) {
        for (QAction* action : actions) {
            group.addAction(action);
            if (action->menu())
                addItems(group, action->menu()->actions());
        }
    }

    QWidget& m_window;
    QList<QActionGroup*> m_menuItems;
};

}  // namespace

void completeAccessibility(QWidget& window) {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
    new WindowWatcher(window);
}

}  // namespace volterna
