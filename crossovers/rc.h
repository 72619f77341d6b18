#pragma once
#include "crossovers/value_label.h"
#include "platform/ext.h"
#include "platform/form.h"
#include "ui_rc.h"

#include <array>
#include <vector>

// RC filters: six passive RC ladders, low- and high-pass of first to third
// order, for a first resistor R1 and a cut frequency.
class TForm28 : public TForm, public Ui::TForm28 {
    Q_OBJECT
public:
    explicit TForm28(QWidget *parent = nullptr);
    void FormCreate() override;

    void ComputeRcFilters();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void Button1Click();
    void Button2Click();

    // R1 in kOhm, f in Hz and the 24 parts (kOhm or nF, in the order of
    // their labels) of the last computation.
    Ext R1() const { return r1; }
    Ext F() const { return f; }
    const std::array<Ext, 24> &Parts() const { return parts; }

private:
    std::vector<QRect> widestValuePlaces() const;

    // Label3 .. Label26: a series part's value below it, leftwards; a part to
    // ground's value right of it.
    std::array<ValueLabel, 24> values_;
    Ext r1;
    Ext f;
    Ext g;
    std::array<Ext, 24> parts;
};

extern TForm28 *Form28;
