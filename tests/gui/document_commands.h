#pragma once
// The fixture of the document commands' tests: a scratch folder with its
// `doc` and `doc/html` folders as the current directory, and file dialogs
// answered from a script while every dialog run is recorded as it was set up.
#include "harness.h"

#include "platform/dialogs.h"
#include "testfiles.h"

#include <QAction>
#include <QDir>
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <vector>

class DocumentCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        OpenToEveryone(folder.path());
        root = folder.path();
        QDir(root).mkpath(QStringLiteral("doc/html"));
        SetFileDialogRunner([this](const TFileDialog &dialog) -> std::optional<QString> {
            seen.push_back(dialog);
            if (answers.empty()) {
                ADD_FAILURE() << "a dialog nobody expected";
                return std::nullopt;
            }
            const std::optional<QString> answer = answers.front();
            answers.pop_front();
            return answer;
        });
        TakeErrors();
    }

    void TearDown() override
    {
        SetFileDialogRunner({});
        EXPECT_TRUE(answers.empty()) << "dialogs that never ran";
        EXPECT_TRUE(TakeErrors().isEmpty());
    }

    // A path below the scratch folder.
    QString path(const QString &relative) const { return folder.filePath(relative); }

    // Chooses the entry and, in the dialog it runs, the file at `relative`.
    void choose(QAction *entry, const QString &relative)
    {
        answers.push_back(path(relative));
        entry->trigger();
    }

    // The same with the rights of an ordinary user, who may not read or
    // write everything root may. Returns the errors shown.
    QStringList chooseAsOrdinaryUser(QAction *entry, const QString &relative)
    {
        answers.push_back(path(relative));
        {
            AsOrdinaryUser ordinary;
            entry->trigger();
        }
        return TakeErrors();
    }

    // The current directory for the test, until it ends.
    ScratchFolder folder;
    // Its path, the current directory at the start of a test.
    QString root;
    // The answers of the next dialogs, in order: a path for OK, nothing for
    // Cancel.
    std::deque<std::optional<QString>> answers;
    // Every dialog run, as the command had set it up.
    std::vector<TFileDialog> seen;
};
