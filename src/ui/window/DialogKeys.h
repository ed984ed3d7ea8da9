// Keys that a dialog's own navigation must see. A multi-line edit asks for every key, Tab
// included, and then moves the focus only within its parent: on a page of a sheet that keeps Tab
// inside the page. After LetTabLeave, Tab and Shift+Tab reach the root dialog's navigation from
// every multi-line edit below the window, and a read-only one also leaves Enter to the dialog (its
// default button).
#pragma once
#include <windows.h>

// The dialog code a multi-line edit answers for message: its own code, less the wish for Tab
// (every edit) and for Enter (a read-only edit). Plain logic, for the subclass below.
LRESULT MultilineEditDialogCode(LRESULT own, const MSG* message, bool readOnly);

// Subclasses every multi-line edit among the descendants of window.
void LetTabLeave(HWND window);
