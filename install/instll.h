#pragma once
// The installer's window: it creates the program folder, copies the program,
// its settings file and its info text into it, and the program's launcher
// onto the desktop, each through the file operation with its own dialogs.
#include "platform/form.h"
#include "ui_instll.h"

class TForm1 : public TForm, public Ui::TForm1 {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    void FormCreate() override;

    void Button1Click();
    void Button2Click();

private:
    void ShowStatus(const QString &line);
    void ShowProgress(int position);

    QString Source; // the folder the installer was started from
};

extern TForm1 *Form1;

// The program folder: "ZELK!" in the user's home folder, a fixed place the
// user can write to without any rights beyond their own.
QString ProgramFolder();
