// Outside programs: which file a command names, and that it runs.
#include "platform/process.h"

#include "scratchfolder.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>

// Readable failure messages for texts.
inline void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }

namespace {

TEST(OutsidePrograms, ABareNameIsFoundBesideTheProgramFirstAFolderPartFromTheCurrentDirectory)
{
    ScratchFolder program;
    ScratchFolder current; // made current last
    for (const char *name : {"both.exe", "TrueRTA_3/both.exe"}) {
        current.write(name, "#!/bin/sh\n");
        program.write(name, "#!/bin/sh\n");
    }
    current.write("here.exe", "#!/bin/sh\n");
    program.write("beside.exe", "#!/bin/sh\n");
    program.write("TrueRTA_3/beside.exe", "#!/bin/sh\n");
    QDir(program.path()).mkdir("folder.exe");
    current.write("folder.exe", "#!/bin/sh\n");
    const struct {
        const char *command;
        QString found;
    } cases[] = {
        {"both.exe", program.filePath("both.exe")},
        {"beside.exe", program.filePath("beside.exe")},
        {"here.exe", current.filePath("here.exe")},
        {"folder.exe", current.filePath("folder.exe")}, // a folder beside is no program
        {"missing.exe", QString()},
        {"TrueRTA_3/both.exe", current.filePath("TrueRTA_3/both.exe")},
        {"TrueRTA_3/beside.exe", QString()},
        {"./beside.exe", QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(OutsideProgramPath(QString::fromLatin1(c.command), program.path()), c.found) << c.command;
}

// A stand-in beside this test program notes where it runs and how many
// arguments it got; it is removed again at the end.
TEST(OutsidePrograms, AProgramBesideTheRunningOneStartsInTheCurrentDirectory)
{
    ScratchFolder current;
    const QString name = QStringLiteral("process_test_stand_in_%1.exe").arg(QCoreApplication::applicationPid());
    const QString standIn = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    struct Removed {
        QString path;
        ~Removed() { QFile::remove(path); }
    } removed{standIn};
    QFile script(standIn);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho \"$(pwd) $#\" > ran.part\nmv ran.part ran\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    StartOutsideProgram(name);
    QByteArray ran;
    for (int wait = 0; wait < 500 && ran.isEmpty(); ++wait) {
        QThread::msleep(10);
        ran = current.read("ran");
    }
    EXPECT_EQ(ran, current.path().toUtf8() + " 0\n");
}

} // namespace
