/*
 * Builds the formula page once, in the constructor. page() turns the fixed topic list and the
 * legend into lines, using a Layout whose two functions the constructor fills from the memo's font
 * and usable width, so the centred title and the rules fit the memo. The memo then receives the
 * lines, and the window is fitted to its contents.
 */
#include "formeln.h"

#include "platform/textpage.h"

#include <QFontMetrics>
#include <QScrollBar>

#include <functional>

TForm6 *Form6 = nullptr;

namespace {

// One block of the page: an optional heading line followed by its formulas, each of which page()
// indents.
struct Topic {
    const char *heading; // nullptr: the block has none
    QStringList formulas;
};

// Built on the first call and kept for the program's life; the order of the list is the order of
// the blocks on the page.
const QList<Topic> &topics()
{
    static const QList<Topic> list = {
        {"Vented systems:",
         {QStringLiteral("fb = Sqr(fL^2 * fH^2 * fC^2)   :   fsb = (fL*fH) / fb"), QStringLiteral("Rm = Ro/Re")}},
        {"Attenuation of the driver in dB:", {QStringLiteral("X = 20 * LOG( Qts )")}},
        {"System resonance of the closed box:", {QStringLiteral("fc = SQR( VAS / VB + 1 ) * fs * 0.9")}},
        {"Level at the system resonance:",
         {QStringLiteral("Spl(db) = 20 * LOG( Qtc )       ==> ( 0db = reference )")}},
        {"Efficiency in %:", {QStringLiteral("no = ( PI^2 / c^3 ) * ( fs3 * VAS ) / Qes")}},
        {"Theoretical ideal volume:", {QStringLiteral("Vb/id = VAS / ( 0.707^2 / Qts^2 - 1 )")}},
        {"System Q:", {QStringLiteral("Qtc = Qts * SQR( VAS / VB + 1 )")}},
        {"Total Q of the driver:", {QStringLiteral("QTS = QMS * QES / ( QMS + QES )")}},
        {"Lower -3 dB frequency:", {QStringLiteral("f3 = SQR( VAS / VB ) * fs")}},
        {"Resonator: minimum cross-section for best damping:",
         {QStringLiteral("'Ar/min'  = (( 0.1 * ( Vb * fb ) ^.5 ) / 2 ) ^2 * PI")}},
        {"Theoretical optimal tuning frequency of the resonator:",
         {QStringLiteral("fb = ( 0,42 * fs ) / ( Qts^0,9 )")}},
        {"Resonator length and cross-section:",
         {QStringLiteral("L = ((30000 * a) / (f ^ 2 * v)) - (Sqr(pi * a) / 2)"),
          QStringLiteral("a = ((Vb * f3) ^ 0.5 * 0.1) ^ 2 * 3.14 / 4")}},
        {"Acoustic power Pak:", {QStringLiteral("Pak = ( 9,7 * 10^-7 * fs * VAS * Pel ) / Qes")}},
        {"Membrane movement W:", {QStringLiteral("W = ( .35 / r^2 * fs^2 ) * sqr(Pak)")}},
        {"Prime mover:", {QStringLiteral("Ka = B*L*I     =>     drivefactor = B * L")}},
        {"Brake force:", {QStringLiteral("Kb = (( B * L )^2) * Re")}},
        {"Ripple:", {QStringLiteral("R = 20 * Log(2.6 * Qts * Y ^ 0.35)")}},
        {"Tuning factor h:", {QStringLiteral("h = fb / fs")}},
        {"Avoiding partial oscillations:", {QStringLiteral("f/max = 344 / d")}},
        {"Wavelength of sound in m:", {QStringLiteral("Lambda = 344 / f")}},
        {"Lowest frequency for a room length:", {QStringLiteral("f3\\Low = c / ( 2 * Roomlength )")}},
        {"Lowest frequency for a membrane diameter:", {QStringLiteral("Fg = c / ( d * 4 )")}},
        // How a series resistance in the filter changes the driver's Q.
        {nullptr,
         {QStringLiteral("Qes/new = (( Re + Rsf ) / Re ) * Qes/old"),
          QStringLiteral("==>    Qts/new = ( Qms * Qes/new ) / ( Qms + Qes/new )"),
          QStringLiteral("==>        Qtc = Qts * SQR( VAS / VB + 1 )")}},
    };
    return list;
}

// Appended last and unindented, exactly as listed; its first two lines are the heading and a
// blank.
const QStringList &legend()
{
    static const QStringList lines = {
        QStringLiteral("Legend:"),
        QStringLiteral(""),
        QStringLiteral("fs     = resonance frequency of the driver (Hz)"),
        QStringLiteral("VAS    = equivalent volume of the driver (ltr)"),
        QStringLiteral("Qts    = total Q of the driver"),
        QStringLiteral("Qes    = electrical Q of the driver"),
        QStringLiteral("Qms    = mechanical Q of the driver"),
        QStringLiteral("Qtc    = system Q"),
        QStringLiteral("QL     = leakage Q of the box"),
        QStringLiteral("z      = impedance of the driver (Ohm), compensated"),
        QStringLiteral("Re     = DC resistance of the driver (Ohm)"),
        QStringLiteral("Le     = coil inductance (millihenry)"),
        QStringLiteral("fc     = system resonance frequency (Hz)"),
        QStringLiteral("fb     = tuning frequency of the resonator (Hz)"),
        QStringLiteral("Vb     = net volume of the box less 10 % (ltr)"),
        QStringLiteral("Spl    = sound pressure (dB)"),
        QStringLiteral("Rsf    = DC resistance of the filter (Ohm)"),
        QStringLiteral("no     = attenuation (dB)"),
        QStringLiteral("c      = sound velocity, 343 m/s at 20 °C"),
        QStringLiteral("f      = frequency (Hz)"),
        QStringLiteral("d      = membrane diameter (m)"),
        QStringLiteral("P      = power (W)"),
        QStringLiteral("f3     = the -3 dB frequency"),
    };
    return lines;
}

// How the page's lines are laid out in the memo's width.
struct Layout {
    std::function<QString(const QString &)> centre; // pads a line to the middle
    std::function<QString(QChar)> rule;             // a line of one character across
};

// The page: title, one block per topic, then the legend.
QStringList page(const Layout &layout)
{
    // Ten blanks before each formula set it off from its heading.
    const QString indent(10, QLatin1Char(' '));
    // This thin rule closes every block; the double rule made at the end separates the blocks from
    // the legend.
    const QString separator = layout.rule(QLatin1Char('_'));
    const QString title = QStringLiteral("formula library");
    const auto centre = layout.centre;

    // Three blank lines stand above and below the title, which is underlined with as many '=' as
    // it has characters; both lines are centred.
    QStringList lines = {QString(), QString(), QString(), centre(title),
                         centre(QString(title.size(), QLatin1Char('='))), QString(), QString(), QString()};
    for (const Topic &topic : topics()) {
        // A topic without a heading starts straight with its formulas, right after the previous
        // block's blank line.
        if (topic.heading)
            lines << QString::fromUtf8(topic.heading) << QString();
        for (const QString &formula : topic.formulas)
            lines << indent + formula;
        lines << separator << QString();
    }
    lines << layout.rule(QLatin1Char('=')) << QString();
    lines << legend();
    return lines;
}

} // namespace

