#pragma once
// Diaphragm excursion against sound pressure: the air volume a driver moves
// at maximum excursion, the amplifier power for a wanted level, and the
// excursion that level needs at each frequency in a closed or vented box,
// plotted on the response diagram with a band at the wanted level and a
// marker at the read-out frequency. With "SPL @ max Hub" the diagram shows
// instead the level reached at maximum excursion.
#include "crossovers/value_label.h"
#include "platform/ext.h"
#include "platform/form.h"
#include "ui_mhub.h"

class TForm34 : public TForm, public Ui::TForm34 {
    Q_OBJECT
public:
    explicit TForm34(QWidget *parent = nullptr);
    void FormCreate() override;

    void Edit9Change();
    void Edit7Change();
    void Edit1Change();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void Button2Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void CheckBox1Click();

    // The labels of the excursion plot's dB and mm scales.
    QList<TLabel *> ScaleLabels() const;

private:
    void Recalculate();
    void ComputeDynamics();
    void PlotExcursion();
    void PlotExcursionStep(int i, int bandRow);
    void PlotMaxExcursionLevelStep(int i);
    void SetScaleLabelsVisible(bool visible);

    Ext Sd;    // effective diaphragm area, cm²
    Ext Xmax;  // maximum excursion, mm
    Ext sens;  // sensitivity at 1 W / 1 m, dB
    Ext X;     // wanted level, dB
    int f = 0; // read-out frequency, Hz
    Ext k;     // box factor
    Ext Vd;    // moved air volume, cm³
    Ext P;     // amplifier power, W
    ValueLabel power_; // P's read-out, growing to the left for large powers
    Ext d;     // excursion at f, mm
};

extern TForm34 *Form34;
