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

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QStringList>

#include <optional>
#include <vector>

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
    void TraceSteps();
    void DrawContourBackground();
    void EraseContour();
    void ShowLengthWarning();
    void SaveTable(const QString &fileName) const;
    void SetFrequencyMaximum(int maximum);
    void ShowStepOutput();

    // Kept between runs: a trace interrupted by the frequency bar's own
    // change handler goes on with what that run left here.
    Ext dh, f;
    HornProfile profile = HornProfile::Expo;
    HornDimensions horn;
    Ext s; // slope of the cone at the current step
    Ext d; // diameter at the current step; the last step traced keeps it
    // The picture shows the background and, within contourArea, the contour
    // drawn since. Putting back the background there gives the same picture
    // as drawing the background whole, at a fraction of the cost, and only
    // that part of the picture goes to the screen again.
    QImage background;
    QRect contourArea;

    // What the trace writes at every step, of which only the last step's
    // stays, and the contour points it draws: held here and written when the
    // trace ends or lets another handler run. Formatting the lines at all 790
    // steps of a long horn would cost more than the trace itself.
    struct StepOutput {
        std::optional<Ext> mouth;
        std::optional<Ext> hornConstant;
        std::optional<Ext> length;
        bool lengthWithDecimal = false;
        QStringList tableLines;
        std::vector<QPoint> contour;
    };
    StepOutput pending;
};

extern TForm8 *Form8;
