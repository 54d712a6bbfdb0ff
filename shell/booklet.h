// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The course booklet: every page a topic can show without the student's own values (its main
// page, standard values, determinations, signals, worked examples, exercise, drawings, the
// converters and rectifiers with their oscillograms and texts, the notes), one paper page each
// or more where a page is longer, titled with its caption, with the document's bookmarks by
// title. The booklet of the whole program holds every topic in the menu's order.
//
// The pages are made by a program of its own that stands in for the student's while it runs:
// its windows are never put on the screen, its buttons are pressed one after the other and each
// window that would be shown is taken as a paper sheet. The student's windows stay as they are.

#include <QString>
#include <QStringList>
#include <vector>

#include "shell/papersheet.h"
#include "shell/program.h"
#include "shell/windowid.h"

class QPrinter;

namespace volterna {

struct BookletTopic {
    QString name;   // as the command line knows it
    QString title;  // as the booklet and its bookmarks name it
};

// The topics, in the menu's order.
const std::vector<BookletTopic>& bookletTopics();
// Whether `name` is a topic or "all" (the whole program).
bool isBookletTopic(const QString& name);
// The booklet's title: the topic's, or the program's for "all".
QString bookletTitle(const QString& name);
// The topic a window belongs to, or an empty text (the shared windows belong to none).
QString topicOfWindow(WindowId id);

struct BookletChapter {
    QString title;
    std::vector<PaperSheet> sheets;
};

struct Booklet {
    QString title;
    std::vector<BookletChapter> chapters;
    // Steps that could not be taken (a control missing or hidden); empty when all went well.
    QStringList problems;
};

// Makes the booklet of a topic, or of the whole program for "all", with windows made by
// `createWindow`.
Booklet makeBooklet(const QString& name, WindowFactory createWindow);

// Writes the booklet as a PDF with its bookmarks. Returns an empty text on success, else the
// message to show.
QString saveBookletPdf(const Booklet& booklet, const QString& path);
// Prints the booklet; printed to a PDF file, the file gets the bookmarks too.
QString printBooklet(const Booklet& booklet, QPrinter& printer);

}  // namespace volterna
