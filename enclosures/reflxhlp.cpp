#include "reflxhlp.h"

#include "enclosures/Unit46.h"
#include "enclosures/reso_pictures.h"

TForm38 *Form38 = nullptr;

namespace {

QStringList VentedBoxText()
{
    return {
        QStringLiteral("Der Helmholtz-Resonator"),
        QStringLiteral(""),
        QStringLiteral("Ein Hohlraum, ein Lautsprecher und eine genau bemessene Öffnung "
                       "bilden einen Helmholtz-Resonator. Die Luftmasse in der Öffnung "
                       "schwingt auf dem Luftpolster des Hohlraums; ihre Größe bestimmt "
                       "die Resonanzfrequenz. Lautsprecher und Resonator sind ein "
                       "gekoppeltes Schwingsystem mit der Charakteristik eines "
                       "Bandpasses 4. Ordnung."),
        QStringLiteral(""),
        QStringLiteral("Die Bassreflexbox"),
        QStringLiteral(""),
        QStringLiteral("Die Bassreflexbox nutzt diesen Resonator. Gegenüber einer "
                       "geschlossenen Box gibt sie mehr Bass ab, und der Lautsprecher "
                       "verzerrt weniger, weil die Öffnung um die Abstimmfrequenz den "
                       "größten Teil des Schalls abstrahlt. Die Öffnung kann rund, "
                       "dreieckig oder rechteckig sein; ein rundes Rohr ist am besten, "
                       "weil es die wenigsten Strömungsgeräusche erzeugt. Das Rohr muss "
                       "bündig mit der Schallwand abschließen. Akustisch ist die "
                       "Bassreflexbox ein Hochpass 4. Ordnung."),
        QStringLiteral(""),
        QStringLiteral("                    Berechnung der Box"),
        QStringLiteral(""),
        QStringLiteral("So wird die Box optimiert:"),
        QStringLiteral("1. VAS, Qts und fs des Lautsprechers eingeben."),
        QStringLiteral("2. Das Nettovolumen VB verändern, bis der gewünschte Qtc "
                       "erreicht ist."),
        QStringLiteral("3. Die Abstimmfrequenz fb so weit nach oben schieben, bis sich "
                       "eine Überhöhung anzubahnen beginnt und dabei die tiefste "
                       "f -3 erreicht ist."),
        QStringLiteral("4. Die Öffnung über die Fläche Ar oder die Länge Lr anpassen."),
        QStringLiteral(""),
        QStringLiteral("Die beste Abstimmung verläuft glatt um 0 dB und erreicht dabei "
                       "die tiefste f -3. Der Qtc, der sich ergibt, bestimmt die "
                       "Abstimmung:"),
        QStringLiteral("   Bessel (BL4):        Qtc unter 0,7"),
        QStringLiteral("   Butterworth (B4):   Qtc = 0,707, das theoretische Ideal"),
        QStringLiteral("   Tschebyscheff (Sc4): Qtc über 0,8; darüber zeigt der "
                       "Frequenzgang Resonanzspitzen"),
        QStringLiteral(""),
        QStringLiteral("Seitenverhältnisse des Gehäuses (innen)"),
        QStringLiteral(""),
        QStringLiteral("   1 : 1,2 : 1,5"),
        QStringLiteral("   0,8 : 1 : 1,2"),
        QStringLiteral("   1,25 : 1,6 : 4"),
        QStringLiteral("   5 : 7 : 9"),
        QStringLiteral(""),
        QStringLiteral("Wände, die eine halbe Wellenlänge (oder ein Vielfaches davon) "
                       "voneinander entfernt sind, bilden stehende Wellen. Geschlossene "
                       "Boxen werden mit Dämmmaterial gefüllt, Bassreflexboxen nur an "
                       "den Wänden bedämpft, damit die Öffnung frei arbeiten kann. Mit "
                       "den genannten Verhältnissen liegen in jedem Terzband gleich "
                       "viele oder mehr Resonanzen als im Band darunter, so dass sich "
                       "die stehenden Wellen nicht an einer Frequenz aufaddieren."),
    };
}

QStringList HornReflexText()
{
    return {
        QStringLiteral("Der Hornreflexkanal"),
        QStringLiteral(""),
        QStringLiteral("Der Hornreflexkanal arbeitet wie das Rohr einer Bassreflexbox "
                       "und wird auch so bemessen. Weil sich der Kanal von der "
                       "Anfangs- zur Endfläche erweitert, ist der Wirkungsgrad deutlich "
                       "besser; dafür wird die Box größer."),
        QStringLiteral(""),
        QStringLiteral("Anfangsquerschnitt A1: 25 bis 50 % der Membranfläche."),
        QStringLiteral("Endquerschnitt A2: das 3- bis 10-fache des Anfangsquerschnitts."),
        QStringLiteral(""),
        QStringLiteral("Mündungskorrektur k: 0,45 für einen Resonator, der auf einer "
                       "Seite frei steht."),
    };
}

void StyleMemo(TMemo *memo)
{
    memo->SetColor(clNavy);
    memo->SetFontColor(clAqua);
    QFont bold = memo->font();
    bold.setBold(true);
    memo->setFont(bold);
}

} // namespace

TForm38::TForm38(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    SetBorderStyle(TBorderStyle::bsDialog);
    SetColor(clSilver);

    Image1->SetPicture(VentBoxSketch());
    Image1->SetStretch(true);
    Image2->SetPicture(HornReflexSketch());
    Image2->SetStretch(true);
    StyleMemo(Memo1);
    StyleMemo(Memo2);
    Memo1->SetLines(VentedBoxText());
    Memo2->SetLines(HornReflexText());

    RadioButton1->OnClick = [this] { RadioButton1Click(); };
    RadioButton2->OnClick = [this] { RadioButton2Click(); };
    Image2->OnClick = [this] { Image2Click(); };
}

void TForm38::RadioButton1Click()
{
    Memo2->hide();
    Image2->hide();
}

void TForm38::RadioButton2Click()
{
    Memo2->show();
    Image2->show();
}

void TForm38::Image2Click()
{
    Form46->Show();
    Form46->Image1->hide();
    Form46->Image2->show();
}
