#pragma once
#include "platform/dialogs.h"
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

    // The document commands: texts into and out of the text viewer, JPEG
    // pictures into the image viewer, HTML pages to the desktop's browser.
    void ffnen1Click();
    void speichern1Click();
    void JPGffnen1Click();
    void HTMLffnen1Click();
    // The current directory taken by the latest of the three open commands;
    // "*.TXT save" starts below it.
    const QString &RememberedDirectory() const { return rememberedDir_; }

    // Shared by the three open commands, so a name chosen with one is pre-set
    // in the others.
    TOpenDialog OpenDialog1;
    TSaveDialog SaveDialog1;

    // The hidden tool mode's entries: three outside programs and the
    // assorted calculator.
    void Analyzer1Click();
    void Mulcalc1Click();
    void Aufstellung1Click();
    void Rechner1Click();

    // The ID read from the settings file at creation, fixed for the run.
    int Id() const { return id_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void bindMenu();
    // Remembers the current directory and runs the shared open dialog from
    // the folder `below` it. Returns whether a file was chosen.
    bool runOpenDialog(const QString &below, const QString &filter, const QString &defaultExt);
    void dr1Click();
    void Beenden1Click();

    int id_ = 0;

    // Milliseconds the clock's tick waits past a new second, so that a timer
    // firing a little early still finds the new second.
    static constexpr int ClockMargin = 2;
    // The opening: the height set on each tick, from 0 in steps of 10
    // until the counter reaches its end.
    static constexpr int OpeningStep = 10;
    static constexpr int OpeningEnd = 350;
    int openingCounter_ = 0;
    QString rememberedDir_;
    long long clockSecond_ = -1;
    QString timeText_;
    QString dateLine_;
};

extern TForm1 *Form1;

// The running system's name for the status line ("Debian GNU/Linux 12"):
// this platform has no Windows version to name.
QString RunningSystemName();
