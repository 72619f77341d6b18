#pragma once
// For tests of files in the current directory: a fresh folder made current for
// one test, and a scope in which read-only files and folders refuse writes
// also when the tests run as root.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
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
