// What the browse button of the list editor hands to the file dialog and the folder chooser, and
// what it takes back. Plain C++, no window code.
#pragma once
#include <string>

// The file dialog's filter and default extension.
constexpr const char* kBrowseFileFilter = "All Files (*.*)|*.*|";
constexpr const char* kBrowseDefaultExtension = ".*";
// The filter of the user commands page's file dialog.
constexpr const char* kProgramFileFilter = "Executables (*.exe; *.bat)|*.exe;*.bat|All Files (*.*)|*.*||";
// The folder chooser's title, "请选择目录:" (English in the English build).
const char* BrowseFolderTitle();

// A filter written with "|" between its texts in the system's form: each "|" becomes a NUL, so
// that with the string's own terminator the list ends in two NULs.
std::string SystemFilter(const std::string& barFilter);

// The folder the chooser starts at for an editor text: the text with its path macros expanded,
// a relative result joined to the project directory, then made a clean full path. "" for an
// empty text (the chooser then starts at the current directory).
std::string FolderStartPath(const std::string& editorText);

// The editor text for a folder the chooser returned: its stored macro form.
std::string ChosenFolderText(const std::string& chosenPath);
