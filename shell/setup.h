#pragma once
#include "platform/form.h"
#include "ui_setup.h"

// The Settings window: shows the ID stored in the settings file and stores a
// new one, and colours the main window's background for this run.
class TForm47 : public TForm, public Ui::TForm47 {
    Q_OBJECT
public:
    explicit TForm47(QWidget *parent = nullptr);
    void FormCreate() override;

    void Button1Click();
    void ColorBox1Change();

    // The ID and the carried-through hc value: read at creation, the ID
    // replaced by each successful save.
    int Id() const { return id_; }
    int Hc() const { return hc_; }

private:
    int id_ = 0;
    int hc_ = 0;
};

extern TForm47 *Form47;

// The settings file: qv.ini in the current directory of this moment, which
// the open and save dialogs move.
QString SettingsFileName();
