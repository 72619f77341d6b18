#pragma once
#include "platform/form.h"
#include "platform/timer.h"
#include "ui_main.h"

// The main window: the menu bar that opens every other window, the status-bar
// clock and the opening animation that grows the window on its first ticks.
class TForm1 : public TForm, public Ui::TForm1 {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    void FormCreate() override;

    void Timer1Timer();
    TTimer *Timer1 = nullptr;

    // How far the opening animation has come: 0 at start, 10 more per tick up to 350.
    int OpeningCounter() const { return openingCounter_; }

    // The hidden tool mode's entries: three outside programs and the
    // assorted calculator.
    void Analyzer1Click();
    void Mulcalc1Click();
    void Aufstellung1Click();
    void Rechner1Click();

    // The ID read from the settings file at creation, fixed for the run.
    int Id() const { return id_; }

private:
    void bindMenu();
    void dr1Click();
    void Beenden1Click();

    int id_ = 0;

    int openingCounter_ = 0;
    long long clockSecond_ = -1;
    QString timeText_;
    QString dateLine_;
};

extern TForm1 *Form1;

// The name of a Windows version from the platform id, major and minor version
// that the version query reports.
QString WindowsVersionName(int platformId, int major, int minor);

// The running system's name for the status line. This platform has no
// Windows version query, so it names the system that runs the program.
QString GetWindowsVersionName();
