// Asks the host to open a file in its editor: the copy-data message to the host's main window,
// sent synchronously, then the host window is brought to the foreground. Nothing happens without a
// host window.
#pragma once
#include <string>

void OpenInHostEditor(const std::string& fullPath);
