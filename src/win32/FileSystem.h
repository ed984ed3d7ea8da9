// Existence tests on the file system.
#pragma once
#include <string>

// An existing file (not a directory) at path opens with read sharing allowed. readAccess asks for
// read access; without it no access rights are requested.
bool FileOpens(const std::string& path, bool readAccess);

// Something (file or directory) exists at path.
bool PathExists(const std::string& path);
