// Tessaro.exe's entry point: the one application object runs the program.
#include "app/tessaro_app.h"

CBaseTemplateApp theApp;

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    return theApp.Run();
}
