#pragma once
// The program's one printer: chosen with the printer setup dialog (else the
// system's default printer); every window prints on it.
#include <QImage>

class QPrinter;
class QWidget;

QPrinter &Printer();

// Runs the printer setup dialog on the program's printer; the result is not used.
void ExecutePrinterSetup(QWidget *parent);

// One print job of one page: the image at the page's top-left corner, scaled
// by the ratio of the printer's resolution to the screen's.
void PrintImage(const QImage &image, int screenDpi);
