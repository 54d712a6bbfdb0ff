// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

#include "shell/booklet.h"

namespace volterna {

namespace {

// The texts of the command line are translated as one context. The table keeps the French
// source texts; their translation is looked up each time one is said, in the language then
// installed.
struct CommandLineTexts {
    // This gives the struct a static tr in the "CommandLine" context, the same one said() and the
    // QT_TRANSLATE_NOOP rows use.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The table rows hold only source texts, so translating here at each use follows the language
// installed at that moment.
QString said(const char* text) {
    return QCoreApplication::translate("CommandLine", text);
}

// The options, one row each: names, the value's name (empty: no value), the description.
struct OptionRow {
    QStringList names;
    // An empty text means the option takes no value; only its first character is tested.
    const char* valueName;
    const char* description;
};

const std::vector<OptionRow>& optionRows() {
    static const std::vector<OptionRow> rows = {
        {{QStringLiteral("h"), QStringLiteral("help")},
         "",
         QT_TRANSLATE_NOOP("CommandLine", "Affiche cette aide.")},
        {{QStringLiteral("v"), QStringLiteral("version")},
         "",
         QT_TRANSLATE_NOOP("CommandLine", "Affiche la version.")},
        {{QStringLiteral("booklet")},
         QT_TRANSLATE_NOOP("CommandLine", "SUJET"),
         QT_TRANSLATE_NOOP("CommandLine",
                           "Écrit le livret de cours du sujet, sans ouvrir de fenêtre "
                           "(« all » : tout le programme).")},
        {{QStringLiteral("o"), QStringLiteral("output")},
         QT_TRANSLATE_NOOP("CommandLine", "FICHIER.pdf"),
         QT_TRANSLATE_NOOP("CommandLine", "Le fichier PDF où écrire le livret.")},
        {{QStringLiteral("lang")},
         "fr|en",
         QT_TRANSLATE_NOOP("CommandLine",
                           "La langue du programme (sans cette option : celle du système).")},
    };
    return rows;
}

// One-letter names get one dash, longer ones two: {"o", "output"} with "FICHIER.pdf" gives "-o,
// --output FICHIER.pdf".
QString optionLabel(const OptionRow& row) {
    QStringList names;
    for (const QString& name : row.names)
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString label = names.join(QStringLiteral(", "));
    if (*row.valueName != '\0')
        label += u' ' + said(row.valueName);
    return label;
}

// The text is converted to the local 8-bit encoding and flushed at once, so each message is out
// before the next one or the exit.
void print(FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

// The offscreen platform says that it cannot raise the windows the booklet goes through (they
// are never on a screen anyway); everything else is passed on.
QtMessageHandler passOn = nullptr;

// Only warnings starting with that text are dropped; every other message goes to the handler that
// was installed before, if there was one.
void withoutRaiseNotices(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (passOn)
        passOn(type, context, text);
}

// Only the message is filled; topic and output stay empty.
CommandLineRequest error(const QString& message) {
    return {CommandLineRequest::Kind::Error, {}, {}, message};
}

QString topicList() {
    QStringList names;
    for (const BookletTopic& topic : bookletTopics())
        names << topic.name;
    // "all" is not one of the topics, so it is added at the end of the list.
    return names.join(QStringLiteral(", ")) + QStringLiteral(", all");
}

}  // namespace

CommandLineRequest parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // With this mode "-booklet" is read like "--booklet", and single-letter names such as -h still
    // match.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OptionRow& row : optionRows())
        parser.addOption(
            QCommandLineOption(row.names, said(row.description),
                               *row.valueName != '\0' ? said(row.valueName) : QString()));
    // An unknown option is reported by name; otherwise the failure is a missing value, and since
    // the parser does not say which option lacked it, the message quotes the arguments after the
    // program.
    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty())
            return error(CommandLineTexts::tr("Option inconnue : %1.")
                             .arg(parser.unknownOptionNames().constFirst()));
        return error(CommandLineTexts::tr("Une option attend une valeur : %1.")
                         .arg(arguments.mid(1).join(u' ')));
    }
    if (!parser.positionalArguments().isEmpty())
        return error(CommandLineTexts::tr("Argument inattendu : « %1 ».")
                         .arg(parser.positionalArguments().constFirst()));
    // Help is checked before version and before the booklet options, so "--help --booklet x"
    // prints the help without checking x.
    if (parser.isSet(QStringLiteral("help")))
        return {CommandLineRequest::Kind::Help, {}, {}, {}};
    if (parser.isSet(QStringLiteral("version")))
        return {CommandLineRequest::Kind::Version, {}, {}, {}};

