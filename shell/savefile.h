#pragma once
// The atomic save of the exported images: a QSaveFile that also fails when the disk takes only
// part of a write. The toolkit's file reports a write cut short by a full disk as a short count
// without an error, and its commit would then put the truncated file in place of the one saved
// before, reporting success; here the writing is cancelled instead, so the commit fails and the
// file saved before stays as it was.

#include <QSaveFile>

namespace volterna {

class SaveFile : public QSaveFile {
public:
    using QSaveFile::QSaveFile;

protected:
    qint64 writeData(const char* data, qint64 length) override;
};

}  // namespace volterna
