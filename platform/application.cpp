#include "application.h"

#include "exceptions.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>

#include <new>

namespace {

ErrorSink &sink()
{
    static ErrorSink current = [](const QString &title, const QString &message) {
        QMessageBox box(QMessageBox::Critical, title, message, QMessageBox::Ok);
        box.exec();
    };
    return current;
}

} // namespace

void ApplicationInitialize()
{
    // The windows name the fonts of the desktop they were designed on. Free
    // look-alikes with the same widths stand in for them, named here, once,
    // so that no system configuration decides: otherwise "ZELK!" may come out
    // in any script font the system finds first, and the dialog font in the
    // system's default face, wide enough to push values out of their places.
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("Nimbus Sans"), QStringLiteral("Arial")});

    // The windows are laid out at fixed positions for their dialog font,
    // "MS Sans Serif" 8 point: 11 pixels on the desktop they were designed on.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    QApplication::setFont(font);
    QApplication::setQuitOnLastWindowClosed(false);

    // Pictures beyond Qt's image allocation limit are refused as "Out of
    // memory" by every picture reader. Qt 6.4's default of 128 MB would
    // refuse a 45-megapixel photograph; later Qt versions allow 256 MB,
    // which no camera's photograph reaches. A limit the user sets in
    // QT_IMAGEIO_MAXALLOC stays.
    if (!qEnvironmentVariableIsSet("QT_IMAGEIO_MAXALLOC"))
        QImageReader::setAllocationLimit(256);
}

QString ApplicationTitle()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

void SetErrorSink(ErrorSink newSink) { sink() = std::move(newSink); }

void ShowException(const std::exception &error) noexcept
{
    try {
        // A memory request that failed anywhere reads as the one the picture
        // readers refuse, not as the library's name for it.
        if (dynamic_cast<const std::bad_alloc *>(&error)) {
            sink()(ApplicationTitle(), EOutOfMemory().Message());
            return;
        }
        const auto *own = dynamic_cast<const Exception *>(&error);
        sink()(ApplicationTitle(), own ? own->Message() : QString::fromLocal8Bit(error.what()));
    } catch (...) {
        // Showing the error failed as well; there is nobody left to tell.
    }
}

void RunFromEventLoop(const TNotifyEvent &handler) noexcept
{
    if (!handler)
        return;
    try {
        handler();
    } catch (const std::exception &error) {
        ShowException(error);
    } catch (...) {
        ShowException(Exception(QStringLiteral("Unknown error")));
    }
}
