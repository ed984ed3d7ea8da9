// The ARM cores the compiler's --cpu takes, as a device's CPUTYPE names them, with the name clang
// gives the same core (compdb --clangd).
#pragma once
#include <string>
#include <vector>

struct CoreName {
  const char* name;   // as the compiler and the device description spell it: "Cortex-M3"
  const char* clang;  // clang's -mcpu value: "cortex-m3"
};

// The core of that name (letter case ignored), or null.
const CoreName* FindCore(const std::string& name);
std::vector<std::string> CoreNames();
