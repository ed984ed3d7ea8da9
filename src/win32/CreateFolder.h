// Creating one folder on disk.
#pragma once
#include <string>

// Creates the folder (not its parents). True when it was created or already exists; *created, when
// given, tells whether this call created it.
bool CreateFolder(const std::string& path, bool* created = nullptr);
// Removes the folder only if it is empty. True when it was removed.
bool RemoveEmptyFolder(const std::string& path);
