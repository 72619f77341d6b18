#include "printing.h"

#include "exceptions.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <memory>

namespace {

std::unique_ptr<QPrinter> &printerStore()
{
    static std::unique_ptr<QPrinter> printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return printer;
}

PrinterSetupRunner &setupRunner()
{
    static PrinterSetupRunner runner;
    return runner;
}

// Qt leaves a printer whose job failed to start in its active state for good:
// it then refuses every new choice, a PDF file included. A new printer with
// the same choices takes its place.
void renewPrinter()
{
    const QPrinter &failed = *printerStore();
    auto fresh = std::make_unique<QPrinter>(QPrinter::HighResolution);
    fresh->setOutputFormat(failed.outputFormat());
    if (failed.outputFormat() == QPrinter::NativeFormat)
        fresh->setPrinterName(failed.printerName());
    fresh->setOutputFileName(failed.outputFileName());
    fresh->setPageLayout(failed.pageLayout());
    fresh->setCopyCount(failed.copyCount());
    fresh->setCollateCopies(failed.collateCopies());
    fresh->setColorMode(failed.colorMode());
    fresh->setDuplex(failed.duplex());
    fresh->setFullPage(failed.fullPage());
    printerStore() = std::move(fresh);
}

// Whether a job can start on the printer, found out without starting one: a
// job that fails to start also makes Qt warn on stderr. Creates no file and
// leaves an existing one as it is. Qt's own printers are left to the job.
bool canStart(const QPrinter &printer)
{
    if (printer.outputFormat() != QPrinter::PdfFormat)
        return true;
    if (printer.outputFileName().isEmpty())
        return false;
    const QFileInfo file(printer.outputFileName());
    if (file.exists())
        return !file.isDir() && file.isWritable();
    const QFileInfo folder(file.absolutePath());
    return folder.isDir() && folder.isWritable() && folder.isExecutable();
}

// Whether the PDF file a job wrote is whole: Qt's PDF writer does not look
// at what its writes returned, so a disk that filled up leaves a file cut
// short, which never ends with the end-of-file mark every PDF file ends with.
bool isWholePdf(const QString &fileName)
{
    QFile file(fileName);
    static const QByteArray end("%%EOF");
    if (!file.open(QIODevice::ReadOnly) || file.size() < end.size() + 1 || !file.seek(file.size() - end.size() - 1))
        return false;
    return file.read(end.size() + 1).trimmed() == end;
}

QString cannotPrintMessage(const QPrinter &printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        // With no printer installed, Qt's printer is a PDF file with no name.
        if (printer.outputFileName().isEmpty())
            return QStringLiteral("There is no printer to print on. Choose a printer or a PDF file with "
                                  "\"Printersetup\" in the main window's File menu.");
        return QStringLiteral("The PDF file \"%1\" cannot be written.").arg(printer.outputFileName());
    }
    return QStringLiteral("The printer \"%1\" cannot print.").arg(printer.printerName());
}

} // namespace

QPrinter &Printer() { return *printerStore(); }

void SetPrinterSetupRunner(PrinterSetupRunner runner) { setupRunner() = std::move(runner); }

void ExecutePrinterSetup(QWidget *parent)
{
    if (setupRunner()) {
        setupRunner()(Printer());
        return;
    }
    QPrintDialog dialog(&Printer(), parent);
    dialog.setWindowTitle(QStringLiteral("Printer setup"));
    // Qt's dialog confirms with "Print", but this one only chooses the
    // printer: nothing is printed when it closes.
    if (auto *buttons = dialog.findChild<QDialogButtonBox *>())
        if (QPushButton *confirm = buttons->button(QDialogButtonBox::Ok))
            confirm->setText(QStringLiteral("OK"));
    dialog.exec();
}

void PrintImage(const QImage &image, int screenDpi)
{
    QPrinter &printer = Printer();
    if (!canStart(printer))
        throw Exception(cannotPrintMessage(printer));
    QPainter painter;
    if (!painter.begin(&printer)) {
        const QString message = cannotPrintMessage(printer);
        renewPrinter();
        throw Exception(message);
    }
    const qreal scale = static_cast<qreal>(printer.resolution()) / (screenDpi > 0 ? screenDpi : 96);
    painter.scale(scale, scale);
    painter.drawImage(0, 0, image);
    painter.end();
    if (printer.outputFormat() == QPrinter::PdfFormat && !isWholePdf(printer.outputFileName()))
        throw Exception(cannotPrintMessage(printer));
}
