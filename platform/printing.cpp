#include "printing.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

QPrinter &Printer()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

void ExecutePrinterSetup(QWidget *parent)
{
    QPrintDialog dialog(&Printer(), parent);
    dialog.setWindowTitle(QStringLiteral("Printer setup"));
    dialog.exec();
}

void PrintImage(const QImage &image, int screenDpi)
{
    QPrinter &printer = Printer();
    QPainter painter;
    if (!painter.begin(&printer))
        return; // no printer to print on; the platform reports nothing either
    const qreal scale = static_cast<qreal>(printer.resolution()) / (screenDpi > 0 ? screenDpi : 96);
    painter.scale(scale, scale);
    painter.drawImage(0, 0, image);
    painter.end();
}
