#pragma once
// What the document commands of the main window and the text viewer share:
// the folders their dialogs start in, and how each kind of dialog is set up
// (the text save dialog in platform/textpage.h). Every command sets its
// dialog up anew before running it.
#include "platform/dialogs.h"

#include <QString>

// The filters of the picture and HTML dialogs (the text filter is in
// platform/textpage.h). The HTML filter's description names "*.HTML" while
// its pattern is "*.HTM", as the users know it.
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
