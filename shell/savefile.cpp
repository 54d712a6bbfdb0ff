/*
 * Passes each write to QSaveFile; a short count cancels the writing and reports -1.
 */
#include "shell/savefile.h"

namespace volterna {

qint64 SaveFile::writeData(const char* data, qint64 length) {
    const qint64 written = QSaveFile::writeData(data, length);
    if (written == length)
        return written;
    cancelWriting();
    return -1;
}

}  // namespace volterna
