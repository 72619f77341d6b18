// How the application is set up for the windows: the fonts they name, and
// how errors reach the user.
#include "platform/application.h"
#include "platform/exceptions.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <gtest/gtest.h>

#include <new>

namespace {

TEST(Application, TheFontsTheWindowsNameAreDrawnInTheirFreeLookAlikes)
{
    struct Case {
        const char *named;
        bool bold;
        const char *drawnIn;
    };
    const Case cases[] = {
        {"Comic Sans MS", true, "Comic Neue"}, // the main window's "ZELK!"
        {"Comic Sans MS", false, "Comic Neue"},
        {"MS Sans Serif", false, "Liberation Sans"},
        {"MS Sans Serif", true, "Liberation Sans"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.named);
        QFont font(QString::fromLatin1(c.named));
        font.setPixelSize(13);
        font.setBold(c.bold);
        const QFontInfo drawn(font);
        EXPECT_EQ(drawn.family().toStdString(), c.drawnIn);
        EXPECT_EQ(drawn.bold(), c.bold);
        EXPECT_FALSE(drawn.italic());
    }
}

TEST(Application, TheDefaultFontIsTheDialogFontTheWindowsWereLaidOutFor)
{
    // "MS Sans Serif" 8 point on a 96 dpi desktop: 11 pixels.
    const QFontInfo drawn(QApplication::font());
    EXPECT_EQ(drawn.family().toStdString(), "Liberation Sans");
    EXPECT_EQ(drawn.pixelSize(), 11);
    EXPECT_FALSE(drawn.bold());
}

} // namespace

// A handler whose memory request fails shows the error box's message for it,
// as a picture refused by the allocation limit does, not a library's name
// for the failure.
TEST(Application, AFailedAllocationIsShownAsOutOfMemory)
{
    QStringList shown;
    SetErrorSink([&shown](const QString &, const QString &message) { shown << message; });
    RunFromEventLoop([] { throw std::bad_alloc(); });
    RunFromEventLoop([] { throw EOutOfMemory(); });
    SetErrorSink(nullptr);
    EXPECT_EQ(shown, QStringList({QStringLiteral("Out of memory"), QStringLiteral("Out of memory")}));
}
