// Full-path conversion against the process's current directory.
#pragma once
#include <string>

// The system's full path of path, or "" when it fails or the result exceeds 259 characters.
std::string FullPathName(const char* path);
