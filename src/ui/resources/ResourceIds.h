// Template ids of the plug-in's dialogs; they are global in the library. Control ids are per dialog.
#pragma once

#define IDD_FILECFG 200
#define IDD_CCPP 201
#define IDD_ASM 202
#define IDD_DIRLIST 203
#define IDD_GENERAL 204
#define IDD_DEVICE 205
#define IDD_OUTPUT 206
#define IDD_LIST 207
#define IDD_USER 208
#define IDD_LINKER 209
#define IDD_DEBUG 210
#define IDD_EMPTYPAGE 211
// 212-219: small dialogs of later pages.

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
