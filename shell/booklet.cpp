// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/booklet.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <map>
#include <optional>

#include "shell/language.h"
#include "shell/menu.h"
#include "shell/pageprint.h"
#include "shell/picture.h"
#include "shell/program.h"
#include "shell/topicwindow.h"
#include "shell/window.h"

namespace volterna {

namespace {

// One step through a topic's windows.
struct Step {
    // The kinds of step that runStep carries out; window and control hold object names looked up
    // in the program at run time.
    enum class Kind {
        Menu,    // choose the menu entry `control`
        Click,   // press the button or clickable picture `control` of `window`
        Take,    // take `window` as it stands as a sheet
        Finish,  // draw the principle of `window` whole at once
    };
    Kind kind;
    const char* window = "";
    const char* control = "";
};

// Menu steps always look in the window named "Menu", where the menu's actions are found by name.
Step menuEntry(const char* name) {
    return {Step::Kind::Menu, "Menu", name};
}
Step click(const char* window, const char* control) {
    return {Step::Kind::Click, window, control};
}
Step take(const char* window) {
    return {Step::Kind::Take, window, ""};
}
Step finish(const char* window) {
    return {Step::Kind::Finish, window, ""};
}

struct TopicScript {
    BookletTopic topic;
    std::vector<Step> steps;
};

// Each of the three buttons of Decoup opens Fly, which is walked through in five steps, fifteen
// steps in all.
std::vector<Step> converterSteps() {
    std::vector<Step> steps;
    for (const char* button : {"BPFlyComplete", "BPFlyIncomplete", "BPForward"}) {
        steps.push_back(click("Decoup", button));
        steps.push_back(click("Fly", "ImageOscillo"));
        steps.push_back(click("Fly", "BPChoix"));
        steps.push_back(take("Fly"));
        steps.push_back(click("Fly", "Annuler"));
    }
    return steps;
}

// Three rectifiers of five steps each, plus the example step for the bridge, make sixteen steps.
std::vector<Step> rectifierSteps() {
    std::vector<Step> steps;
    for (const char* entry : {"Simple", "Graetz", "Milieu"}) {
        steps.push_back(menuEntry(entry));
        steps.push_back(click("Redress", "ImageOscillo"));
        steps.push_back(click("Redress", "BPTexte"));
        steps.push_back(take("Redress"));
        if (qstrcmp(entry, "Graetz") == 0)  // only the bridge has a worked example
            steps.push_back(click("Redress", "BPExemple"));
        steps.push_back(click("Redress", "Annuler"));
    }
    return steps;
}

// Concatenates step lists in argument order through a fold over the comma operator.
template <class... Parts>
std::vector<Step> joined(Parts&&... parts) {
    std::vector<Step> steps;
    (steps.insert(steps.end(), parts.begin(), parts.end()), ...);
    return steps;
}

// Every topic, in the menu's order, and the way through all its pages. Windows shown modal
// (results, examples, the exercise, the drawings) are taken when they are shown.
const std::vector<TopicScript>& scripts() {
    // Built once on first call. The names are fixed identifiers used outside; the titles are kept
    // in French and marked under the "Booklet" context so translatedTitle can find them.
    static const std::vector<TopicScript> all = {
        {{QStringLiteral("generalites"),
          QStringLiteral(QT_TRANSLATE_NOOP("Booklet", "Généralités"))},
         {menuEntry("Generalites")}},
        {{QStringLiteral("lineaire"),
          QStringLiteral(QT_TRANSLATE_NOOP("Booklet", "Alimentation linéaire"))},
         {menuEntry("Lineaire"), click("Linear", "BPVoir"), take("Linear"),
          click("Linear", "BPApplication"), click("Linear", "BPExemple")}},
        {{QStringLiteral("decoupage"),
          QStringLiteral(QT_TRANSLATE_NOOP("Booklet", "Alimentation à découpage"))},
         joined(std::vector<Step>{menuEntry("Decoupage"), take("Decoup"),
                                  click("Decoup", "BPConvention"), click("Decoup", "BPTransfoHF")},
                converterSteps())},
        {{QStringLiteral("comparative"),
          QStringLiteral(QT_TRANSLATE_NOOP("Booklet", "Etude comparative"))},
         {menuEntry("Comparative")}},
        {{QStringLiteral("transformateur"),
          QStringLiteral(
              QT_TRANSLATE_NOOP("Booklet", "Transformateur pour alimentation linéaire"))},
         {menuEntry("Frequence"), finish("Transfo"), take("Transfo"),
          click("Transfo", "BPDetermination"), click("Transfo", "BPChoix"),
          click("Transfo", "BPConvention"), click("Transfo", "BPExemple")}},
        {{QStringLiteral("transformateur-hf"),
          QStringLiteral(
              QT_TRANSLATE_NOOP("Booklet", "Transformateur pour alimentation à découpage"))},
         {menuEntry("HauteFrequence"), finish("TransHF"), take("TransHF"),
          click("TransHF", "BPIntérêt"), click("TransHF", "BPConvention"),
          click("TransHF", "BPExemple"), take("ExHF"), click("ExHF", "Annuler")}},
        {{QStringLiteral("redresseur"),
          QStringLiteral(QT_TRANSLATE_NOOP("Booklet", "Redresseurs"))},
         rectifierSteps()},
        {{QStringLiteral("condensateur"),
          QStringLiteral(QT_TRANSLATE_NOOP("Booklet", "Condensateur de filtrage"))},
         {menuEntry("Condensateur"), take("Condo"), click("Condo", "BPNorme"),
          click("Condo", "BPExemple")}},
        {{QStringLiteral("filtre-lc"),
          QStringLiteral(QT_TRANSLATE_NOOP("Booklet", "Filtre L - C"))},
         {menuEntry("Lc"), take("FiltreLC"), click("FiltreLC", "BPInductance"), take("FiltreLC"),
          click("FiltreLC", "Annuler"), click("FiltreLC", "BPCondensateur"), take("FiltreLC"),
          click("FiltreLC", "Annuler"), click("FiltreLC", "BPSignaux"),
          click("FiltreLC", "BPExemple")}},
        {{QStringLiteral("dissipateur"),
          QStringLiteral(QT_TRANSLATE_NOOP("Booklet", "Dissipateur"))},
         {menuEntry("Dissipateur"), take("Dissip"), click("Dissip", "BPExemple"),
          click("Dissip", "BPExercice"), click("Dissip", "BPMontage")}},
    };
    return all;
}

// This name selects every topic in makeBooklet and isBookletTopic, and bookletTitle gives it the
// whole course's title.
const QString wholeProgram = QStringLiteral("all");

// The table keeps the French titles; they are said in the language installed.
QString translatedTitle(const QString& title) {
    // Uses the same "Booklet" context as the marks in scripts(); with no translation installed the
    // French title comes back unchanged.
    return QCoreApplication::translate("Booklet", title.toUtf8().constData());
}

// Searches every id from 0 to windowCount - 1 by name; an unknown name gives nullopt.
std::optional<WindowId> windowNamed(const QString& name) {
    for (int i = 0; i < windowCount; ++i)
        if (windowName(WindowId(i)) == name)
            return WindowId(i);
    return std::nullopt;
}

// True when every picture of the earlier sheet is on the later one with the same resource and
// rectangle; the later sheet may add pictures, and an earlier sheet without pictures always
// passes.
bool samePictures(const PaperSheet& earlier, const PaperSheet& later) {
    for (const PaperSheet::PictureItem& p : earlier.pictures) {
        bool found = false;
        for (const PaperSheet::PictureItem& q : later.pictures)
            found = found || (p.resourcePath == q.resourcePath && p.rect == q.rect);
        if (!found)
            return false;
    }
    return true;
}

// Adds a sheet. A page that only adds to the one before it (the exercise shows its answers
// page after page on the same text) replaces it: the booklet keeps the completed page.
void addSheet(std::vector<PaperSheet>& sheets, PaperSheet sheet) {
    // Replaces only when the titles match, the earlier sheet has no text boxes, the new text
    // begins with the earlier text and its pictures are kept; e.g. an earlier text "Q1" followed
    // by "Q1 R1" keeps only the second sheet.
    if (!sheets.empty()) {
        const PaperSheet& last = sheets.back();
        if (last.title == sheet.title && last.textBoxes.empty() &&
            sheet.pageText.startsWith(last.pageText) && samePictures(last, sheet)) {
            sheets.back() = std::move(sheet);
            return;
        }
    }
    sheets.push_back(std::move(sheet));
}

void runStep(Program& program, const Step& step, std::vector<PaperSheet>& sheets,
             QStringList& problems) {
    const QString windowText = QString::fromUtf8(step.window);
    const QString control = QString::fromUtf8(step.control);
    const std::optional<WindowId> id = windowNamed(windowText);
    // A missing window or control is recorded as a problem and the script goes on with its next
    // step, so one bad step does not lose the chapter.
    if (!id) {
        problems << QStringLiteral("no window %1").arg(windowText);
        return;
    }
    Window& window = program.window(*id);
    switch (step.kind) {
    case Step::Kind::Menu: {
        auto* entry = window.findChild<QAction*>(control);
        if (!entry) {
            problems << QStringLiteral("no menu entry %1").arg(control);
            return;
        }
        entry->trigger();
        return;
    }
    case Step::Kind::Click: {
        QObject* target = window.findChild<QObject*>(control);
        // Only a visible, enabled button or picture is pressed; a hidden or disabled one, or one
        // not found, is reported instead.
        if (auto* button = qobject_cast<QAbstractButton*>(target);
            button && button->isVisible() && button->isEnabled()) {
            button->click();
        } else if (auto* picture = qobject_cast<Picture*>(target);
                   picture && picture->isVisible() && picture->isEnabled()) {
            picture->click();
        } else {
            problems << QStringLiteral("%1: %2 cannot be pressed").arg(windowText, control);
        }
        return;
    }
    case Step::Kind::Take:
        // A hidden window is reported rather than taken, so no page is made of it.
        if (!window.isVisible())
            problems << QStringLiteral("%1 is not shown").arg(windowText);
        else
            addSheet(sheets, paperSheetOf(window));
        return;
    case Step::Kind::Finish:
        // Fails when the window is not a TopicWindow or when finishPrinciple returns false.
        if (auto* topic = qobject_cast<TopicWindow*>(&window); !topic || !topic->finishPrinciple())
            problems << QStringLiteral("%1 has no principle").arg(windowText);
        return;
    }
}

BookletChapter makeChapter(const TopicScript& script, WindowFactory createWindow,
                           QStringList& problems) {
    BookletChapter chapter{translatedTitle(script.topic.title), {}};
    {
        // A fresh Program per chapter, destroyed at the closing brace, so no window state passes
        // from one topic to the next. Modal windows are taken through the callback as they are
        // shown, into the same sheet list as the Take steps, in order.
        Program program(createWindow);
        program.recordModalWindows(
            [&chapter](Window& w) { addSheet(chapter.sheets, paperSheetOf(w)); });
        for (const Step& step : script.steps)
            runStep(program, step, chapter.sheets, problems);
    }
    // Windows closed along the way are gone once their deletion has been handled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A topic that yields no sheet at all is reported by its name.
    if (chapter.sheets.empty())
        problems << QStringLiteral("%1: no page").arg(script.topic.name);
    return chapter;
}

// Paints the booklet's sheets and returns its outline: the pages of a topic's booklet, or the
// topics with their pages for the whole program.
std::vector<OutlineItem> paintBooklet(const Booklet& booklet, QPagedPaintDevice& device,
                                      QPainter& painter) {
    // All chapters' sheets are painted as one run; paintSheets returns, for each sheet in that
    // order, the page it starts on.
    std::vector<PaperSheet> sheets;
    for (const BookletChapter& chapter : booklet.chapters)
        sheets.insert(sheets.end(), chapter.sheets.begin(), chapter.sheets.end());
    const std::vector<int> firstPages = paintSheets(sheets, device, painter);
    std::vector<OutlineItem> outline;
    // Walks firstPages in the same order the sheets were flattened, so each sheet gets its own
    // first page.
    size_t index = 0;
    for (const BookletChapter& chapter : booklet.chapters) {
        std::vector<OutlineItem> pages;
        for (const PaperSheet& sheet : chapter.sheets)
            pages.push_back({sheet.title, firstPages[index++], {}});
        // A chapter with no sheets gets no entry in the outline.
        if (pages.empty())
            continue;
        // With one chapter the outline is its pages alone; with several, each chapter becomes an
        // entry at its first sheet's page, its pages beneath. E.g. chapters of 3 and 2 sheets give
        // two entries with 3 and 2 children.
        if (booklet.chapters.size() == 1)
            return pages;
        outline.push_back({chapter.title, pages.front().page, std::move(pages)});
    }
    return outline;
}

}  // namespace

const std::vector<BookletTopic>& bookletTopics() {
    // One list per language, so that a list handed out stays valid when the language changes.
    static std::map<Language, std::vector<BookletTopic>> topics;
    // operator[] makes an empty list the first time a language is asked for, and the loop then
    // fills it in that language.
    std::vector<BookletTopic>& list = topics[currentLanguage()];
    if (list.empty())
        for (const TopicScript& script : scripts())
            list.push_back({script.topic.name, translatedTitle(script.topic.title)});
    return list;
}

bool isBookletTopic(const QString& name) {
    if (name == wholeProgram)
        return true;
    for (const BookletTopic& topic : bookletTopics())
        if (topic.name == name)
            return true;
    return false;
}

// An unknown name, and "all", which is not in the list, both get the whole course's title.
QString bookletTitle(const QString& name) {
    for (const BookletTopic& topic : bookletTopics())
        if (topic.name == name)
            return topic.title;
    return QCoreApplication::translate("Booklet", "Cours complet");
}

// Maps a topic's windows, including the ones it opens, to its topic name; every other window gives
// an empty string.
QString topicOfWindow(WindowId id) {
    switch (id) {
    case WindowId::Linear: return QStringLiteral("lineaire");
    case WindowId::Decoup:
    case WindowId::Fly: return QStringLiteral("decoupage");
    case WindowId::Transfo: return QStringLiteral("transformateur");
    case WindowId::TransHF:
    case WindowId::ExHF: return QStringLiteral("transformateur-hf");
    case WindowId::Redress: return QStringLiteral("redresseur");
    case WindowId::Condo: return QStringLiteral("condensateur");
    case WindowId::FiltreLC: return QStringLiteral("filtre-lc");
    case WindowId::Dissip: return QStringLiteral("dissipateur");
    default: return {};
    }
}

// Problems from every chapter collect in one list; a name matching no topic gives a booklet with
// no chapters.
Booklet makeBooklet(const QString& name, WindowFactory createWindow) {
    Booklet booklet;
    booklet.title = bookletTitle(name);
    for (const TopicScript& script : scripts())
        if (name == wholeProgram || script.topic.name == name)
            booklet.chapters.push_back(makeChapter(script, createWindow, booklet.problems));
    return booklet;
}

QString saveBookletPdf(const Booklet& booklet, const QString& path) {
    // The painting is handed to writePdf as a callback that returns the outline.
    return writePdf(path, booklet.title, true, [&booklet](QPdfWriter& writer, QPainter& painter) {
        return paintBooklet(booklet, writer, painter);
    });
}

QString printBooklet(const Booklet& booklet, QPrinter& printer) {
    // Sets landscape before the painter begins, so every page is laid out that way.
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    // When the printer cannot start, the only result is a translated message; an empty string
    // means success.
    if (!painter.begin(&printer))
        return QCoreApplication::translate("PagePrint", "L'impression n'a pas pu commencer.");
    const std::vector<OutlineItem> outline = paintBooklet(booklet, printer, painter);
    painter.end();
    // Printed to a PDF file, the booklet gets its bookmarks as the saved one does.
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
        return {};
    QFile file(printer.outputFileName());
    // Opened read-write: the whole PDF is read to build the outline update, which is then appended
    // at the end.
    if (!file.open(QIODevice::ReadWrite))
        return QCoreApplication::translate("PagePrint", "Impossible d'écrire le fichier « %1 ».")
            .arg(file.fileName());
    const QByteArray update = pdfOutlineUpdate(file.readAll(), outline);
    // A failed seek or a short write gives the same message as a failed open; an empty update
    // writes nothing.
    if (!update.isEmpty() && (!file.seek(file.size()) || file.write(update) != update.size()))
        return QCoreApplication::translate("PagePrint", "Impossible d'écrire le fichier « %1 ».")
            .arg(file.fileName());
    return {};
}

}  // namespace volterna
