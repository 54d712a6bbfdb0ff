// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QList>
#include <QPointer>
#include <QTranslator>

namespace volterna {

namespace {

Language current = Language::French;
// The translators installed for the current language, removed when another one is installed.
QList<QPointer<QTranslator>> installed;

// Installs one translation file; false when it is missing.
bool install(QCoreApplication& application, const QString& file, const QString& folder) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(file, folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed << translator;
    return true;
}

QString environmentValue(const char* name) {
    return qEnvironmentVariable(name);
}

Language languageOf(const QString& locale) {
    return locale.startsWith(QLatin1String("en")) ? Language::English : Language::French;
}

std::optional<Language> languageNamed(const QString& code) {
    if (code == QLatin1String("fr"))
        return Language::French;
    if (code == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

}  // namespace

Language languageFromEnvironment(QString (*variable)(const char* name)) {
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = variable(name);
        if (!locale.isEmpty())
            break;
    }
    // The C library ignores LANGUAGE in the "C" locale; so does the program.
    const bool plainLocale = locale.isEmpty() || locale == QLatin1String("C") ||
                             locale.startsWith(QLatin1String("C.")) ||
                             locale == QLatin1String("POSIX");
    if (!plainLocale) {
        const QStringList preferred = variable("LANGUAGE").split(u':', Qt::SkipEmptyParts);
        if (!preferred.isEmpty())
            return languageOf(preferred.constFirst());
    }
    return languageOf(locale);
}

Language languageFromEnvironment() {
    return languageFromEnvironment(environmentValue);
}

LanguageChoice languageFromArguments(const QStringList& arguments) {
    LanguageChoice choice;
    const QString option = QStringLiteral("--lang");
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        QString value;
        if (argument == option) {
            if (i + 1 >= arguments.size()) {
                choice.error = languageFromEnvironment() == Language::English
                                   ? QStringLiteral("--lang: fr or en expected")
                                   : QStringLiteral("--lang: fr ou en attendu");
                return choice;
            }
            value = arguments.at(++i);
        } else if (argument.startsWith(option + u'=')) {
            value = argument.mid(option.size() + 1);
        } else {
            continue;
        }
        // The last one given wins, as with most options.
        const std::optional<Language> language = languageNamed(value);
        if (!language) {
            // Said before any translation is loaded: in the language of the environment.
            choice.error = (languageFromEnvironment() == Language::English
                                ? QStringLiteral("--lang: unknown language \"%1\" (fr or en)")
                                : QStringLiteral("--lang: langue inconnue « %1 » (fr ou en)"))
                               .arg(value);
            choice.language.reset();
            return choice;
        }
        choice.language = language;
    }
    return choice;
}

QString languageCode(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("fr");
}

int installTranslations(Language language, QCoreApplication& application) {
    for (const QPointer<QTranslator>& translator : std::as_const(installed))
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator.data();
        }
    installed.clear();
    current = language;
    const QString code = languageCode(language);
    int loaded = 0;
    // The toolkit's source language is English: its dialogs need a translation in French only.
    if (language != Language::English &&
        install(application, QStringLiteral("qtbase_") + code,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        ++loaded;
    // The program's source language is French: its texts need a translation in English only.
    if (language != Language::French &&
        install(application, QStringLiteral("volterna_") + code, QStringLiteral(":/i18n")))
        ++loaded;
    return loaded;
}

Language currentLanguage() {
    return current;
}

}  // namespace volterna
