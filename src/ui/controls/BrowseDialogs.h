// The two dialogs behind the in-place browse button.
#pragma once
#include <windows.h>

#include <string>

// The file-open dialog with the filter "All Files (*.*)|*.*|" and the default extension ".*"; true
// with the chosen full path on OK. The process's current directory is left as it was.
bool ChooseFile(HWND owner, std::string* chosen);

// The folder chooser titled "请选择目录:" starting at start; true with the chosen folder on OK.
bool ChooseFolder(HWND owner, const std::string& start, std::string* chosen);
