// The shortcut copier's program block: the copy happens while its window is
// created, before it is shown.
#include "install/shortcut.h"
#include "install/toolprogram.h"

int main(int argc, char *argv[]) { return RunInstallationTool(argc, argv, Form1); }
