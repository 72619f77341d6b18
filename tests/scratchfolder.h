#pragma once
// For tests of files in the current directory: a fresh folder made current for
// one test, a scope in which read-only files and folders refuse writes also
// when the tests run as root, and disks that are full.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

class ScratchFolder {
public:
    ScratchFolder() : previous_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
    ~ScratchFolder()
    {
        QDir::setCurrent(previous_);
        // A folder a test made read-only must still be removable.
        QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    QString path() const { return QDir(dir_.path()).canonicalPath(); }
    QString filePath(const QString &name) const { return QDir(path()).filePath(name); }

    void write(const QString &name, const QByteArray &content) const
    {
        QDir(path()).mkpath(QFileInfo(name).path());
        QFile file(filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
    }
    // A null array when the file cannot be read.
    QByteArray read(const QString &name) const
    {
        QFile file(filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir dir_;
    QString previous_;
};

// Root may write wherever it likes. Within this scope a test that runs as root
// acts as the unprivileged user "nobody", so a read-only file or folder
// refuses writes as it does for every user; the root rights come back at the
// end. Folders the test uses must be open to others.
class AsOrdinaryUser {
public:
    AsOrdinaryUser()
    {
        if (geteuid() == 0)
            dropped_ = setresuid(nobody, nobody, 0) == 0;
    }
    ~AsOrdinaryUser()
    {
        if (dropped_ && setresuid(0, 0, 0) != 0)
            std::abort();
    }
    AsOrdinaryUser(const AsOrdinaryUser &) = delete;
    AsOrdinaryUser &operator=(const AsOrdinaryUser &) = delete;

private:
    static constexpr uid_t nobody = 65534;
    bool dropped_ = false;
};

// Writes that would make a file larger than `bytes` fail ("File too large")
// while this lives, as on a disk that fills up half-way.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN); // a failed write, not the end of the program
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit saved_{};
};

// A disk of 1 MB of its own, mounted on an empty folder while this lives,
// that a test fills up: writes to it then fail with "No space left on
// device". Only root may mount; where the system refuses, filling caps the
// size of every file instead, which fails the same writes with "File too
// large".
class SmallDisk {
public:
    explicit SmallDisk(const QString &folder) : folder_(QFile::encodeName(folder))
    {
        mounted_ = ::mount("zelk-test", folder_.constData(), "tmpfs", 0, "size=1m") == 0;
    }
    ~SmallDisk()
    {
        limit_.reset();
        if (mounted_)
            ::umount2(folder_.constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool Mounted() const { return mounted_; }

    // Leaves `room` bytes free (a multiple of the page size), in the file
    // "filler"; without a disk of its own, files may not grow past `room`
    // bytes from now on.
    void Fill(qint64 room)
    {
        if (!mounted_) {
            limit_.emplace(rlim_t(room));
            return;
        }
        struct statvfs disk {};
        ::statvfs(folder_.constData(), &disk);
        QFile filler(QFile::decodeName(folder_) + QStringLiteral("/filler"));
        if (filler.open(QIODevice::WriteOnly))
            filler.write(QByteArray(qint64(disk.f_bavail * disk.f_frsize) - room, 'f'));
    }

private:
    QByteArray folder_;
    bool mounted_ = false;
    std::optional<FileSizeLimit> limit_;
};
