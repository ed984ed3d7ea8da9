// What qvhost prints. Texts are ANSI code page bytes; a console receives them as UTF-16, a pipe or
// file as UTF-8 with "\n" line ends. Standard output carries the plug-in's output and command
// results; standard error the host's own one-line reasons.
#pragma once
#include <string>

// Whether standard output is a console (under Wine also a Unix terminal, which Wine shows the
// program as a console): GetConsoleMode succeeds on it, and fails on a pipe, a file or NUL, which
// GetFileType would call a character device too.
bool OutputIsTerminal();

void PrintOut(const std::string& ansi);
void PrintLine(const std::string& ansi);  // PrintOut with a line end
// "qvhost: " + reason on standard error, on a line of its own.
void PrintReason(const std::string& ansi);

// HostWriteOutput: flag 0 text is appended as it is; a flag 1 text is one message line and always
// starts and ends a line.
void PrintPluginOutput(const char* text, int flag);
