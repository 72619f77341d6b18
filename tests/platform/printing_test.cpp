// The printer setup dialog: it chooses a printer and prints nothing, and
// says so.
#include "platform/printing.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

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

} // namespace
