/*
 * Sets up the install tests' folders, files and dialogs, and runs them. main points HOME and the
 * settings folder at paths that do not exist and sets up the application. It routes the file
 * operation's replace question, failure report and progress report into the one DialogLog that
 * Dialogs returns, and turns every error message into a test failure. Each InstallFolders test
 * makes a temporary root, points the environment and current directory into it, and clears the
 * log; RemoveFolders undoes all of that. WithoutOverridingPermissions drops three Linux
 * capabilities for its lifetime, so that permission checks bind root too.
 */
#include "harness.h"

#include "platform/application.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

DialogLog &Dialogs()
{
    // Built on first use and shared by main's callbacks and every test; a test clears it by
    // assigning a fresh DialogLog.
    static DialogLog log;
    return log;
}

void WriteFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    // Truncate drops any longer old contents. If this ASSERT_TRUE fails, it ends only this helper,
    // and the test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(contents);
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    // The marker lets a test compare a missing file with EXPECT_EQ, just as it compares any
    // contents.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArrayLiteral("<missing>");
}

QStringList FolderEntries(const QString &folder)
{
    // Sorted by name, so the lists compare in a fixed order; a folder that does not exist gives an
    // empty list.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

void InstallFolders::MakeFreshFolders()
{
    // A second call, for the next table row, first undoes the previous one: it restores the
    // directory and the permissions.
    if (root_)
        RemoveFolders();
    root_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(root_->isValid());
    ASSERT_TRUE(QDir().mkpath(Source()));
    // Making the desktop also makes the home folder above it; the program folder is left for the
    // code under test to make.
    ASSERT_TRUE(QDir().mkpath(Desktop()));
    qputenv("HOME", QFile::encodeName(Home()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(Home() + QStringLiteral("/.config")));
    // Removed, so that no value inherited from the caller's environment names another desktop
    // folder.
    qunsetenv("XDG_DESKTOP_DIR");
    previousDirectory_ = QDir::currentPath();
    // The tool windows read the current directory when they are created, so it must be set before
    // CreateWindow.
    ASSERT_TRUE(QDir::setCurrent(Source()));
    Dialogs() = DialogLog();
}

void InstallFolders::RemoveFolders()
{
    // The temporary folder is left first, so the current directory never lies inside what gets
    // deleted.
    QDir::setCurrent(previousDirectory_);
    // Leave every folder removable, whatever a test made read-only.
    const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    // The program folder may be missing or may be a plain file; a path that does not exist only
    // makes setPermissions return false.
    for (const QString &folder : {Source(), Home(), Desktop(), ProgramFolderPath()})
        QFile::setPermissions(folder, open);
    root_.reset();
}

void InstallFolders::PutReleaseFiles()
{
    WriteFile(Source() + QStringLiteral("/zelk_qrn"), QByteArrayLiteral("\x7f" "ELF program"));
    // Readable and executable for others too; a test checks that the installed copy is still
    // executable.
    QFile::setPermissions(Source() + QStringLiteral("/zelk_qrn"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    WriteFile(Source() + QStringLiteral("/qv.ini"), QByteArrayLiteral("[parameter]\r\nid=0\r\n"));
    WriteFile(Source() + QStringLiteral("/info.txt"), QByteArrayLiteral("ZELK! info\r\n"));
    WriteFile(Source() + QStringLiteral("/zelk_qrn.desktop"), QByteArrayLiteral("[Desktop Entry]\n"));
}

bool PressEndsTheProgram(QWidget *window, QAbstractButton *button)
{
    window->show();
    bool timedOut = false;
    QTimer::singleShot(0, button, &QAbstractButton::click);
    // The time limit: if the click has not ended the loop within five seconds, the loop is ended
    // with exit code 1 and the result is false.
    QTimer::singleShot(5000, [&] {
        timedOut = true;
        QApplication::exit(1);
    });
    // True only for exit code 0, no time-out, and the window hidden afterwards.
    return QApplication::exec() == 0 && !timedOut && !window->isVisible();
}

namespace {

constexpr quint32 overridingCapabilities =
    (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

// Calls capget or capset directly with header version 3, which passes two data words; pid 0 means
// the calling thread. Returns true on success.
bool capabilities(bool set, __user_cap_data_struct (&data)[2])
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
}

} // namespace

WithoutOverridingPermissions::WithoutOverridingPermissions()
{
    __user_cap_data_struct data[2] = {};
    // All three capabilities are below 32, so they sit in data[0]. If the sets cannot be read or
    // none of the three is in effect, changed_ stays false and the destructor does nothing.
    if (!capabilities(false, data) || !(data[0].effective & overridingCapabilities))
        return;
    saved_[0] = data[0].effective;
    saved_[1] = data[1].effective;
    data[0].effective &= ~overridingCapabilities;
    // Only the effective set changes; the permitted set still holds the three, so the destructor
    // can raise them again.
    changed_ = capabilities(true, data);
}

WithoutOverridingPermissions::~WithoutOverridingPermissions()
{
    if (!changed_)
        return;
    __user_cap_data_struct data[2] = {};
    // Rereads the current sets, so that only the effective words are put back.
    capabilities(false, data);
    data[0].effective = saved_[0];
    data[1].effective = saved_[1];
    capabilities(true, data);
}

int main(int argc, char **argv)
{
    // Nothing here may reach the user's real home, desktop or settings, even
    // before a test points the environment at its own folders.
    qputenv("HOME", "/nonexistent/home");
    qputenv("XDG_CONFIG_HOME", "/nonexistent/config");
    qunsetenv("XDG_DESKTOP_DIR");
    QApplication app(argc, argv);
    ApplicationInitialize();
    // No modal dialog may wait for a user who is not there.
    SetFileOperationDialogs({
        [](const ReplaceQuestion &question) {
            Dialogs().replaceQuestions.append(question);
            // Logged, then answered with whatever answer the test set, false by default.
            return Dialogs().replaceAnswer;
        },
        [](const CopyFailure &failure) {
            Dialogs().failures.append(failure);
            if (Dialogs().onFailure)
                Dialogs().onFailure(failure);
        },
        [](qint64 done, qint64 total) { return !Dialogs().onProgress || Dialogs().onProgress(done, total); },
    });
    // Any error message meant for the user fails the running test instead of showing a box.
    SetErrorSink([](const QString &, const QString &message) { ADD_FAILURE() << message.toStdString(); });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
