#include "fileio.h"

#include "sysutils.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

[[noreturn]] void raiseWriteError(const QString &path, int error)
{
    if (error == ENOSPC || error == EDQUOT)
        throw EInOutError(QStringLiteral("Cannot save %1: the disk is full").arg(path));
    throw EInOutError(QStringLiteral("Stream write error"));
}

// A write may stop short (a disk that fills up, a size limit) and still
// report success for fewer bytes; the rest is written until the system says
// why it cannot. False, with errno set, when it cannot.
bool writeAll(int descriptor, const QByteArray &content)
{
    const char *next = content.constData();
    qsizetype left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, next, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

// A file opened for writing without cutting it, closed on every way out.
class OpenFile {
public:
    explicit OpenFile(const QString &path)
        : descriptor_(::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC))
    {
    }
    ~OpenFile()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    OpenFile(const OpenFile &) = delete;
    OpenFile &operator=(const OpenFile &) = delete;

    int Descriptor() const { return descriptor_; }
    // False, with errno set, where closing reports a write that failed late.
    bool Close() { return ::close(std::exchange(descriptor_, -1)) == 0; }

private:
    int descriptor_;
};

// Takes the room for `size` bytes before anything is written, so that a disk
// without it leaves the old text whole; raises when the room is missing. A
// file system that cannot reserve room ahead goes on, and the writes are
// checked one by one.
void reserve(const QString &path, int descriptor, off_t size, off_t oldSize)
{
    if (size == 0)
        return;
    const int refused = ::posix_fallocate(descriptor, 0, size);
    if (refused != ENOSPC && refused != EDQUOT && refused != EFBIG)
        return;
    // A file system may keep the part it did reserve; the old text ends where
    // it ended.
    if (::ftruncate(descriptor, oldSize) != 0)
        raiseWriteError(path, errno);
    raiseWriteError(path, refused);
}

// Overwrites the file in place: it keeps its name, owner and links, but a
// program stopped half-way leaves it half written.
void overwrite(const QString &path, const QByteArray &content)
{
    OpenFile file(path);
    if (file.Descriptor() < 0)
        throw EInOutError(Format(QStringLiteral("Cannot create file %s"), {path}));
    struct stat old {};
    // A device or a pipe has no length to reserve or cut.
    const bool regular = ::fstat(file.Descriptor(), &old) == 0 && S_ISREG(old.st_mode);
    if (regular)
        reserve(path, file.Descriptor(), content.size(), old.st_size);
    if (!writeAll(file.Descriptor(), content))
        raiseWriteError(path, errno);
    // A shorter text leaves the end of the old one behind it.
    if (regular && ::ftruncate(file.Descriptor(), content.size()) != 0)
        raiseWriteError(path, errno);
    if (!file.Close())
        raiseWriteError(path, errno);
}

} // namespace

QByteArray ReadWholeFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(Format(QStringLiteral("Cannot open file %s"), {path}));
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EInOutError(QStringLiteral("Stream read error"));
    return content;
}

void WriteWholeFile(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    // A folder that takes no new file may still hold a file the user may
    // write; a target that cannot be written at all fails there.
    if (!file.open(QIODevice::WriteOnly)) {
        overwrite(path, content);
        return;
    }
    // Written past QSaveFile's buffer, whose large writes let a short one
    // pass as a success; the new file goes unless committed.
    if (!writeAll(file.handle(), content))
        raiseWriteError(path, errno);
    if (!file.commit())
        throw EInOutError(QStringLiteral("Stream write error"));
}
