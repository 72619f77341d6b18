// The formula library: every formula line as written, in its block, in
// order; the title and the legend; the navy page.
#include "harness.h"

#include "shell/formeln.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

// The formula lines of each topic, top to bottom.
const std::vector<QStringList> &formulaTable()
{
    // The lines stand exactly as the page must show them once trimmed, including their spacing,
    // commas and case.
    static const std::vector<QStringList> table = {
        {"fb = Sqr(fL^2 * fH^2 * fC^2)   :   fsb = (fL*fH) / fb", "Rm = Ro/Re"},
        {"X = 20 * LOG( Qts )"},
        {"fc = SQR( VAS / VB + 1 ) * fs * 0.9"},
        {"Spl(db) = 20 * LOG( Qtc )       ==> ( 0db = reference )"},
        {"no = ( PI^2 / c^3 ) * ( fs3 * VAS ) / Qes"},
        {"Vb/id = VAS / ( 0.707^2 / Qts^2 - 1 )"},
        {"Qtc = Qts * SQR( VAS / VB + 1 )"},
        {"QTS = QMS * QES / ( QMS + QES )"},
        {"f3 = SQR( VAS / VB ) * fs"},
        {"'Ar/min'  = (( 0.1 * ( Vb * fb ) ^.5 ) / 2 ) ^2 * PI"},
        {"fb = ( 0,42 * fs ) / ( Qts^0,9 )"},
        {"L = ((30000 * a) / (f ^ 2 * v)) - (Sqr(pi * a) / 2)", "a = ((Vb * f3) ^ 0.5 * 0.1) ^ 2 * 3.14 / 4"},
        {"Pak = ( 9,7 * 10^-7 * fs * VAS * Pel ) / Qes"},
        {"W = ( .35 / r^2 * fs^2 ) * sqr(Pak)"},
        {"Ka = B*L*I     =>     drivefactor = B * L"},
        {"Kb = (( B * L )^2) * Re"},
        {"R = 20 * Log(2.6 * Qts * Y ^ 0.35)"},
        {"h = fb / fs"},
        {"f/max = 344 / d"},
        {"Lambda = 344 / f"},
        {"f3\\Low = c / ( 2 * Roomlength )"},
        {"Fg = c / ( d * 4 )"},
        {"Qes/new = (( Re + Rsf ) / Re ) * Qes/old", "==>    Qts/new = ( Qms * Qes/new ) / ( Qms + Qes/new )",
         "==>        Qtc = Qts * SQR( VAS / VB + 1 )"},
    };
    return table;
}

// A line is a rule only if it is non-empty and every character in it is c.
bool isRuleOf(const QString &line, QChar c) { return !line.isEmpty() && line.count(c) == line.size(); }

TEST(FormulaLibrary, HoldsEveryFormulaLineIndentedInItsBlockInOrder)
{
    const QStringList page = Form6->Memo1->Lines();
    qsizetype next = 0;
    for (size_t topic = 0; topic < formulaTable().size(); ++topic) {
        const QStringList &formulas = formulaTable()[topic];
        SCOPED_TRACE(formulas.first().toStdString());
        // Each block's first line is searched for from the end of the previous block, so a block
        // found earlier on the page fails as out of order.
        qsizetype at = next;
        while (at < page.size() && page[at].trimmed() != formulas.first())
            ++at;
        ASSERT_LT(at, page.size()) << "missing or out of order";
        for (qsizetype i = 0; i < formulas.size(); ++i) {
            ASSERT_LT(at + i, page.size());
            EXPECT_EQ(page[at + i].trimmed(), formulas[i]);
            // Every formula line is indented by at least two spaces.
            EXPECT_TRUE(page[at + i].startsWith("  ")) << "not indented";
        }
        const qsizetype after = at + formulas.size();
        ASSERT_LT(after, page.size());
        // The line after each block must be a rule of underscores.
        EXPECT_TRUE(isRuleOf(page[after], '_')) << "no separator after the block";
        const bool headed = topic + 1 < formulaTable().size(); // the last block has no heading
        if (headed) {
            // Every block but the last has a blank line just above it and a non-blank heading
            // above that.
            EXPECT_TRUE(page[at - 1].isEmpty());
            EXPECT_FALSE(page[at - 2].trimmed().isEmpty()) << "no heading";
        }
        next = after;
    }
}

TEST(FormulaLibrary, OpensWithItsCentredTitleAndEndsWithTheLegend)
{
    const QStringList page = Form6->Memo1->Lines();
    ASSERT_GT(page.size(), 5);
    // Three blank lines come before the title, which is indented by four or more spaces. An '='
    // rule follows it.
    EXPECT_EQ(page.mid(0, 3), (QStringList{"", "", ""}));
    EXPECT_EQ(page[3].trimmed(), "formula library");
    EXPECT_TRUE(page[3].startsWith("    ")) << "not centred";
    EXPECT_TRUE(isRuleOf(page[4].trimmed(), '='));

    // The legend is everything after the last '=' rule on the page. Each line containing " = "
    // contributes its first word as a symbol, in page order.
    qsizetype rule = page.size() - 1;
    while (rule > 0 && !isRuleOf(page[rule], '='))
        --rule;
    const QStringList legend = page.mid(rule + 1);
    QStringList symbols;
    for (const QString &line : legend)
        if (line.contains(" = "))
            symbols << line.section(' ', 0, 0);
    EXPECT_EQ(symbols, (QStringList{"fs", "VAS", "Qts", "Qes", "Qms", "Qtc", "QL", "z", "Re", "Le", "fc", "fb", "Vb",
                                    "Spl", "Rsf", "no", "c", "f", "d", "P", "f3"}));
    EXPECT_TRUE(legend.last().startsWith("f3"));
}

TEST(FormulaLibrary, TitleAndRulesFitTheMemoWithoutWrapping)
{
    // The memo is shown so that its lines are laid out in its real width.
    Form6->Show(); // the memo lays its lines out in its real width
    QTextDocument *page = Form6->Memo1->document();
    int checked = 0;
    for (QTextBlock block = page->begin(); block.isValid(); block = block.next()) {
        const QString line = block.text().trimmed();
        if (isRuleOf(line, '_') || isRuleOf(line, '=') || line == "formula library") {
            // Asking for the bounding rect forces the block to be laid out, which lineCount needs
            // before it means anything.
            page->documentLayout()->blockBoundingRect(block); // lays the line out
            EXPECT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString();
            ++checked;
        }
    }
    // More than 20 checked lines shows that the rules were actually found, not skipped.
    EXPECT_GT(checked, 20);
    Form6->Hide();
}

TEST(FormulaLibrary, IsANavyPageInAFixedDialog)
{
    EXPECT_EQ(Form6->objectName(), "TForm6");
    EXPECT_EQ(Form6->Caption(), "  Formula library");
    EXPECT_EQ(Form6->BorderStyle(), TBorderStyle::bsDialog);
    EXPECT_EQ(Form6->pos(), QPoint(174, 28));
    EXPECT_EQ(Form6->Memo1->size(), QSize(517, 651));
    // The window is exactly the memo's size, so the memo fills it.
    EXPECT_EQ(Form6->size(), QSize(517, 651)); // sized to the memo
    EXPECT_EQ(Form6->Memo1->palette().color(QPalette::Base), QColor(0, 0, 128));
    EXPECT_EQ(Form6->Memo1->palette().color(QPalette::Text), QColor(0, 255, 255));
    EXPECT_TRUE(Form6->Memo1->font().bold());
    EXPECT_FALSE(Form6->Memo1->isReadOnly());
    EXPECT_EQ(Form6->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

} // namespace
