#include "shell/program.h"
#include "shell/result.h"
#include "surface/page.h"
#include "topics/hftransformer/transhf.h"

namespace volterna {

// The page itself is written with the switching supply window, which shares it.
void TransHF::transfoHF() {
    Program& program = Program::instance();
    Result& result = program.get<Result>();
    result.page().cls();
    result.setWindowTitle(QStringLiteral("Transformateurs pour alimentation à découpage"));
    program.showModal(WindowId::Result);
}

}  // namespace volterna
