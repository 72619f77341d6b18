#include "passvhlp.h"

TForm36 *Form36 = nullptr;

namespace {

const char *const kHelpText[] = {
    "Passive Frequenzweichen",
    "",
    "Eine Frequenzweiche teilt den Frequenzbereich in zwei, drei oder mehr",
    "Bereiche auf und gibt jedem Lautsprecher nur den Teil, den er sauber",
    "wiedergeben kann. Sie kann außerdem Resonanzen bedämpfen und den",
    "Impedanzverlauf linearisieren.",
    "",
    "Flankensteilheit",
    "Weichen gibt es mit 6, 12, 18 und 24 dB pro Oktave. Je steiler die",
    "Flanke, desto besser trennt die Weiche die Bereiche: 24 dB trennt am",
    "besten, gibt aber Impulse am schlechtesten wieder; bei 6 dB ist es",
    "umgekehrt.",
    "",
    "Abstimmungen",
    "Tschebyscheff-, Butterworth-, Bessel- und Linkwitz-Filter unterscheiden",
    "sich im Impedanz-, Spannungs- und Phasenverhalten. Das Programm",
    "berechnet Butterworth-Filter; andere Abstimmungen lassen sich durch",
    "Ändern der Bauteilwerte im Simulator ausprobieren.",
    "",
    "Impedanzkompensation",
    "Die Formeln behandeln den Lautsprecher als konstanten Widerstand. Die",
    "Impedanz einer Schwingspule steigt aber mit der Frequenz an. Deshalb",
    "braucht man ein R-C- oder R-L-C-Glied parallel zum Lautsprecher, das",
    "diesen Anstieg ausgleicht; das Programm berechnet es.",
    "Weicht die kompensierte Impedanz von der berechneten ab, verschiebt",
    "sich die Trennfrequenz, und die Lautsprecher können Schaden nehmen.",
    "",
    "Faustregel",
    "Die unterste Trennfrequenz eines Mittel- oder Hochtöners sollte",
    "mindestens eine Oktave über seiner Resonanzfrequenz (Fs) liegen.",
    "",
    "Phase und Polung",
    "6 dB : der folgende Lautsprecher wird gleichphasig angeschlossen.",
    "12 dB Butterworth : mit umgekehrter Polung +3 dB an der Trennfrequenz,",
    "   mit gleicher Polung eine Senke von 3 dB; das Linkwitz-Filter",
    "   zweiter Ordnung verläuft mit umgekehrter Polung gerade.",
    "18 dB : mit umgekehrter Polung +3 dB, mit gleicher Polung eine Senke",
    "   von 3 dB.",
    "24 dB : wenig Phasendrehung, gleichphasig.",
    "Die Filtersimulation zeigt diese Verläufe.",
    "",
    "Bauteile",
    "Spulen aus Draht von 1 mm oder dicker, R bis 0.5 Ohm.",
    "Folienkondensatoren der Typen MKT, MKP oder KP/Sn, keine bipolaren",
    "Elkos, mindestens 100 V.",
    "Induktionsarme Widerstände mit ausreichender Belastbarkeit.",
    "",
    "Zum Simulator :",
    "Eingabe",
    "R : in Ohm",
    "L : in mH",
    "C : in µF",
    "R = 1000   < = >    R = unendlich",
    "",
    "Farben der Grafik",
    "Gelb = Spannungskurve",
    "Grün = Phasenverlauf",
    "Pink = Impedanzkurve",
    "",
    "1 Oktave ^ , entspricht einer Frequenzverdopplung",
    "Reihenschaltung von Kondensatoren  :  (c1*c2)/(c1+c2)",
    "Parallelschaltung von Widerständen :  (r1*r2)/(r1+r2)",
    "Parallelschaltung von Spulen       :  (L1*L2)/(L1+L2)",
};

} // namespace

TForm36::TForm36(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    SetColor(clSilver);
    SetBorderStyle(TBorderStyle::bsDialog);
    Memo1->SetColor(clNavy);
    Memo1->SetFontColor(clAqua);
    QStringList lines;
    for (const char *line : kHelpText)
        lines << QString::fromUtf8(line);
    Memo1->SetLines(lines);
}
