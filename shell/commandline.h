// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The command line: the course booklets without opening a window, the help and the version.
//
//   volterna                                   starts the program
//   volterna --help | --version
//   volterna --booklet TOPIC|all --output FILE.pdf
//
// The options are one table (commandline.cpp): a new option is one more row there and one more
// field here. The texts are French, as the program is.

#include <QString>
#include <QStringList>

#include "shell/program.h"

namespace volterna {

struct CommandLineRequest {
    enum class Kind {
        Start,    // no option: the program as usual
        Help,     // print the help, exit 0
        Version,  // print the version, exit 0
        Booklet,  // write `topic`'s booklet to `output`
        Error,    // print `message`, exit 2
    };
    Kind kind = Kind::Start;
    QString topic;
    QString output;
    QString message;
};

// Reads the program's arguments (the first is the program itself; the toolkit's own options
// already taken out).
CommandLineRequest parseCommandLine(const QStringList& arguments);

// Whether the raw arguments ask for something that opens no window: the program then runs on
// the offscreen platform, which needs no display. Call before the application object exists.
bool commandLineNeedsNoDisplay(int argc, char** argv);

// The help text: usage, options, topics, exit codes.
QString commandLineHelp();

// Carries out a request other than Start: prints on standard output or standard error and
// returns the exit code (0 done, 1 the file could not be written, 2 a wrong command line, 3 the
// booklet is missing pages). A booklet's windows are made by `createWindow`.
int runCommandLine(const CommandLineRequest& request, WindowFactory createWindow);

}  // namespace volterna
