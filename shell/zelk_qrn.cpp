// The program block: create every window, then run the event loop until the
// main window closes.
#include "platform/form.h"
#include "shell/windowset.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ApplicationInitialize();

    CreateWindowSet();
    TForm::MainForm()->Show();
    app.exec();
    DestroyWindowSet();
    return 0;
}
