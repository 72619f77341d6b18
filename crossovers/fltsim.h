#pragma once
#include "crossovers/fltsim_calc.h"
#include "platform/form.h"
#include "ui_fltsim.h"

// The filter simulation: five R-L-C components of a ladder, typed here or
// handed over by the crossover windows, drawn as level, impedance and phase
// over frequency.
class TForm30 : public TForm, public Ui::TForm30 {
    Q_OBJECT
public:
    explicit TForm30(QWidget *parent = nullptr);
    void FormCreate() override;

    // Field n (1 to 15) of the fifteen component fields: Edit1 to Edit15.
    TEdit *NumberedField(int n) const;

    // What the windows that hand a network over use. Components are numbered
    // as in the picture: 4 next to the source down to 0, the speaker.
    enum class Quantity { R, L, C };
    TEdit *ComponentField(int component, Quantity quantity) const;
    // Writes a component's three texts, C first, then L, then R, as every
    // sender does; a text that differs runs the field's change handler.
    void WriteComponent(int component, const QString &r, const QString &l, const QString &c);
    void WriteComponentField(int component, Quantity quantity, const QString &text);
    // In use: aqua and enabled. Unused: the button face colour and disabled,
    // so that nobody types into a part the network does not have.
    void MarkComponent(int component, bool inUse);

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void CheckBox1Click();
    void CheckBox2Click();
    void Edit1Change();
    void Label16Click();
    void ScrollBar1Change();
    void Hilfe1Click();
    void drucken1Click();
    void schliessen1Click();
    // Unlocks the fields of component4 (n = 4) down to component0 (n = 0).
    void UnlockComponent(int n);

    void ReadComponentValues();
    void ResetComponentValues();
    void HighlightComponentFields();
    void LockComponentFields();
    void PlotFilterResponse();

    // The values "calculate" read last, for the window's own use and checks.
    const FilterNetwork &ComponentValues() const { return values_; }
    bool HfMode() const { return hfMode_; }
    int MarkerLevel() const { return markerLevel_; }

private:
    FilterNetwork values_{};
    int sweepFrom_ = 18;
    int sweepTo_ = 27000;
    bool hfMode_ = false;
    int markerLevel_ = -3;
};

extern TForm30 *Form30;
