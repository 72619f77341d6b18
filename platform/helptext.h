#pragma once
// The help pages' texts, kept as UTF-8 files in the program's resources
// (resources/help/<name>.txt, listed in resources/help.qrc) rather than in
// code, so that they are edited as plain text. A help page fills its memo
// with ShowHelpText(Memo1, QStringLiteral("<name>")).
#include "controls.h"
#include "textpage.h"

#include <QString>

// The text at `path` in the resources as a memo shows it: lines joined by
// '\n', without a line break after the last line. A text missing from the
// resources is a fault of the build: it gives an empty text and a warning on
// the console.
QString ResourceText(const QString &path);

// The help text `name`. The texts live in the library of the windows, which
// registers them as it creates the window set (CreateWindowSet).
inline QString HelpText(const QString &name) { return ResourceText(QStringLiteral(":/help/%1.txt").arg(name)); }

// Fills a help page's memo with the help text `name`, in the look of every
// text page.
inline void ShowHelpText(TMemo *memo, const QString &name)
{
    StyleTextPage(memo);
    memo->SetLines(HelpText(name).split(QLatin1Char('\n')));
}
