#pragma once
// The bass horn: neck and mouth areas, compression chamber, gain, length and
// horn constant from the neck diameter and the lower cut-off frequency, for a
// cone, exponential or hyperbolic profile. The trace then steps along the
// axis in 1 cm steps, draws the contour to scale and, when asked, lists the
// diameter of every step in a table that can be saved.
#include "enclosures/basshorn_calc.h"
#include "platform/dialogs.h"
#include "platform/ext.h"
#include "platform/form.h"
#include "ui_basshorn.h"

class TForm8 : public TForm, public Ui::TForm8 {
    Q_OBJECT
public:
    explicit TForm8(QWidget *parent = nullptr);
    void FormCreate() override;

    void ScrollBar1Change();
    void ScrollBar2Change();
    void Edit2Change();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void CheckBox3Click();
    void Button2Click();
    void Hilfe1Click();
    void abellespeichern1Click();
    void drucken1Click();
    void schliessen1Click();

    TSaveDialog SaveDialog1;

private:
    void ComputeHornDimensions();
    void TraceHornProfile();
    void DrawContourBackground();
    void ShowLengthWarning();
    void SaveTable(const QString &fileName) const;

    // Kept between runs: a trace interrupted by the frequency bar's own
    // change handler goes on with what that run left here.
    Ext dh, f;
    HornProfile profile = HornProfile::Expo;
    HornDimensions horn;
    Ext s; // slope of the cone at the current step
    Ext d; // diameter at the current step; the last step traced keeps it
};

extern TForm8 *Form8;
