#include "passive.h"

#include "crossovers/fltsim.h"
#include "crossovers/passive_pictures.h"
#include "crossovers/passvhlp.h"
#include "platform/controls.h"
#include "platform/image.h"
#include "platform/sysutils.h"
#include <QAction>

#include <array>

namespace {

// The nearest extended values of the multiples of pi the formulas use.
constexpr long double kPi = 3.14159265358979323846264338327950288L;
constexpr long double k2Pi = 6.28318530717958647692528676655900577L;
constexpr long double k3Pi = 9.42477796076937971538793014983850865L;
constexpr long double k4Pi = 12.5663706143591729538505735331180115L;
constexpr long double k8Pi = 25.1327412287183459077011470662360231L;

struct PartInfo {
    const char *name;
    bool inductor;
    bool series;
    const char *label;
    QPoint labelAt;
};

// What the simulation's field n receives: a fixed text, part k of the ladder,
// or the speaker's Re or Le.
enum class FieldKind { Text, Part, Re, Le };
struct FieldSource {
    FieldKind kind;
    const char *text = nullptr;
    int part = 0;
};

struct MemberInfo {
    QRect picture;
    std::vector<PartInfo> parts; // from the input towards the speaker
    const char *reLabel;         // null: the window shows no resistance
    QPoint reLabelAt;
    int greyFrom; // the simulation's fields left unused, 0 for none
    int greyTo;
    std::array<FieldSource, 15> fields; // Edit1 .. Edit15
};

constexpr FieldSource T(const char *text) { return {FieldKind::Text, text, 0}; }
constexpr FieldSource P(int part) { return {FieldKind::Part, nullptr, part}; }
constexpr FieldSource RE{FieldKind::Re};
constexpr FieldSource LE{FieldKind::Le};
constexpr FieldSource Z = T("0");
constexpr FieldSource M = T("1000000");

// Unused branches: a series branch shorted, a shunt branch practically open.
#define SERIES_SHORT Z, Z, M
#define SHUNT_OPEN M, Z, M
#define SPEAKER RE, LE, M

const MemberInfo &Info(PassiveMember member)
{
    static const MemberInfo members[] = {
        // 6 dB low-pass: series L. Its capacitance field reads 0, which the
        // simulation takes as a short as well.
        {{4, 8, 325, 121},
         {{"L", true, true, "Label3", {136, 40}}},
         "Label4", {212, 64}, 4, 9,
         {Z, P(0), Z, SHUNT_OPEN, SERIES_SHORT, SHUNT_OPEN, SPEAKER}},
        // 12 dB low-pass: series L, shunt C.
        {{0, 4, 317, 117},
         {{"L", true, true, "Label3", {96, 36}}, {"C", false, false, "Label5", {116, 64}}},
         nullptr, {}, 7, 9,
         {Z, P(0), Z, Z, Z, P(1), SERIES_SHORT, SHUNT_OPEN, SPEAKER}},
        // 18 dB low-pass: series L1, shunt C, series L3.
        {{-8, 8, 345, 121},
         {{"L1", true, true, "Label3", {72, 40}},
          {"C", false, false, "Label5", {104, 72}},
          {"L3", true, true, "Label9", {200, 40}}},
         "Label11", {240, 72}, 0, 0,
         {Z, P(0), M, Z, Z, P(1), Z, P(2), M, SHUNT_OPEN, SPEAKER}},
        // 24 dB low-pass: series L1, shunt C2, series L3, shunt C4.
        {{-2, 4, 381, 121},
         {{"L1", true, true, "Label3", {72, 32}},
          {"C2", false, false, "Label5", {96, 64}},
          {"L3", true, true, "Label9", {208, 32}},
          {"C4", false, false, "Label11", {224, 64}}},
         "Label13", {292, 30}, 0, 0,
         {Z, P(0), M, Z, Z, P(1), Z, P(2), M, Z, Z, P(3), SPEAKER}},
        // 6 dB high-pass: series C.
        {{0, 12, 317, 117},
         {{"C", false, true, "Label3", {104, 44}}},
         "Label4", {196, 68}, 4, 9,
         {Z, Z, P(0), SHUNT_OPEN, SERIES_SHORT, SHUNT_OPEN, SPEAKER}},
        // 12 dB high-pass: series C, shunt L.
        {{16, 4, 329, 121},
         {{"C", false, true, "Label5", {92, 32}}, {"L", true, false, "Label3", {132, 56}}},
         nullptr, {}, 7, 9,
         {Z, Z, P(0), Z, P(1), M, SERIES_SHORT, SHUNT_OPEN, SPEAKER}},
        // 18 dB high-pass: series C1, shunt L, series C3.
        {{12, 4, 337, 125},
         {{"C1", false, true, "Label3", {88, 32}},
          {"L", true, false, "Label5", {112, 72}},
          {"C3", false, true, "Label9", {216, 32}}},
         "Label11", {256, 80}, 0, 0,
         {Z, Z, P(0), Z, P(1), M, Z, Z, P(2), SHUNT_OPEN, SPEAKER}},
        // 24 dB high-pass: series C1, shunt L2, series C3, shunt L4.
        {{-12, 8, 377, 113},
         {{"C1", false, true, "Label3", {56, 40}},
          {"L2", true, false, "Label5", {72, 64}},
          {"C3", false, true, "Label9", {184, 40}},
          {"L4", true, false, "Label11", {200, 64}}},
         "Label13", {280, 32}, 0, 0,
         {Z, Z, P(0), Z, P(1), M, Z, Z, P(2), Z, P(3), M, SPEAKER}},
    };
    return members[static_cast<int>(member)];
}

#undef SERIES_SHORT
#undef SHUNT_OPEN
#undef SPEAKER

} // namespace

