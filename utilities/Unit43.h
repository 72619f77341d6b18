#pragma once
// The LED series resistor: from the diode's forward voltage (typed or taken
// from a colour button), the supply voltage and the diode current it computes
// the resistor and the power it dissipates.
#include "platform/ext.h"
#include "platform/form.h"
#include "ui_Unit43.h"

class TForm43 : public TForm, public Ui::TForm43 {
    Q_OBJECT
public:
    explicit TForm43(QWidget *parent = nullptr);
    void FormCreate() override;

    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void RadioButton5Click();
    void RadioButton6Click();
    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void Button1Click();

private:
    void ComputePreresistor();
    void ChooseColour(int index);

    Ext Ud; // forward voltage, V
    Ext Ub; // supply voltage, V
    Ext I;  // diode current, mA
    Ext dU; // voltage across the resistor, V
    Ext R;  // ohm
    Ext P;  // W
};

extern TForm43 *Form43;
