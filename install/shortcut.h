#pragma once
// The shortcut copier's window: while it is created it copies the program's
// launcher from the folder it was started in onto the desktop, through the
// file operation with its own dialogs, and then only says which file that was.
#include "platform/form.h"
#include "ui_shortcut.h"

class TForm1 : public TForm, public Ui::TForm1 {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    void FormCreate() override;

    void Button1Click();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // "close" stays in the middle of the client area, however wide.
    void CentreCloseButton(int clientWidth);
};

extern TForm1 *Form1;
