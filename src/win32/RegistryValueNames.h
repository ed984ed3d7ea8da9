// The names of a registry key's values, for walks that read each value by name.
#pragma once
#include <string>
#include <vector>

#include "win32/RegistryKey.h"

// Fills names with the names of the values of root\subkey, in the registry's order. A name longer
// than maxNameChars characters is left out. False (names empty) when the key cannot be opened or
// its value count cannot be read.
bool ListRegistryValueNames(RegistryRoot root, const std::string& subkey, size_t maxNameChars,
                            std::vector<std::string>* names);
