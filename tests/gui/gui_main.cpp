// Test program for the windows: creates the whole window set once, offscreen,
// with errors recorded instead of shown in a modal box.
#include "harness.h"

#include "crossovers/fltsim.h"
#include "platform/application.h"
#include "platform/sysutils.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>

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
QList<TForm *> &visibleAfterCreation()
{
    static QList<TForm *> windows;
    return windows;
}

// What one test changes in the shared window set must not decide the next
// one's outcome: tests run shuffled.
class ResetBetweenTests : public ::testing::EmptyTestEventListener {
public:
    explicit ResetBetweenTests(QChar separator) : separator_(separator) {}
    void OnTestStart(const ::testing::TestInfo &) override
    {
        SetDecimalSeparator(separator_);
        recorded().clear();
    }
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        for (TForm *window : WindowSet())
            window->Hide();
    }

private:
    QChar separator_;
};

// The decimal separator of the run: '.' unless ZELK_TEST_DECIMAL_SEPARATOR
// names another, whatever the machine's locale; "locale" keeps the user's, as
// the program does. Then the C library must agree with it: a locale that is
// not installed falls back to "C" there while Qt still reads its name, and
// the run would test nothing.
bool pinDecimalSeparator()
{
    const QByteArray wanted = qgetenv("ZELK_TEST_DECIMAL_SEPARATOR");
    if (wanted != "locale") {
        SetDecimalSeparator(wanted.isEmpty() ? QChar('.') : QChar(wanted.at(0)));
        return true;
    }
    const char *cPoint = std::localeconv()->decimal_point;
    if (QString::fromLocal8Bit(cPoint) != QString(DecimalSeparator())) {
        const QByteArray asked = qEnvironmentVariableIsSet("LC_ALL") ? qgetenv("LC_ALL") : qgetenv("LANG");
        std::fprintf(stderr, "The locale '%s' is not installed: the C library's decimal point is '%s', the user's '%s'.\n",
                     asked.constData(), cPoint, qPrintable(QString(DecimalSeparator())));
        return false;
    }
    return true;
}
} // namespace

QStringList TakeErrors()
{
    QStringList taken = recorded();
    recorded().clear();
    return taken;
}

const QStringList &StartupErrors() { return startup(); }

const QList<TForm *> &VisibleAfterCreation() { return visibleAfterCreation(); }

::testing::AssertionResult OnlySimulationFieldsMarked(const QList<int> &marked)
{
    QStringList wrong;
    for (int n = 1; n <= 15; ++n) {
        const TEdit *field = Form30->NumberedField(n);
        const bool inUse = marked.contains(n);
        if (field->Color() != (inUse ? clAqua : clBtnFace) || field->isEnabled() != inUse)
            wrong << field->objectName();
    }
    if (wrong.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "wrongly marked or greyed: "
                                         << wrong.join(QStringLiteral(", ")).toStdString();
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ApplicationInitialize();
    if (!pinDecimalSeparator())
        return 1;
    SetErrorSink([](const QString &, const QString &message) { recorded().append(message); });
    CreateWindowSet();
    startup() = TakeErrors();
    for (TForm *window : WindowSet())
        if (window->isVisible())
            visibleAfterCreation().append(window);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetBetweenTests(DecimalSeparator()));
    const int result = RUN_ALL_TESTS();
    DestroyWindowSet();
    return result;
}