TPassiveForm::TPassiveForm(PassiveMember member, QWidget *parent) : TForm(parent), member_(member) {}

bool TPassiveForm::isTwelve() const
{
    return member_ == PassiveMember::LowPass12 || member_ == PassiveMember::HighPass12;
}

bool TPassiveForm::hasCompensation() const
{
    return member_ != PassiveMember::LowPass24 && member_ != PassiveMember::HighPass24;
}

void TPassiveForm::BindPassiveControls()
{
    SetBorderStyle(TBorderStyle::bsToolWindow);
    SetColor(clSilver);
    const auto find = [this]<class T>(T *&control, const char *name) {
        control = findChild<T *>(QString::fromLatin1(name));
    };
    find(edit1_, "Edit1");
    find(edit2_, "Edit2");
    find(edit3_, "Edit3");
    find(scrollBar1_, "ScrollBar1");
    find(scrollBar2_, "ScrollBar2");
    find(scrollBar3_, "ScrollBar3");
    find(button1_, "Button1");
    find(checkBox1_, "CheckBox1");
    find(radio_[0], "RadioButton1");
    find(radio_[1], "RadioButton2");
    find(radio_[2], "RadioButton3");
    const MemberInfo &info = Info(member_);
    std::vector<LadderPart> ladder;
    for (const PartInfo &part : info.parts) {
        partLabels_.push_back(findChild<TLabel *>(QString::fromLatin1(part.label)));
        ladder.push_back({QString::fromLatin1(part.name), part.inductor, part.series, part.labelAt});
    }
    if (info.reLabel)
        reLabel_ = findChild<TLabel *>(QString::fromLatin1(info.reLabel));

    if (TImage *image = findChild<TImage *>(QStringLiteral("Image1"))) {
        image->SetPicture(PassiveLadderPicture(info.picture, ladder, info.reLabel ? &info.reLabelAt : nullptr));
        image->SetStretch(true);
    }

    scrollBar1_->OnChange = [this] { ScrollBar1Change(); };
    scrollBar2_->OnChange = [this] { ScrollBar2Change(); };
    scrollBar3_->OnChange = [this] { ScrollBar3Change(); };
    button1_->OnClick = [this] { Button1Click(); };
    if (checkBox1_)
        checkBox1_->OnClick = [this] { CheckBox1Click(); };
    if (radio_[0]) {
        radio_[0]->OnClick = [this] { RadioButton1Click(); };
        radio_[1]->OnClick = [this] { RadioButton2Click(); };
        radio_[2]->OnClick = [this] { RadioButton3Click(); };
    }
    // Only the 6 dB high-pass offers the help page; elsewhere the entry is
    // shown disabled.
    if (QAction *help = findChild<QAction *>(QStringLiteral("Hilfe1")); help && member_ == PassiveMember::HighPass6)
        OnMenuClick(help, [this] { Hilfe1Click(); });
    if (QAction *print = findChild<QAction *>(QStringLiteral("druck1")))
        OnMenuClick(print, [this] { druck1Click(); });
}

