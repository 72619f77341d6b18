// The printer setup dialog: it chooses a printer and prints nothing, and
// says so. A print that cannot start says why in its message and nowhere else.
#include "scratchfolder.h"

#include "platform/exceptions.h"
#include "platform/printing.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

// Readable failure messages for texts.
void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }

namespace {

TEST(PrinterSetup, IsTitledPrinterSetupAndConfirmsWithOk)
{
    QString title;
    QString confirm;
    QStringList buttons;
    // Reads the dialog while it runs, then cancels it.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        const auto *box = dialog->findChild<QDialogButtonBox *>();
        ASSERT_NE(box, nullptr);
        confirm = box->button(QDialogButtonBox::Ok)->text();
        for (const QAbstractButton *button : box->buttons())
            buttons << button->text();
        dialog->reject();
    });
    ExecutePrinterSetup(nullptr);
    EXPECT_EQ(title, "Printer setup");
    EXPECT_EQ(confirm, "OK");
    EXPECT_FALSE(buttons.join('|').contains("Print", Qt::CaseInsensitive)) << buttons.join('|').toStdString();
}

// Qt's warnings and other messages while this lives, instead of on stderr.
class QtMessages {
public:
    QtMessages() { previous_ = qInstallMessageHandler(record); }
    ~QtMessages() { qInstallMessageHandler(previous_); }
    QtMessages(const QtMessages &) = delete;
    QtMessages &operator=(const QtMessages &) = delete;

    // The messages so far, one a line.
    std::string Take() { return std::exchange(recorded(), {}).join('\n').toStdString(); }

private:
    static QStringList &recorded()
    {
        static QStringList messages;
        return messages;
    }
    static void record(QtMsgType, const QMessageLogContext &, const QString &message) { recorded() << message; }
    QtMessageHandler previous_ = nullptr;
};

// The message of the error PrintImage raises; empty when it printed.
QString PrintError()
{
    try {
        PrintImage(QImage(40, 30, QImage::Format_RGB32), 96);
    } catch (const Exception &error) {
        return error.Message();
    }
    return {};
}

TEST(PrintThatCannotStart, SaysWhyInItsMessageOnlyAndLeavesTheFilesAsTheyWere)
{
    ScratchFolder folder;
    folder.write("kept.pdf", "kept");
    QFile::setPermissions(folder.filePath("kept.pdf"), QFile::ReadOwner | QFile::ReadOther);
    QDir(folder.path()).mkdir("locked");
    QFile::setPermissions(folder.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    QDir(folder.path()).mkdir("a folder.pdf");
    // The ordinary user must reach the folder's entries.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);

    struct Case {
        const char *what;
        QString file;
        QString message;
    };
    const auto unwritable = [](const char *what, const QString &file) {
        return Case{what, file, QStringLiteral("The PDF file \"%1\" cannot be written.").arg(file)};
    };
    const Case cases[] = {
        // Qt's printer where no printer is installed: PDF output without a file.
        {"no printer", QString(),
         QStringLiteral("There is no printer to print on. Choose a printer or a PDF file with "
                        "\"Printersetup\" in the main window's File menu.")},
        unwritable("a folder that does not exist", "/no such folder/box.pdf"),
        unwritable("a read-only folder", folder.filePath("locked/box.pdf")),
        unwritable("a read-only file", folder.filePath("kept.pdf")),
        unwritable("a folder", folder.filePath("a folder.pdf")),
    };
    for (const Case &c : cases) {
        Printer().setOutputFormat(QPrinter::PdfFormat);
        Printer().setOutputFileName(c.file);
        QtMessages qt;
        {
            const AsOrdinaryUser user;
            EXPECT_EQ(PrintError(), c.message) << c.what;
        }
        EXPECT_EQ(qt.Take(), "") << c.what;
    }
    EXPECT_EQ(folder.read("kept.pdf"), "kept");
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("locked/box.pdf")));
    EXPECT_TRUE(QFileInfo(folder.filePath("a folder.pdf")).isDir());

    // The printer still takes a file that can be written.
    Printer().setOutputFileName(folder.filePath("box.pdf"));
    EXPECT_EQ(PrintError(), QString());
    EXPECT_TRUE(folder.read("box.pdf").startsWith("%PDF"));
}

} // namespace

namespace {

// Qt writes a PDF file without looking at what its writes returned: on a full
// disk the job would end as if the file had been written.
TEST(PrintThatCannotFinish, AFullDiskIsReportedAndTheNextPrintStillWorks)
{
    ScratchFolder folder;
    QDir(folder.path()).mkdir("disk");
    const QString disk = folder.filePath("disk");
    {
        SmallDisk small(disk);
        small.Fill(0);
        const QString file = disk + QStringLiteral("/box.pdf");
        Printer().setOutputFormat(QPrinter::PdfFormat);
        Printer().setOutputFileName(file);
        EXPECT_EQ(PrintError(), QStringLiteral("The PDF file \"%1\" cannot be written.").arg(file));
    }
    Printer().setOutputFileName(folder.filePath("box.pdf"));
    EXPECT_EQ(PrintError(), QString());
    EXPECT_TRUE(folder.read("box.pdf").startsWith("%PDF"));
}

} // namespace
