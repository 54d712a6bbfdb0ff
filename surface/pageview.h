// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The widget that shows a window's page: it lies behind the controls over the whole client
// area, repaints the page from its recorded operations, never takes the focus and ignores the
// mouse. To assistive technologies it is a read-only multi-line text holding the printed lines.

#include <QPointer>
#include <QString>
#include <QWidget>

#include "surface/page.h"

namespace volterna {

class PageView : public QWidget {
    Q_OBJECT

public:
    // The view shows `page` without owning it. Given a parent, it takes the parent's client area
    // from (0, 0) at the page's size and goes behind the parent's other children.
    explicit PageView(Page* page, QWidget* parent = nullptr);

    Page* page() const { return m_page; }

    // The page's printed lines joined with line feeds, their tabs kept, as assistive
    // technologies read them and as the page is copied.
    QString accessibleText() const;

signals:
    // The printed text changed: sent once after the handler that changed the page, at the time
    // assistive technologies are told.
    void accessibleTextChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void pageChanged();
    void announceText();
    void watchWindowTitle();

    QPointer<Page> m_page;
    QPointer<QWidget> m_watchedWindow;
    QString m_announcedText;
    bool m_announcePending = false;
};

}  // namespace volterna
