// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's language: chosen from the locale or the command line, and the translations it
// loads (the toolkit's dialogs and context menus in French, the program's texts in English).

#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>
#include <string_view>

#include "core/numtext.h"
#include "shell/language.h"

using namespace volterna;

namespace {

// The environment a case describes, read by languageFromEnvironment.
QHash<QString, QString> environment;

// Lookup handed to languageFromEnvironment. A variable missing from the case's table reads as an
// empty QString, exactly like one written as "NAME=", so the "empty LC_ALL is unset" row also
// covers an unset LC_ALL.
QString fromCase(const char* name) {
    return environment.value(QString::fromLatin1(name));
}

// Builds a line edit's standard context menu under whatever translators are installed. It returns
// each action's text with the shortcut after the tab dropped and the '&' mnemonic markers removed,
// so "&Copy\tCtrl+C" becomes "Copy". Separators are skipped, and the unique_ptr deletes the menu,
// which the caller owns.
QStringList contextMenuTexts() {
    QLineEdit edit;
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().section(u'\t', 0, 0).remove(u'&');
    return texts;
}

// Passes the QString's own UTF-16 buffer to numtext::leadingNumber as a view of the same length,
// without copying. The view is only valid while s is alive, which covers the call.
double readText(const QString& s) {
    return numtext::leadingNumber(
        std::u16string_view(reinterpret_cast<const char16_t*>(s.utf16()), std::size_t(s.size())));
}

}  // namespace

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test function and puts French back, so a case that switched to English does
    // not leave English translators installed for the next one.
    void cleanup() { installTranslations(Language::French, *QCoreApplication::instance()); }

    // Each row is a space-separated list of NAME=value pairs and whether English is expected.
    // Taken together, the rows expect LC_ALL before LC_MESSAGES before LANG, with LANGUAGE
    // consulted first unless the locale is C or C.UTF-8. Only the first usable LANGUAGE entry
    // counts and empty entries are skipped. Anything other than a lowercase "en" locale yields
    // French.
    void fromEnvironment_data() {
        QTest::addColumn<QString>("variables");
        QTest::addColumn<bool>("english");
        QTest::addRow("nothing set") << "" << false;
        QTest::addRow("C locale") << "LANG=C" << false;
        QTest::addRow("French") << "LANG=fr_FR.UTF-8" << false;
        QTest::addRow("British") << "LANG=en_GB.UTF-8" << true;
        QTest::addRow("American") << "LANG=en_US" << true;
        QTest::addRow("plain en") << "LANG=en" << true;
        QTest::addRow("German falls back to French") << "LANG=de_DE.UTF-8" << false;
        QTest::addRow("messages before LANG") << "LANG=fr_FR.UTF-8 LC_MESSAGES=en_GB.UTF-8" << true;
        QTest::addRow("LC_ALL before messages") << "LC_ALL=fr_BE.UTF-8 LC_MESSAGES=en_GB" << false;
        QTest::addRow("LANGUAGE first") << "LANG=fr_FR.UTF-8 LANGUAGE=en_GB:fr" << true;
        QTest::addRow("LANGUAGE list, first wins") << "LANG=en_GB.UTF-8 LANGUAGE=fr:en" << false;
        QTest::addRow("LANGUAGE empty entries") << "LANG=fr_FR.UTF-8 LANGUAGE=::en" << true;
        QTest::addRow("LANGUAGE ignored in C") << "LANG=C LANGUAGE=en_GB" << false;
        QTest::addRow("LANGUAGE ignored in C.UTF-8") << "LC_ALL=C.UTF-8 LANGUAGE=en" << false;
        QTest::addRow("empty LC_ALL is unset") << "LC_ALL= LANG=en_GB.UTF-8" << true;
        QTest::addRow("case matters") << "LANG=EN_gb" << false;
    }
    void fromEnvironment() {
        QFETCH(QString, variables);
        QFETCH(bool, english);
        // environment is file-wide state read through fromCase, so it is emptied before each row
        // is loaded.
        environment.clear();
        // section(u'=', 1) keeps everything after the first '=', so "LC_ALL=" stores LC_ALL with
        // an empty value rather than dropping it.
        for (const QString& pair : variables.split(u' ', Qt::SkipEmptyParts))
            environment.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
        QCOMPARE(languageFromEnvironment(fromCase) == Language::English, english);
    }

    // The rows expect both "--lang x" and "--lang=x", the last occurrence to win, unrelated
    // arguments to be ignored, and arguments[0] to be skipped as the program name. A missing,
    // empty, unknown or region-qualified value gives an error and no language.
    void fromArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("language");  // -1 none, 0 French, 1 English
        QTest::addColumn<bool>("error");
        QTest::addRow("absent") << QStringList{"volterna"} << -1 << false;
        QTest::addRow("en") << QStringList{"volterna", "--lang", "en"} << 1 << false;
        QTest::addRow("fr") << QStringList{"volterna", "--lang", "fr"} << 0 << false;
        QTest::addRow("with equals") << QStringList{"volterna", "--lang=en"} << 1 << false;
        QTest::addRow("last wins")
            << QStringList{"volterna", "--lang", "en", "--lang=fr"} << 0 << false;
        QTest::addRow("among others")
            << QStringList{"volterna", "-x", "--lang", "en", "y"} << 1 << false;
        QTest::addRow("no value") << QStringList{"volterna", "--lang"} << -1 << true;
        QTest::addRow("empty value") << QStringList{"volterna", "--lang="} << -1 << true;
        QTest::addRow("unknown") << QStringList{"volterna", "--lang", "de"} << -1 << true;
        QTest::addRow("region is not a language")
            << QStringList{"volterna", "--lang", "en_GB"} << -1 << true;
        QTest::addRow("program name is no option") << QStringList{"--lang"} << -1 << false;
    }
    void fromArguments() {
        QFETCH(QStringList, arguments);
        QFETCH(int, language);
        QFETCH(bool, error);
        const LanguageChoice choice = languageFromArguments(arguments);
        // Turns the optional into the column's encoding: an empty optional becomes -1, otherwise
        // the enum's integer value, which the column takes as 0 for French and 1 for English.
        QCOMPARE(choice.language.has_value() ? int(*choice.language) : -1, language);
        QCOMPARE(!choice.error.isEmpty(), error);
    }

    // The toolkit's own texts (the entry's context menu, the file dialog) are French in the
    // French program and English in the English one.
    void toolkitTexts() {
        // Installs into the running application object; currentLanguage must then report the same
        // choice.
        QCOMPARE(installTranslations(Language::French, *QCoreApplication::instance()), 1);
        QCOMPARE(currentLanguage(), Language::French);
        const QStringList french = contextMenuTexts();
        QVERIFY2(french.contains(QStringLiteral("Copier")) &&
                     french.contains(QStringLiteral("Coller")) &&
                     french.contains(QStringLiteral("Tout sélectionner")),
                 qPrintable(french.join(u'|')));
        // Checks a second toolkit context, QFileDialog, so the check covers the toolkit catalogue
        // generally, not just the line edit's menu.
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"),
                 QStringLiteral("Voir dans :"));
        // The program's own texts stay their French source.
        QCOMPARE(QCoreApplication::translate("Condo", "Calcul"), QStringLiteral("Calcul"));

        QCOMPARE(installTranslations(Language::English, *QCoreApplication::instance()), 1);
        QCOMPARE(currentLanguage(), Language::English);
        const QStringList english = contextMenuTexts();
        QVERIFY2(english.contains(QStringLiteral("Copy")) &&
                     english.contains(QStringLiteral("Select All")),
                 qPrintable(english.join(u'|')));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"),
                 QStringLiteral("Look in:"));
        // In English the French source "Calcul" becomes "Calculate", which shows that the
        // program's own English catalogue is loaded alongside the toolkit's.
        QCOMPARE(QCoreApplication::translate("Condo", "Calcul"), QStringLiteral("Calculate"));

        // Back to French: the English program texts are gone again.
        installTranslations(Language::French, *QCoreApplication::instance());
        // If switching back only added French translators on top of the English ones, "Calcul"
        // would still come out as "Calculate" here.
        QCOMPARE(QCoreApplication::translate("Condo", "Calcul"), QStringLiteral("Calcul"));
        QVERIFY(contextMenuTexts().contains(QStringLiteral("Copier")));
    }

    // The English translation shipped with the program is complete and keeps every value of a
    // pattern: each message has a finished translation with the same placeholders (a lost %2
    // would print a wrong text), and none is left in French.
    void englishTranslationComplete() {
        // Reads the .ts source from the source tree at test time, so the check applies to the
        // translation file as written.
        QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../i18n/volterna_en.ts"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader ts(&file);
        // Static, so each pattern is compiled once. placeholders returns the sorted list of %N
        // markers, so their order may differ between languages but each one must appear the same
        // number of times. "%2 sur %1" against "%1 of %2" passes, while a dropped or doubled %2
        // fails.
        static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
        // Any accented French letter in a finished translation counts as French left behind;
        // unaccented French words are not detected.
        static const QRegularExpression french(QStringLiteral("[éèêàâùûçôîœ]"));
        auto placeholders = [](const QString& text) {
            QStringList found;
            for (auto it = placeholder.globalMatch(text); it.hasNext();)
                found << it.next().captured();
            found.sort();
            return found;
        };
        QString context;
        QString source;
        int messages = 0;
        QStringList problems;
        // Only start elements matter. The last <name> and <source> read supply the context and
        // source text of the next <translation>, which relies on the file putting the name before
        // its messages and the source before its translation.
        while (!ts.atEnd()) {
            if (ts.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (ts.name() == u"name") {
                context = ts.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (ts.name() == u"source") {
                source = ts.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (ts.name() == u"translation") {
                ++messages;
                // The mere presence of a type attribute counts as unfinished, whatever its value.
                const bool unfinished = ts.attributes().hasAttribute(QStringLiteral("type"));
                const QString english = ts.readElementText(QXmlStreamReader::IncludeChildElements);
                const QString where = context + QStringLiteral(": ") + source;
                // The checks run in order and only the first problem found for each message is
                // recorded.
                if (unfinished || english.isEmpty())
                    problems << QStringLiteral("untranslated: ") + where;
                else if (placeholders(english) != placeholders(source))
                    problems << QStringLiteral("placeholders differ: ") + where;
                else if (english.contains(french))
                    problems << QStringLiteral("still French: ") + english;
            }
        }
        QVERIFY2(!ts.hasError(), qPrintable(ts.errorString()));
        // Stops an empty or truncated file from passing with no problems: at least 601 translation
        // elements are required.
        QVERIFY(messages > 600);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    // A typed decimal is read with a point or with a comma, whatever the language.
    void decimalSeparators_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value");
        // Builds the same three rows for French (0) and English (1); decimalSeparators casts the
        // number to Language.
        for (int language : {0, 1}) {
            const char* name = language ? "en" : "fr";
            QTest::addRow("%s point", name) << language << "1.5" << 1.5;
            QTest::addRow("%s comma", name) << language << "1,5" << 1.5;
            // "0,25V" expects reading to stop at the unit letter, which gives 0.25.
            QTest::addRow("%s comma, unit", name) << language << "0,25V" << 0.25;
        }
    }
    void decimalSeparators() {
        QFETCH(int, language);
        QFETCH(QString, typed);
        QFETCH(double, value);
        // Each row reads its text with that language's translations installed; cleanup restores
        // French afterwards.
        installTranslations(Language(language), *QCoreApplication::instance());
        QCOMPARE(readText(typed), value);
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
