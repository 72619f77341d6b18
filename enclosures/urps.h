#pragma once
// The under-resonance subwoofer: a driver in a small closed box with the
// equaliser that moves its resonance and Q to the wanted fp and Qp. Draws the
// response without and with the equaliser and the equaliser's own curve, and
// shows the equaliser circuit with its values. The driver fields only store
// their values; the scroll bars, radio buttons, the green-curve box and
// "calculate" recompute.
#include "enclosures/urps_calc.h"
#include "platform/ext.h"
#include "platform/form.h"
#include "ui_urps.h"

class TForm10 : public TForm, public Ui::TForm10 {
    Q_OBJECT
public:
    explicit TForm10(QWidget *parent = nullptr);
    void FormCreate() override;

    void Edit5Change();
    void Edit7Change();
    void Edit8Change();
    void Edit9Change();
    void ScrollBar1Change();
    void Edit3Change();
    void ScrollBar3Change();
    void Edit6Change();
    void ScrollBar4Change();
    void Edit10Change();
    void ScrollBar2Change();
    void RadioButton1Click();
    void RadioButton2Click();
    void Button1Click();
    void CheckBox2Click();
    void Button2Click();
    void Hilfe1Click();
    void drucken1Click();

private:
    void Recalculate();
    void ComputeUrpsEqualizer();
    void PlotUrpsResponse();
    void ShowUrpsResults();
    void PlaceValueFields();

    UrpsInputs in;
    UrpsEqualizer eq;
    BoxResponse withEq, withoutEq;
    Ext L; // level of the point just computed
};

extern TForm10 *Form10;
