#pragma once
// The help pages' texts, kept as UTF-8 files in the program's resources
// (resources/help/<name>.txt, listed in resources/help.qrc) rather than in
// code, so that they are edited as plain text. A help page fills its memo
// with ShowHelpText(Memo1, QStringLiteral("<name>")).
#include "controls.h"

#include <QString>
#include <QtGlobal>

// The text at `path` in the resources as a memo shows it: lines joined by
// '\n', without a line break after the last line. A text missing from the
// resources is a fault of the build: it gives an empty text and a warning on
// the console.
QString ResourceText(const QString &path);
// Gives a help page's memo the look every help page shares: aqua bold text
// on navy.
void StyleHelpMemo(TMemo *memo);

// The help text `name`.
inline QString HelpText(const QString &name)
{
    // The texts are compiled into the library of the windows, where the
    // linker keeps them only when something refers to them: the help pages
    // do, by registering them here, in their own code.
    static const bool registered = [] {
        Q_INIT_RESOURCE(help);
        return true;
    }();
    Q_UNUSED(registered);
    return ResourceText(QStringLiteral(":/help/%1.txt").arg(name));
}

// Fills a help page's memo with the help text `name`, in the shared look.
inline void ShowHelpText(TMemo *memo, const QString &name)
{
    StyleHelpMemo(memo);
    memo->SetLines(HelpText(name).split(QLatin1Char('\n')));
}
