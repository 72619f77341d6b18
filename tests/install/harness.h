#pragma once
// Shared by the tests of the installation tools: every test runs in a folder
// of its own, with a source folder as the current directory and a home,
// desktop and settings folder that the environment points to, never the
// user's real ones; the file operation's dialogs are answered here.
#include "install/fileoperation.h"
#include "platform/designedpositions.h"
#include "platform/form.h"

#include <QAbstractButton>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }

// What the dialogs were asked, and how the user answers.
struct DialogLog {
    QList<ReplaceQuestion> replaceQuestions;
    QList<CopyFailure> failures;
    bool replaceAnswer = false;
    // Runs on every progress report; the default goes on.
    std::function<bool(qint64 done, qint64 total)> onProgress;
    // Runs on every error report, after it is logged.
    std::function<void(const CopyFailure &)> onFailure;
};
DialogLog &Dialogs();

class InstallFolders : public ::testing::Test {
protected:
    void SetUp() override { MakeFreshFolders(); }
    void TearDown() override { RemoveFolders(); }
    // New, empty folders, and the dialogs' log cleared: for each row of a table.
    void MakeFreshFolders();

    QString Source() const { return root_->filePath(QStringLiteral("source")); }
    QString Home() const { return root_->filePath(QStringLiteral("home")); }
    QString Desktop() const { return Home() + QStringLiteral("/Desktop"); }
    QString ProgramFolderPath() const { return Home() + QStringLiteral("/ZELK!"); }

    // The files of a release, in the source folder.
    void PutReleaseFiles();

private:
    void RemoveFolders();

    std::unique_ptr<QTemporaryDir> root_;
    QString previousDirectory_;
};

// The tool's window, made as its program block makes it, in the current
// directory of the moment; it goes with the test.
template <class Window, Window *&reference> class ToolWindowTest : public InstallFolders {
protected:
    void TearDown() override
    {
        DeleteWindow();
        InstallFolders::TearDown();
    }
    void CreateWindow()
    {
        DeleteWindow();
        reference = new Window();
        PlaceAsDesigned(reference);
        TForm::SetMainForm(reference);
        reference->FormCreate();
    }

private:
    void DeleteWindow()
    {
        delete reference;
        reference = nullptr;
    }
};

void WriteFile(const QString &path, const QByteArray &contents);
// The contents, or "<missing>".
QByteArray ReadFile(const QString &path);
// The names in a folder, hidden ones included.
QStringList FolderEntries(const QString &folder);

// Presses the button from the event loop, as the user does; true when that
// ended the loop as closing the main window does.
bool PressEndsTheProgram(QWidget *window, QAbstractButton *button);

// Folder permissions bind root too while this lives: root's power to
// override them is set aside, as a normal user has none.
class WithoutOverridingPermissions {
public:
    WithoutOverridingPermissions();
    ~WithoutOverridingPermissions();
    WithoutOverridingPermissions(const WithoutOverridingPermissions &) = delete;
    WithoutOverridingPermissions &operator=(const WithoutOverridingPermissions &) = delete;

private:
    quint32 saved_[2] = {};
    bool changed_ = false;
};
