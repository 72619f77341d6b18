#pragma once
// What a print command put on the printer: the printer is pointed at a PDF
// file in a temporary folder for the command.
#include "platform/printing.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <functional>

// Whether `print` printed a picture (the window's image) on the printer.
inline bool PrintsAPicture(const std::function<void()> &print)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("printed.pdf"));
    Printer().setOutputFormat(QPrinter::PdfFormat);
    Printer().setOutputFileName(file);
    print();
    QFile pdf(file);
    return pdf.open(QIODevice::ReadOnly) && pdf.readAll().contains("/Subtype /Image");
}
