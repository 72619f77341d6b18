#include "info.h"

#include "shell/info_picture.h"

TForm4 *Form4 = nullptr;

namespace {

// The texts name the desktop's own faces; the application draws them in
// their stand-ins. Should a stand-in be wider than the face it replaces, the
// text is made smaller rather than cut off at the picture's edge.
void SetLabelFont(TLabel *label, const QString &family, int pixelSize, int roomRight)
{
    QFont font = label->font();
    font.setFamily(family);
    font.setBold(true);
    for (int size = pixelSize; size > 6; --size) {
        font.setPixelSize(size);
        label->setFont(font);
        label->adjustSize();
        if (label->geometry().right() < roomRight)
            break;
    }
    label->SetFontColor(clYellow);
}

} // namespace

TForm4::TForm4(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    SetBorderStyle(TBorderStyle::bsNone);
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poMainFormCenter);
    // Three pixels of the window's maroon frame the picture.
    SetColor(clMaroon);

    Image1->SetPicture(LoudspeakerCabinetsPicture());
    Image1->SetStretch(true);

    const int right = ClientArea->width();
    SetLabelFont(Label4, QStringLiteral("Comic Sans MS"), 64, right);
    for (TLabel *label : {Label5, Label6, Label8})
        SetLabelFont(label, QStringLiteral("MS Sans Serif"), 13, right);

    Image1->OnClick = [this] { Image1Click(); };
    Label4->OnClick = [this] { Label4Click(); };
    Label6->OnClick = [this] { Label6Click(); };
    Label8->OnClick = [this] { Label6Click(); };
}

void TForm4::Image1Click() { Close(); }

void TForm4::Label4Click() { Close(); }

void TForm4::Label6Click() { Close(); }
