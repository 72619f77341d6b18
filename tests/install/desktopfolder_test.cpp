// The desktop folder comes from the user's desktop settings; the usual
// ~/Desktop only where it exists; empty where there is none.
#include "harness.h"

#include "install/desktopfolder.h"

#include <QDir>

namespace {

// The fixture adds nothing to InstallFolders; it exists so these cases run under their own suite
// name.
class DesktopFolder : public InstallFolders {};

// One scenario: what exists on disk and in the environment before GetDesktopPath is asked, and the
// path it must answer.
struct DesktopCase {
    const char *name;
    const char *userDirs;          // contents of user-dirs.dirs; nullptr: no file
    const char *configHome;        // XDG_CONFIG_HOME below home; nullptr: unset
    const char *environment;       // XDG_DESKTOP_DIR; nullptr: unset
    bool usualDesktopExists;
    const char *expected;          // "~" stands for the home folder
};

TEST_F(DesktopFolder, ComesFromTheUsersSettings)
{
    // The cases fix the order of sources: a quoted absolute value in user-dirs.dirs wins, then an
    // absolute XDG_DESKTOP_DIR, then ~/Desktop if it exists, else empty. Relative or unquoted
    // values are passed over, as in "unquoted value in the file", which falls through to
    // "/env/desk". In the tool-written case, comment lines and other keys are skipped, blanks
    // around '=' are allowed, \" and \$ unescape, and the trailing slash goes, giving "~/My
    // \"Desk\" $1".
    const DesktopCase cases[] = {
        {"nothing set, ~/Desktop there", nullptr, ".config", nullptr, true, "~/Desktop"},
        {"nothing set, no ~/Desktop", nullptr, ".config", nullptr, false, ""},
        {"settings file, below home", "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n", ".config", nullptr, true,
         "~/Schreibtisch"},
        {"settings file, absolute, folder missing", "XDG_DESKTOP_DIR=\"/srv/desk\"\n", ".config", nullptr, true,
         "/srv/desk"},
        {"settings file as the tool writes it",
         "# written by xdg-user-dirs-update\nXDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n"
         "  XDG_DESKTOP_DIR = \"$HOME/My \\\"Desk\\\" \\$1/\"  \nXDG_MUSIC_DIR=\"$HOME/Music\"\n",
         ".config", nullptr, false, "~/My \"Desk\" $1"},
        {"desktop is the home folder", "XDG_DESKTOP_DIR=\"$HOME/\"\n", ".config", nullptr, false, "~"},
        {"settings file beats the environment", "XDG_DESKTOP_DIR=\"$HOME/File\"\n", ".config", "/env/desk", true,
         "~/File"},
        {"environment alone", nullptr, ".config", "/env/desk", true, "/env/desk"},
        {"relative value in the environment", nullptr, ".config", "desk", true, "~/Desktop"},
        {"unquoted value in the file", "XDG_DESKTOP_DIR=$HOME/Desk\n", ".config", "/env/desk", true, "/env/desk"},
        {"relative value in the file", "XDG_DESKTOP_DIR=\"Desk\"\n", ".config", nullptr, true, "~/Desktop"},
        {"settings folder unset: ~/.config", "XDG_DESKTOP_DIR=\"$HOME/Desk\"\n", nullptr, nullptr, true, "~/Desk"},
        {"settings folder elsewhere", "XDG_DESKTOP_DIR=\"$HOME/Desk\"\n", "cfg", nullptr, true, "~/Desk"},
    };
    for (const DesktopCase &c : cases) {
        SCOPED_TRACE(c.name);
        MakeFreshFolders();
        if (!c.usualDesktopExists) {
            // Removing the usual desktop is what turns the answer from "~/Desktop" into "" when
            // nothing else is set.
            ASSERT_TRUE(QDir(Desktop()).removeRecursively());
        }
        // With XDG_CONFIG_HOME unset, the settings file still goes under ~/.config, which the
        // "settings folder unset" case expects to be read.
        const QString configFolder = Home() + QLatin1Char('/') + QLatin1String(c.configHome ? c.configHome : ".config");
        if (c.configHome)
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(configFolder));
        else
            qunsetenv("XDG_CONFIG_HOME");
        // XDG_DESKTOP_DIR is only set here, never cleared.
        if (c.environment)
            qputenv("XDG_DESKTOP_DIR", c.environment);
        if (c.userDirs) {
            ASSERT_TRUE(QDir().mkpath(configFolder));
            // The file goes into the same folder the environment names, so the lookup must follow
            // XDG_CONFIG_HOME.
            WriteFile(configFolder + QStringLiteral("/user-dirs.dirs"), c.userDirs);
        }
        // A file in the usual place must not count when the settings folder is elsewhere.
        if (c.configHome && QLatin1String(c.configHome) != QLatin1String(".config")) {
            // A decoy pointing at ~/Wrong; reading it instead of the file in "cfg" would change
            // the answer.
            ASSERT_TRUE(QDir().mkpath(Home() + QStringLiteral("/.config")));
            WriteFile(Home() + QStringLiteral("/.config/user-dirs.dirs"), "XDG_DESKTOP_DIR=\"$HOME/Wrong\"\n");
        }

        // Each '~' becomes the home folder, so "~" alone expects Home() with no trailing slash,
        // and "" stays empty.
        EXPECT_EQ(GetDesktopPath(), QString::fromUtf8(c.expected).replace(QLatin1Char('~'), Home()));
    }
}

} // namespace
