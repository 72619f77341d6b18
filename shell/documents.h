#pragma once
// What the document commands of the main window and the text viewer share:
// the folders their dialogs start in, and how each kind of dialog is set up.
// Every command sets its dialog up anew before running it.
#include "platform/dialogs.h"

class TMemo;

#include <QString>

// The filters of the document dialogs. The HTML filter's description names
// "*.HTML" while its pattern is "*.HTM", as the users know it.
extern const QString kTextFilter;
extern const QString kPictureFilter;
extern const QString kHtmlFilter;

// The process's current directory, as the open commands remember it.
QString CurrentDirectory();

// The folder `below` ("doc", "doc/html") under `directory`, in this
// platform's separators. An empty directory gives the folder below the root
// of the file system.
QString FolderBelow(const QString &directory, const QString &below);

// An open dialog starting in `folder`; the name chosen last stays pre-set.
void SetUpOpenDialog(TOpenDialog &dialog, const QString &folder, const QString &filter,
                     const QString &defaultExt);

// A save dialog for texts starting in `folder`, with no name pre-set, that
// asks before it replaces a file.
void SetUpTextSaveDialog(TSaveDialog &dialog, const QString &folder);

// The look of the program's text pages: aqua bold text on navy.
void StyleTextPage(TMemo *memo);
