/*
 * Caches the module handle in a function static, initialised on the first call.
 */
#include "ui/window/UiModule.h"

#include "win32/Module.h"

HINSTANCE UiModule() {
  static HINSTANCE module = static_cast<HINSTANCE>(OwnModuleHandle());
  return module;
}