void TPassiveForm::FormCreate() { ComputePassiveFilter(); }

void TPassiveForm::computeParts()
{
    const Ext f = f_;
    const Ext re = re_;
    switch (member_) {
    case PassiveMember::LowPass6:
        parts_ = {re / (k2Pi * f) * 1000};
        break;
    case PassiveMember::LowPass12:
    case PassiveMember::HighPass12: {
        const Ext c = 1 / (a_ * b_ * kPi * f * re) * 1000000;
        const Ext l = re * k_ / (d_ * 2 * kPi * f) * 1000;
        parts_ = member_ == PassiveMember::LowPass12 ? std::vector<Ext>{l, c} : std::vector<Ext>{c, l};
        break;
    }
    case PassiveMember::LowPass18: {
        const Ext c = 2 / (k3Pi * f * re) * 1000000;
        const Ext l1 = re * 3 / (k4Pi * f) * 1000;
        const Ext l3 = re / (k4Pi * f) * 1000;
        parts_ = {l1, c, l3};
        break;
    }
    case PassiveMember::LowPass24: {
        const Ext c2 = 1.591L / (k2Pi * f * re) * 1000000;
        const Ext c4 = 0.3536L / (k2Pi * f * re) * 1000000;
        const Ext l1 = 1.886L * re / (k2Pi * f) * 1000;
        const Ext l3 = 0.943L * re / (k2Pi * f) * 1000;
        parts_ = {l1, c2, l3, c4};
        break;
    }
    case PassiveMember::HighPass6:
        parts_ = {1 / (k2Pi * re * f) * 1000000};
        break;
    case PassiveMember::HighPass18: {
        const Ext c1 = 1 / (k3Pi * f * re) * 1000000;
        const Ext c3 = 1 / (kPi * f * re) * 1000000;
        const Ext l = re * 3 / (k8Pi * f) * 1000;
        parts_ = {c1, l, c3};
        break;
    }
    case PassiveMember::HighPass24: {
        const Ext c1 = 1 / (k2Pi * f * 1.886L * re) * 1000000;
        const Ext c3 = 1 / (k2Pi * f * 0.943L * re) * 1000000;
        const Ext l2 = re / (k2Pi * f * 1.591L) * 1000;
        const Ext l4 = re / (k2Pi * f * 0.3536L) * 1000;
        parts_ = {c1, l2, c3, l4};
        break;
    }
    }
}

