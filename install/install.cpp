// The installer's program block.
#include "install/instll.h"
#include "install/toolprogram.h"

int main(int argc, char *argv[]) { return RunInstallationTool(argc, argv, Form1); }
