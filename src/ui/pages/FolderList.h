// The pages' door to the list dialog in folder mode.
#pragma once
#include <windows.h>

#include <string>

// Opens the list dialog in folder mode over list (directories joined with ";"), owned by owner.
// On OK: true and list holds the dialog's list text; on Cancel (or when the dialog cannot be
// created): false and list is unchanged.
bool EditFolderList(HWND owner, std::string& list);