TForm6::TForm6(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    SetBorderStyle(TBorderStyle::bsDialog);

    StyleTextPage(Memo1);

    // The metrics are taken after StyleTextPage, so they are those of the font the memo has from
    // then on.
    const QFontMetrics metrics(Memo1->font());
    // The memo has not laid out its viewport yet: measure from its own width.
    const int room = Memo1->width() - 2 * Memo1->frameWidth() - Memo1->verticalScrollBar()->sizeHint().width()
                     - 2 * static_cast<int>(Memo1->document()->documentMargin());
    // The lambdas capture room and metrics by reference; they are only called inside page() below,
    // while both still exist.
    Layout layout;
    layout.centre = [&](const QString &line) {
        const int blanks = (room - metrics.horizontalAdvance(line)) / 2 / metrics.horizontalAdvance(QLatin1Char(' '));
        return QString(std::max(0, blanks), QLatin1Char(' ')) + line;
    };
    layout.rule = [&](QChar c) {
        // One character short of the width, so that no rule wraps whatever
        // the rounding of the font's advances.
        QString rule(room / metrics.horizontalAdvance(c), c);
        // The rule starts with as many characters as fit the width and drops them until it is at
        // least one character's advance short of room. For example, room 560 and a '_' 7 wide
        // start at 80 and end at 79; at least one character always stays.
        while (rule.size() > 1 && metrics.horizontalAdvance(rule) > room - metrics.horizontalAdvance(c))
            rule.chop(1);
        return rule;
    };
    Memo1->SetLines(page(layout));
    FitToContents();
}