void TPassiveForm::ComputePassiveFilter()
{
    if (isTwelve()) {
        if (radio_[0]->Checked()) {
            a_ = 1.3617L;
            b_ = 2;
            k_ = 1;
            d_ = 0.4539L;
        }
        if (radio_[1]->Checked()) {
            a_ = 1.414L;
            b_ = 2;
            k_ = 1.414L;
            d_ = 1;
        }
        if (radio_[2]->Checked()) {
            a_ = 1;
            b_ = 4;
            k_ = 1;
            d_ = 0.5L;
        }
    }
    f_ = scrollBar1_->Position();
    re_ = Ext(scrollBar2_->Position()) / 10;
    le_ = Ext(scrollBar3_->Position()) / 1000;
    edit1_->SetText(Format(QStringLiteral("%1.0f"), {f_}));
    edit2_->SetText(Format(QStringLiteral("%1.1f"), {re_}));
    edit3_->SetText(Format(QStringLiteral("%1.3f"), {le_}));
    computeParts();
    // Kept up to date even while compensation is off, so that ticking the
    // box later hands over the current value.
    if (hasCompensation())
        cz_ = (le_ / 1000) / (re_ * re_) * 1000000;

    const MemberInfo &info = Info(member_);
    for (std::size_t k = 0; k < parts_.size(); ++k)
        partLabels_[k]->SetCaption(Format(info.parts[k].inductor ? QStringLiteral("%1.2f mH")
                                                                  : QStringLiteral("%1.1f uF"),
                                          {parts_[k]}));
    if (reLabel_)
        reLabel_->SetCaption(Format(QStringLiteral("%1.1f ohm"), {re_}));
}

void TPassiveForm::TransferToSimulation()
{
    const MemberInfo &info = Info(member_);
    // Component0 first and Edit1 last: Edit1's own change action recolours
    // every field, so the colours below come after all texts.
    for (int n = 15; n >= 1; --n) {
        const FieldSource &field = info.fields[n - 1];
        QString text;
        switch (field.kind) {
        case FieldKind::Text:
            text = QString::fromLatin1(field.text);
            break;
        case FieldKind::Part:
            text = Format(QStringLiteral("%10.2f"), {parts_[field.part]});
            break;
        case FieldKind::Re:
            text = Format(QStringLiteral("%10.1f"), {re_});
            break;
        case FieldKind::Le:
            text = Format(QStringLiteral("%10.2f"), {le_});
            break;
        }
        Form30->ComponentField(n)->SetText(text);
    }
    if (checkBox1_ && checkBox1_->Checked() && le_ > 0.000001L) {
        // The Zobel network across the speaker in place of the open branch.
        Form30->Edit10->SetText(Format(QStringLiteral("%10.1f"), {re_}));
        Form30->Edit11->SetText(QStringLiteral("0"));
        Form30->Edit12->SetText(Format(QStringLiteral("%10.1f"), {cz_}));
    }
    const auto unused = [&info](int n) { return n >= info.greyFrom && n <= info.greyTo; };
    for (int n = 1; n <= 15; ++n)
        Form30->ComponentField(n)->SetColor(unused(n) ? clBtnFace : clAqua);
    for (int n = 1; n <= 15; ++n)
        Form30->ComponentField(n)->setEnabled(!unused(n));
}

void TPassiveForm::Button1Click()
{
    Form30->Show();
    TransferToSimulation();
    Form30->Button1->Click();
}

void TPassiveForm::handOverIfOnline()
{
    // Online drawing updates the simulation in place, hidden or not, without
    // bringing it to the front.
    if (Form30->CheckBox2->Checked()) {
        TransferToSimulation();
        Form30->Button1->Click();
    }
}

void TPassiveForm::ScrollBar1Change()
{
    ComputePassiveFilter();
    handOverIfOnline();
}

void TPassiveForm::ScrollBar2Change()
{
    ComputePassiveFilter();
    handOverIfOnline();
}

void TPassiveForm::ScrollBar3Change()
{
    ComputePassiveFilter();
    handOverIfOnline();
}

void TPassiveForm::RadioButton1Click()
{
    ComputePassiveFilter();
    button1_->Click();
}

void TPassiveForm::RadioButton2Click()
{
    ComputePassiveFilter();
    button1_->Click();
}

void TPassiveForm::RadioButton3Click()
{
    ComputePassiveFilter();
    button1_->Click();
}

void TPassiveForm::CheckBox1Click() { button1_->Click(); }

void TPassiveForm::Hilfe1Click() { Form36->Show(); }

void TPassiveForm::druck1Click() { Print(); }
