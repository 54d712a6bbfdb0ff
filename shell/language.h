// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's language: French (the language the program is written in) or English. It
// follows the system locale unless the command line names it, and it decides which
// translations are loaded: the toolkit's own (dialogs, context menus) and the program's.

#include <QString>
#include <QStringList>
#include <optional>

class QCoreApplication;

namespace volterna {

enum class Language { French, English };

// The language of the environment, read as the C library reads the message language: the first
// of LANGUAGE (a colon-separated list), LC_ALL, LC_MESSAGES and LANG that is set and not empty.
// English when it starts with "en", French otherwise (no locale at all, the "C" locale and every
// other language included). LANGUAGE counts only when the locale is not "C" or "POSIX".
// `variable` gives the value of an environment variable (empty when it is not set).
Language languageFromEnvironment(QString (*variable)(const char* name));
Language languageFromEnvironment();

// What "--lang" asks for on the command line ("--lang en", "--lang=fr"). No value when the
// option is absent; `error` is set when it is there with no language or one the program lacks.
struct LanguageChoice {
    std::optional<Language> language;
    QString error;
};
LanguageChoice languageFromArguments(const QStringList& arguments);

// The language code of the translation files: "fr" or "en".
QString languageCode(Language language);

// Loads the translations of a language into the application and returns how many were found:
// the toolkit's own (qtbase_<code>.qm, from the toolkit's translations folder) and the
// program's (volterna_<code>.qm, compiled in). French is the program's source language, so
// only the toolkit's French is loaded for it; English is the toolkit's source language.
int installTranslations(Language language, QCoreApplication& application);

// The language of the running program, as installed last.
Language currentLanguage();

}  // namespace volterna
