// Creating one folder on disk.
#pragma once
#include <string>

// Creates the folder (not its parents). True when it was created or already exists.
bool CreateFolder(const std::string& path);
