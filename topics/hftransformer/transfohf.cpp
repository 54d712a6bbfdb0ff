// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/program.h"
#include "shell/result.h"
#include "surface/page.h"
#include "topics/hftransformer/hftexts.h"
#include "topics/hftransformer/transhf.h"

namespace volterna {

void TransHF::transfoHF() {
    Program& program = Program::instance();
    Result& result = program.get<Result>();
    // The results window's page is shared with the linear supply's general pages and keeps
    // whatever was printed on it last, so it is cleared before this text is printed.
    result.page().cls();
    result.setWindowTitle(transfoHFCaption());
    result.page().print(transfoHFText());
    program.showModal(WindowId::Result);
}

}  // namespace volterna
