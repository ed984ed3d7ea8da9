// Control ids of the directory and file list dialog (template IDD_DIRLIST).
#pragma once

#define IDC_DIRLIST_STRIP 1001  // the caption strip that becomes the tool strip; labels the list
#define IDC_DIRLIST_LIST 1002
