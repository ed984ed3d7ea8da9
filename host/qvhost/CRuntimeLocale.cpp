#include "CRuntimeLocale.h"

#include <windows.h>

#include <clocale>
#include <cstdio>

void UseAnsiCodePageInCRuntime() {
  char name[16];
  std::snprintf(name, sizeof name, ".%u", GetACP());
  if (!std::setlocale(LC_CTYPE, name)) std::setlocale(LC_CTYPE, "");
}
