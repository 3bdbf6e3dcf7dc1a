// The reader of text files: it checks kind and size first, then reads to the end. The writer is
// in text_file_save.cpp.
#include "platform/text_file.h"

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>

#include "platform/file_calls.h"

using namespace FileCalls;

TextFile ReadTextFile(const QString &path, std::int64_t maxBytes) {
    TextFile file;
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0) {
        file.Error = Cannot("open", path, errno);
        return file;
    }
    if (!S_ISREG(info.st_mode)) {
        file.Error = NotRegular(path);
        return file;
    }
    if (info.st_size > maxBytes) {
        file.Error = TooLarge(path, info.st_size, maxBytes);
        return file;
    }

    // Non-blocking, in case the name was swapped for a FIFO since the check above.
    const Descriptor in(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (in.Get() < 0 || ::fstat(in.Get(), &info) != 0) {
        file.Error = Cannot("open", path, errno);
        return file;
    }
    if (!S_ISREG(info.st_mode)) {
        file.Error = NotRegular(path);
        return file;
    }

    std::string bytes;
    switch (ReadWhole(in.Get(), info.st_size, maxBytes, bytes)) {
    case Read::Whole:
        file.Bytes = std::move(bytes);
        break;
    case Read::TooLarge:
        // Its size taken anew: the bytes read so far are only part of it.
        file.Error = TooLarge(path, ::fstat(in.Get(), &info) == 0 ? info.st_size : 0, maxBytes);
        break;
    case Read::Failed:
        file.Error = Cannot("read", path, errno);
        break;
    }
    return file;
}
