// The program block: create every window, the main window shown first, then
// run the event loop until the main window closes.
#include "platform/fontprefetch.h"
#include "platform/form.h"
#include "shell/windowset.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    FontConfigurationPrefetch fonts;
    QApplication app(argc, argv);
    ApplicationInitialize();
    fonts.Wait();

    CreateWindowSetShowingMainWindowFirst();
    app.exec();
    DestroyWindowSet();
    return 0;
}
