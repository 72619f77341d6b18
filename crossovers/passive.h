#pragma once
// What the eight passive crossover windows share: the three scroll bars that
// set the cut frequency, the speaker's Re and Le, the ladder's part values
// written beside the circuit picture, and the hand-over of ladder and speaker
// to the filter simulation. Each window keeps its own class and layout; the
// member it is decides the formulas, labels and the texts it hands over.
#include "platform/ext.h"
#include "platform/form.h"

#include <vector>

class QAction;
class TButton;
class TCheckBox;
class TEdit;
class TImage;
class TLabel;
class TRadioButton;
class TScrollBar;

enum class PassiveMember {
    LowPass6,
    LowPass12,
    LowPass18,
    LowPass24,
    HighPass6,
    HighPass12,
    HighPass18,
    HighPass24,
};

class TPassiveForm : public TForm {
    Q_OBJECT
public:
    void FormCreate() override;

    void ComputePassiveFilter();
    void TransferToSimulation();

    void Button1Click();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void ScrollBar3Change();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void CheckBox1Click();
    void Hilfe1Click();
    void druck1Click();

    PassiveMember Member() const { return member_; }
    // The working values of the last computation: f in Hz, Re in ohm, Le in
    // mH, Cz in uF, and the ladder's parts from the input towards the speaker
    // (mH or uF).
    Ext F() const { return f_; }
    Ext Re() const { return re_; }
    Ext Le() const { return le_; }
    Ext Cz() const { return cz_; }
    const std::vector<Ext> &Parts() const { return parts_; }

protected:
    TPassiveForm(PassiveMember member, QWidget *parent);
    // Finds the controls that setupUi built, binds their handlers and draws
    // the circuit picture. Called by each window's constructor.
    void BindPassiveControls();

private:
    bool isTwelve() const;
    bool hasCompensation() const;
    void computeParts();
    void handOverIfOnline();

    PassiveMember member_;

    TEdit *edit1_ = nullptr;
    TEdit *edit2_ = nullptr;
    TEdit *edit3_ = nullptr;
    TScrollBar *scrollBar1_ = nullptr;
    TScrollBar *scrollBar2_ = nullptr;
    TScrollBar *scrollBar3_ = nullptr;
    TButton *button1_ = nullptr;
    TCheckBox *checkBox1_ = nullptr;
    TRadioButton *radio_[3] = {};
    std::vector<TLabel *> partLabels_;
    TLabel *reLabel_ = nullptr;

    Ext f_;
    Ext re_;
    Ext le_;
    Ext cz_;
    Ext a_;
    Ext b_;
    Ext k_;
    Ext d_;
    std::vector<Ext> parts_;
};
