#pragma once
// What the windows that show pages of plain text share: the pages' look, and
// the dialog that saves a page's lines as a text file.
#include "dialogs.h"

#include <QString>

class TMemo;

// The filter of the text dialogs.
extern const QString kTextFilter;

// The look of the program's text pages (help pages, the text editor, the
// formula list): aqua bold text on navy.
void StyleTextPage(TMemo *memo);

// A save dialog for texts starting in `folder`, with no name pre-set, that
// asks before it replaces a file.
void SetUpTextSaveDialog(TSaveDialog &dialog, const QString &folder);
