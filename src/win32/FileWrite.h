// Writing a whole file at once.
#pragma once
#include <string>

// Replaces the file at path with exactly the bytes of data (creating it when missing). False when
// the file cannot be created or not every byte is written; a partly written file is then deleted,
// so a true result always means the whole text is on disk.
bool WriteWholeFile(const std::string& path, const std::string& data);
