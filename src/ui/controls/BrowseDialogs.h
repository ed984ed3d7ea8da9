// The two dialogs behind the in-place browse button.
#pragma once
#include <windows.h>

#include <string>

// The file-open dialog with the filter "All Files (*.*)|*.*|" and the default extension ".*"; true
// with the chosen full path on OK. The process's current directory is left as it was.
bool ChooseFile(HWND owner, std::string* chosen);

// The file-open dialog with a filter in the "|" form and no default extension, starting at start
// (a file's path, or a folder ending in "\"); true with the chosen full path on OK. A start too
// long for the dialog starts it without a file name. The current directory is left as it was.
bool ChooseFileFrom(HWND owner, const std::string& barFilter, const std::string& start, std::string* chosen);

// ChooseFileFrom for the user commands page: the filter "Executables (*.exe; *.bat)|*.exe;*.bat|
// All Files (*.*)|*.*||", starting at initialFile; a text the dialog refuses as a file name starts
// it empty instead.
bool ChooseProgram(HWND owner, const std::string& initialFile, std::string* chosen);

// The folder chooser titled "请选择目录:" starting at start; true with the chosen folder on OK.
bool ChooseFolder(HWND owner, const std::string& start, std::string* chosen);
