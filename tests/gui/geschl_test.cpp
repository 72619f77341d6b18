// The image viewer and the main window's "JPG " command: dialog, picture at
// its natural size in a maximised viewer, caption; files that cannot be
// shown leave the viewer as it was.
#include "document_commands.h"

#include "shell/geschl.h"
#include "shell/main.h"

#include <jerror.h>

namespace {

// Each test hides the viewer before the base teardown runs, so that the next test starts with it
// closed.
class PictureCommand : public DocumentCommands {
protected:
    void TearDown() override
    {
        Form3->Hide();
        DocumentCommands::TearDown();
    }
};

TEST_F(PictureCommand, ShowsThePictureAtItsSizeInTheMaximisedViewer)
{
    // The picture is a 300 by 200 JPEG divided into quarters.
    folder.write("doc/box.JPG", EncodeJpeg(QuarteredPicture(300, 200)));
    Form1->OpenDialog1.FileName = path("doc/earlier.TXT");
    choose(Form1->JPGffnen1, "doc/box.JPG");

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].kind(), TFileDialog::Kind::Open);
    // The dialog opens in the directory of the last file chosen.
    EXPECT_EQ(seen[0].InitialDir, path("doc"));
    EXPECT_EQ(seen[0].Filter, "JPG Dateien (*.JPG)|*.JPG");
    EXPECT_EQ(seen[0].DefaultExt, "JPG");
    EXPECT_EQ(seen[0].FileName, path("doc/earlier.TXT")); // one dialog for all three open commands
    // With NoChangeDir false, choosing a file makes its folder the current directory, while the
    // remembered directory stays at root.
    EXPECT_FALSE(seen[0].NoChangeDir);
    EXPECT_EQ(Form1->RememberedDirectory(), root);
    EXPECT_EQ(QDir::currentPath(), path("doc"));

    EXPECT_TRUE(Form3->isVisible());
    EXPECT_TRUE(Form3->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(Form3->Caption(), path("doc/box.JPG"));
    EXPECT_EQ(Form3->Image1->size(), QSize(300, 200));
    EXPECT_EQ(Form3->Image1->pos(), QPoint(0, 0));
    // Pixel (225, 50) lies in the upper right quarter. The tolerance of 8 allows for JPEG loss.
    EXPECT_NEAR(Form3->Image1->Picture().pixelColor(225, 50).green(), 255, 8);
}

TEST_F(PictureCommand, FilesThatCannotBeShownAreReportedAndTheViewerKeepsItsPicture)
{
    folder.write("doc/good.JPG", EncodeJpeg(QuarteredPicture(40, 30)));
    // The viewer is loaded once with a good 40 by 30 picture, and each failing file below must
    // leave that picture in place.
    choose(Form1->JPGffnen1, "doc/good.JPG");
    Form3->Hide();
    const QString caption = Form3->Caption();

    const QByteArray jpeg = EncodeJpeg(QuarteredPicture(8, 8));
    folder.write("doc/locked.JPG", jpeg);
    LockFile(path("doc/locked.JPG"));
    // The damaged file keeps only the JPEG's first two bytes.
    folder.write("doc/damaged.JPG", jpeg.left(2));
    folder.write("doc/photo.png", "png");
    // The huge file's header claims 30000 by 30000 pixels, which fails with "Out of memory".
    folder.write("doc/huge.JPG", JpegClaimingSize(30000, 30000));
    const struct {
        const char *file;
        QString message;
    } cases[] = {
        {"doc/typed-but-missing.JPG", "Cannot open file " + path("doc/typed-but-missing.JPG")},
        {"doc/locked.JPG", "Cannot open file " + path("doc/locked.JPG")},
        {"doc/damaged.JPG", "JPEG error #" + QString::number(JERR_NO_IMAGE)},
        {"doc/photo.png", "Unknown picture file extension (.png)"},
        {"doc/huge.JPG", "Out of memory"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        // A chosen file changes the current directory, so each case starts again from root.
        QDir::setCurrent(root);
        EXPECT_EQ(chooseAsOrdinaryUser(Form1->JPGffnen1, c.file), QStringList{c.message});
        EXPECT_FALSE(Form3->isVisible());
        EXPECT_EQ(Form3->Caption(), caption);
        EXPECT_EQ(Form3->Image1->size(), QSize(40, 30));
        EXPECT_EQ(Form3->Image1->Picture().size(), QSize(40, 30));
    }
}

TEST_F(PictureCommand, CancelChangesNothingButTheRememberedDirectory)
{
    QDir().mkpath(path("elsewhere"));
    QDir::setCurrent(path("elsewhere"));
    const QString caption = Form3->Caption();
    // A null answer cancels the dialog. The only change is that the remembered directory becomes
    // the current one.
    answers.push_back(std::nullopt);
    Form1->JPGffnen1->trigger();
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_EQ(Form3->Caption(), caption);
    EXPECT_EQ(Form1->RememberedDirectory(), path("elsewhere"));
}

TEST(ImageViewer, LooksAsDesigned)
{
    // A fresh window is used because the other tests have already loaded pictures into the shared
    // viewer.
    TForm3 *fresh = FreshWindow(Form3); // as start-up creates it, before any command ran
    EXPECT_EQ(fresh->objectName(), "TForm3");
    EXPECT_EQ(fresh->Caption(), "  Bildbetrachter");
    EXPECT_EQ(fresh->BorderStyle(), TBorderStyle::bsSizeable);
    EXPECT_EQ(fresh->Color(), clSilver);
    EXPECT_TRUE(fresh->Image1->Picture().isNull());
    // Whenever it is shown, it fills the screen.
    fresh->Show();
    EXPECT_TRUE(fresh->windowState() & Qt::WindowMaximized);
    fresh->Hide();
}

} // namespace
