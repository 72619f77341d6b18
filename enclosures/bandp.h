#pragma once
// The high-pass-filtered bandpass box: both chamber volumes, the resonator,
// tuning, gain, Qtc, upper -3 dB frequency, series capacitor and ripple of a
// driver for a wanted lower -3 dB frequency. The scroll bars and "calculate"
// recompute; the driver fields only store their values for the next time.
#include "enclosures/bandp_calc.h"
#include "platform/ext.h"
#include "platform/form.h"
#include "ui_bandp.h"

class TForm7 : public TForm, public Ui::TForm7 {
    Q_OBJECT
public:
    explicit TForm7(QWidget *parent = nullptr);
    void FormCreate() override;

    void ScrollBar1Change();
    void ScrollBar2Change();
    void ScrollBar3Change();
    void Button2Click();
    void Edit3Change();
    void Edit4Change();
    void Edit5Change();
    void Edit6Change();
    void Edit7Change();
    void Help1Click();
    void drucken1Click();

private:
    void ComputeBandpass();
    void ShowBandpassResults();

    Ext fl, A;
    BandpassDriver driver;
    Ext Sd; // stored as typed; no result uses it
    BandpassResults results;
};

extern TForm7 *Form7;
