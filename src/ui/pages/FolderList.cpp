#include "ui/pages/FolderList.h"

// The list dialog is not part of the plug-in yet: the pages' "..." leaves the list as it is.
bool EditFolderList(HWND, std::string&) { return false; }
