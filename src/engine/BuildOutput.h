// Writing the build engine's lines to the host's build output.
#pragma once
#include <string>

// printf-style formatting into a text of any length.
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

// One HostWriteOutput call.
void WriteOutput(const std::string& text, int flag);
