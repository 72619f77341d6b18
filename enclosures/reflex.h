#pragma once
// The closed and vented box: Qtc, resonance, ideal volume and the response
// curve of a driver in a net volume, vented (tuned with a scroll bar) or
// closed. It hands its values to the high-pass-capacitor window on every
// "calculate" and to the port window from "calc canal".
#include "enclosures/reflex_calc.h"
#include "platform/ext.h"
#include "platform/form.h"
#include "ui_reflex.h"

class TForm2 : public TForm, public Ui::TForm2 {
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);
    void FormCreate() override;

    void Button2Click();
    void Button3Click();
    void CheckBox1Click();
    void CheckBox2Click();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void GHP1Click();
    void drucken1Click();
    void schliessen1Click();

private:
    void ComputeBoxAlignment();
    void PlotBoxResponse();
    void ShowLevelAtMarker();
    void ShowBoxResults();
    void HandOverToHighpassBox();

    Ext Vb, Qts, Fs, VAS, fb, QL;
    Ext VbIdeal;
    BoxAlignment alignment; // Qtc, fc and the response's coefficients
    Ext L;
};

extern TForm2 *Form2;