    const bool booklet = parser.isSet(QStringLiteral("booklet"));
    const bool output = parser.isSet(QStringLiteral("output"));
    // Neither option: a default request, Kind::Start.
    if (!booklet && !output)
        return {};
    if (!booklet)
        return error(CommandLineTexts::tr("--output ne s'emploie qu'avec --booklet SUJET."));
    const QString topic = parser.value(QStringLiteral("booklet"));
    // The topic is checked before the output, so an unknown topic is reported even when --output
    // is missing too.
    if (!isBookletTopic(topic))
        return error(CommandLineTexts::tr("Sujet inconnu : « %1 ». Les sujets : %2.")
                         .arg(topic, topicList()));
    if (!output)
        return error(CommandLineTexts::tr("Il manque le fichier à écrire : --output FICHIER.pdf."));
    const QString file = parser.value(QStringLiteral("output"));
    // The suffix is compared without case: "livret.PDF" passes, while "livret" or "livret.pdf.txt"
    // are refused.
    if (QFileInfo(file).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
        return error(CommandLineTexts::tr("Le livret s'écrit en PDF : le fichier « %1 » doit finir "
                                          "par .pdf.")
                         .arg(file));
    return {CommandLineRequest::Kind::Booklet, topic, file, {}};
}

// It reads argv directly because the application object does not exist yet when the platform is
// chosen.
bool commandLineNeedsNoDisplay(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        // The toolkit's own options have one dash and a word (-style, -platform); anything
        // else is the program's: an option of the table, or a mistake to report.
        // The language alone still opens the program's windows.
        if (arg == QLatin1String("--lang")) {
            // The next argument is the language's value, skipped so that "--lang en" is not taken
            // as a positional argument.
            ++i;
            continue;
        }
        if (arg.startsWith(QLatin1String("--lang=")))
            continue;
        // A positional argument or any double-dash option other than --lang (known or not) needs
        // no display; an error is then printed without a window.
        if (!arg.startsWith(u'-') || arg.startsWith(QLatin1String("--")))
            return true;
        // A single-dash word counts only if it is one of the table's names (-h, -booklet, ...);
        // any other, such as -style, is left to the toolkit.
        for (const OptionRow& row : optionRows())
            for (const QString& name : row.names)
                if (arg == u'-' + name)
                    return true;
    }
    return false;
}

QString commandLineHelp() {
    QString help = CommandLineTexts::tr(
        "Utilisation : volterna [options]\n"
        "Volterna enseigne la conception des alimentations électriques. Sans option, le "
        "programme s'ouvre.\n\nOptions :\n");
    // Labels are padded to 26 columns so the descriptions line up; a longer label is not cut and
    // pushes its description right.
    for (const OptionRow& row : optionRows())
        help += QStringLiteral("  %1%2\n")
                    .arg(optionLabel(row).leftJustified(26), said(row.description));
    help += CommandLineTexts::tr("\nSujets du livret :\n");
    for (const BookletTopic& topic : bookletTopics())
        help += QStringLiteral("  %1%2\n").arg(topic.name.leftJustified(26), topic.title);
    help += QStringLiteral("  %1%2\n")
                .arg(QStringLiteral("all").leftJustified(26), bookletTitle(QStringLiteral("all")));
    help += CommandLineTexts::tr(
        "\nExemple : volterna --booklet condensateur --output condensateur.pdf\n"
        "\nCode de sortie : 0 fait ; 1 le fichier n'a pas pu être écrit ; 2 ligne de commande "
        "erronée ; 3 des pages manquent au livret.\n");
    return help;
}

int runCommandLine(const CommandLineRequest& request, WindowFactory createWindow) {
    switch (request.kind) {
    // Start has nothing to carry out here and prints nothing.
    case CommandLineRequest::Kind::Start: return 0;
    case CommandLineRequest::Kind::Help: print(stdout, commandLineHelp()); return 0;
    case CommandLineRequest::Kind::Version:
        print(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                    QCoreApplication::applicationVersion()));
        return 0;
    case CommandLineRequest::Kind::Error:
        print(stderr,
              CommandLineTexts::tr("volterna : %1\nVoir volterna --help.\n").arg(request.message));
        // Exit code 2 matches the help text's list: 0 done, 1 not written, 2 wrong command line, 3
        // missing pages.
        return 2;
    case CommandLineRequest::Kind::Booklet: break;
    }
    // The filter is active only while the hidden windows are made and pressed through; the
    // previous handler is back before the file is saved.
    passOn = qInstallMessageHandler(withoutRaiseNotices);
    const Booklet booklet = makeBooklet(request.topic, createWindow);
    qInstallMessageHandler(passOn);
    // The file is written even when pages are missing, and a write failure (1) is reported before
    // missing pages (3).
    const QString problem = saveBookletPdf(booklet, request.output);
    if (!problem.isEmpty()) {
        print(stderr, CommandLineTexts::tr("volterna : %1\n").arg(problem));
        return 1;
    }
    if (!booklet.problems.isEmpty()) {
        print(stderr, CommandLineTexts::tr("volterna : le livret est incomplet :\n  %1\n")
                          .arg(booklet.problems.join(QStringLiteral("\n  "))));
        return 3;
    }
    print(
        stdout,
        CommandLineTexts::tr("Livret « %1 » écrit dans %2.\n").arg(booklet.title, request.output));
    return 0;
}

}  // namespace volterna
