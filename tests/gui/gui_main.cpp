// Test program for the windows: creates the whole window set once, offscreen,
// with errors recorded instead of shown in a modal box.
#include "harness.h"

#include "platform/application.h"
#include "platform/sysutils.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {
QStringList &recorded()
{
    static QStringList errors;
    return errors;
}
QStringList &startup()
{
    static QStringList errors;
    return errors;
}
} // namespace

QStringList TakeErrors()
{
    QStringList taken = recorded();
    recorded().clear();
    return taken;
}

const QStringList &StartupErrors() { return startup(); }

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ApplicationInitialize();
    // The windows are created in a known decimal separator, whatever the
    // machine's locale: '.' unless the run asks for another.
    const QByteArray separator = qgetenv("ZELK_TEST_DECIMAL_SEPARATOR");
    SetDecimalSeparator(separator.isEmpty() ? QChar('.') : QChar(separator.at(0)));
    SetErrorSink([](const QString &, const QString &message) { recorded().append(message); });
    CreateWindowSet();
    startup() = TakeErrors();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    DestroyWindowSet();
    return result;
}
