#pragma once
// The text viewer and editor: the text opened from either menu, editable in
// a navy memo, saved back once per open from each menu.
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/textfile.h"
#include "ui_editor.h"

class TForm44 : public TForm, public Ui::TForm44 {
    Q_OBJECT
public:
    explicit TForm44(QWidget *parent = nullptr);

    void ffnen1Click();
    void speichern1Click();
    void drucken1Click();
    void beenden1Click();

    // The steps every text open shares, whichever menu runs it: the memo is
    // cleared first, so a cancelled dialog or an unreadable file leaves it
    // empty; on a file read the viewer is shown, titled with the path, and
    // "speichern" is enabled. Returns whether a text was read.
    bool OpenText(TOpenDialog &dialog, const QString &folder, QWidget *owner);
    // The steps every save shares: the memo's lines, as edited, go to the
    // file chosen. Returns whether they were saved.
    bool SaveText(TSaveDialog &dialog, const QString &folder, QWidget *owner);

    // The memo's lines as the user typed them: a line wrapped at the memo's
    // edge or shown in pieces stays one line, and every character stays as
    // it is.
    QStringList Lines() const;
    // The format a save writes: that of the file opened, UTF-8 for a text
    // not read from a file.
    TextFormat DocumentFormat() const { return format_; }
    // The current directory at this window's own last "öffnen"; empty before.
    const QString &RememberedDirectory() const { return rememberedDir_; }

    TOpenDialog OpenDialog1;
    TSaveDialog SaveDialog1;

private:
    QString rememberedDir_;
    TextFormat format_;
};

extern TForm44 *Form44;
