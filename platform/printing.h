#pragma once
// The program's one printer: chosen with the printer setup dialog (else the
// system's default printer); every window prints on it.
#include <QImage>

#include <functional>

class QPrinter;
class QWidget;

// The printer every window prints on, with the choices of the last setup.
QPrinter &Printer();

// Runs the printer setup dialog on the program's printer; the result is not used.
void ExecutePrinterSetup(QWidget *parent);

// Tests answer the printer setup without a user: the runner gets the
// program's printer and makes the choice the dialog would. An empty runner
// restores the real dialog.
using PrinterSetupRunner = std::function<void(QPrinter &)>;
void SetPrinterSetupRunner(PrinterSetupRunner runner);

// One print job of one page: the image at the page's top-left corner, scaled
// by the ratio of the printer's resolution to the screen's. A job that cannot
// start (no printer, a PDF file that cannot be written), or whose PDF file
// came out cut short (a full disk), raises an Exception that says so; the printer stays usable, so the next choice made in the
// printer setup is honoured.
void PrintImage(const QImage &image, int screenDpi);
