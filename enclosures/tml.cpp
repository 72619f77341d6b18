/*
 * Sizes a transmission line from driver diameter, sound velocity in the line and resonance. The
 * edit handlers only copy their text into members. DimensionTransmissionLine runs from FormCreate
 * and the calculate button, filling line, and ComputeTransmissionLine shows it in four labels.
 */
#include "tml.h"

#include "enclosures/tml_pictures.h"
#include "enclosures/transhlp.h"
#include "platform/sysutils.h"

TForm9 *Form9 = nullptr;

TForm9::TForm9(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    SetBorderStyle(TBorderStyle::bsSingle);
    SetColor(clSilver);
    FitToContents();
    for (TEdit *field : {Edit1, Edit2, Edit3, Edit4}) {
        field->SetColor(clSkyBlue);
        QFont bold = field->font();
        bold.setBold(true);
        field->setFont(bold);
    }
    Label9->SetFontColor(clRed);
    // The sketch is drawn at the image's size. The two labels' rectangles are shifted into picture
    // coordinates so the drawing can leave them clear.
    Image1->SetPicture(TransmissionLineSketch(Image1->size(), Label10->geometry().translated(-Image1->pos()),
                                              Label11->geometry().translated(-Image1->pos())));
    Image1->SetStretch(true);

    Edit1->OnChange = [this] { Edit1Change(); };
    Edit2->OnChange = [this] { Edit2Change(); };
    Edit3->OnChange = [this] { Edit3Change(); };
    Edit4->OnChange = [this] { Edit4Change(); };
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    OnMenuClick(Hilfe1, [this] { Hilfe1Click(); });
    OnMenuClick(drucken1, [this] { drucken1Click(); });
}

void TForm9::FormCreate()
{
    // Defaults are a 20 cm driver, 280 m/s, 30 Hz and Qts 0.6, computed once so the labels show
    // results on opening. These give L = 280/30/4·100 ≈ 233.3 cm, b = 22 cm, Aa = 484 cm² and Aoe
    // ≈ 161.3 cm².
    D = 20;
    c = 280;
    Fs = 30;
    Qts = 0.6L;
    Edit1->SetText(FloatToStr(D));
    Edit2->SetText(FloatToStr(c));
    Edit3->SetText(FloatToStr(Qts));
    Edit4->SetText(FloatToStr(Fs));
    ComputeTransmissionLine();
}

void TForm9::ComputeTransmissionLine()
{
    DimensionTransmissionLine(D, c, Fs, line);
    Label5->SetCaption(Format(QStringLiteral("Linelength             L                 = %8.1f cm"), {line.L}));
    Label6->SetCaption(Format(QStringLiteral("Inner width            b                 = %8.1f cm"), {line.b}));
    Label7->SetCaption(Format(QStringLiteral("Profile at the beginning    Aa         = %8.1f qcm"), {line.Aa}));
    Label8->SetCaption(Format(QStringLiteral("Profile at the end          Aoe       = %8.1f qcm"), {line.Aoe}));
}

void TForm9::Edit1Change() { D = StrToFloat(Edit1->Text()); }

void TForm9::Edit2Change() { c = StrToFloat(Edit2->Text()); }

void TForm9::Edit3Change()
{
    Qts = StrToFloat(Edit3->Text());
    // This check runs on every change of the field. At exactly 0.45 the warning clears, and any
    // smaller value, such as 0.44, shows it.
    if (QtsTooSmallForLine(Qts))
        Label9->SetCaption(QStringLiteral("Achtung: Treiber unbrauchbar, da Qts zu klein !!!"));
    else
        Label9->SetCaption(QString());
}

void TForm9::Edit4Change() { Fs = StrToFloat(Edit4->Text()); }

void TForm9::Button1Click() { Close(); }

void TForm9::Button2Click() { ComputeTransmissionLine(); }

void TForm9::Hilfe1Click() { Form39->Show(); }

void TForm9::drucken1Click() { Print(); }
