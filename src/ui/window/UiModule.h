// The plug-in's own module: the source of every dialog template and bitmap the settings dialog loads.
#pragma once
#include <windows.h>

// The module that holds this code (the plug-in library, or a program that links the ui library
// statically): OwnModuleHandle (win32/Module.h), looked up once.
HINSTANCE UiModule();
