// The help pages' texts come whole from the program's resources: every line,
// umlauts and the micro sign included, in the look all help pages share.
#include "harness.h"

#include "crossovers/passvhlp.h"
#include "enclosures/reflxhlp.h"
#include "platform/helptext.h"

#include <QFont>
#include <gtest/gtest.h>

// Each page is checked against a memo's lines: the line count, the exact first line, one whole
// line holding non-ASCII letters, the end of the last line, then the navy background, cyan text
// and bold font that every help page shares.
TEST(HelpText, PagesShowTheirTextsWhole)
{
    const struct {
        TMemo *memo;
        int lines;
        const char *first;
        const char *inside; // a line that holds non-ASCII letters
        const char *lastEnd;
    } pages[] = {
        {Form38->Memo1, 29, "Der Helmholtz-Resonator",
         "4. Die Öffnung über die Fläche Ar oder die Länge Lr anpassen.",
         "nicht an einer Frequenz aufaddieren."},
        {Form38->Memo2, 8, "Der Hornreflexkanal", "Endquerschnitt A2: das 3- bis 10-fache des Anfangsquerschnitts.",
         "der auf einer Seite frei steht."},
        {Form36->Memo1, 63, "Passive Frequenzweichen", "C : in µF",
         "Parallelschaltung von Spulen       :  (L1*L2)/(L1+L2)"},
    };
    for (const auto &page : pages) {
        const QStringList lines = page.memo->Lines();
        // Every failure inside this loop carries the page's first line, so a message names which
        // of the three pages broke.
        SCOPED_TRACE(page.first);
        // A wrong count ends the whole test here, not just this page, so the pages after it go
        // unchecked until it passes.
        ASSERT_EQ(lines.size(), page.lines);
        // The expected texts are UTF-8 in the source, so they are read with fromUtf8. Read as
        // Latin-1, the Ö or µ would no longer match.
        EXPECT_EQ(lines.first(), QString::fromUtf8(page.first));
        EXPECT_TRUE(lines.contains(QString::fromUtf8(page.inside)));
        EXPECT_TRUE(lines.last().endsWith(QString::fromUtf8(page.lastEnd)));
        EXPECT_EQ(page.memo->palette().color(QPalette::Base), QColor(0, 0, 128));
        EXPECT_EQ(page.memo->palette().color(QPalette::Text), QColor(0, 255, 255));
        EXPECT_TRUE(page.memo->font().bold());
    }
}

TEST(HelpText, AnUnknownTextIsEmpty)
{
    // A key with no text gives an empty string rather than an error. A known text comes back
    // without a trailing newline.
    EXPECT_TRUE(HelpText(QStringLiteral("no such text")).isEmpty());
    EXPECT_FALSE(HelpText(QStringLiteral("passive")).endsWith(QLatin1Char('\n')));
}
