#pragma once
// The program block both installation tools share: the tool's one window is
// the main window, placed where it was designed; its creation handler runs
// before it is shown, and the program ends when it closes.
#include "platform/designedpositions.h"
#include "platform/form.h"

#include <QApplication>

template <class Window> int RunInstallationTool(int argc, char *argv[], Window *&reference)
{
    QApplication app(argc, argv);
    ApplicationInitialize();

    reference = new Window();
    PlaceAsDesigned(reference);
    TForm::SetMainForm(reference);
    RunFromEventLoop([&reference] { reference->FormCreate(); });
    reference->Show();
    app.exec();
    delete reference;
    reference = nullptr;
    return 0;
}
