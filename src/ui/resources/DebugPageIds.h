// Templates and control ids of the debug page and its two panels.
#pragma once
#include "ResourceIds.h"

#define IDD_DEBUG_HW 212
#define IDD_DEBUG_SIM 213

// The page.
#define IDC_DEBUG_TARGET_GROUP 2128
#define IDC_DEBUG_SIM_RADIO 1024
#define IDC_DEBUG_HW_RADIO 1025
#define IDC_DEBUG_PANEL_FRAME 1127

// Both panels.
#define IDC_DEBUG_SCRIPT_LABEL 2131
#define IDC_DEBUG_SCRIPT_EDIT_HOST 2136

// The simulation panel.
#define IDC_SIM_GROUP 2130
#define IDC_SIM_RUN_TO_MAIN 1135
#define IDC_SIM_LOAD_DEBUG_INFO 1136
#define IDC_SIM_SCRIPT 1137
#define IDC_SIM_SCRIPT_BROWSE 1138
#define IDC_SIM_STORAGE_GROUP 2132
#define IDC_SIM_STORAGE_LIST 1050

// The hardware panel.
#define IDC_HW_GROUP 2133
#define IDC_HW_RUN_TO_MAIN 1139
#define IDC_HW_LOAD_DEBUG_INFO 1140
#define IDC_HW_DOWNLOAD 1012
#define IDC_HW_SCRIPT 1016
#define IDC_HW_SCRIPT_BROWSE 1141
#define IDC_HW_DRIVER_LABEL 2134
#define IDC_HW_DRIVER_PATH 1017
#define IDC_HW_DRIVER_LIST 1142
#define IDC_HW_ADD 1020
#define IDC_HW_DELETE 1021
#define IDC_HW_CONFIGURE 1022
#define IDC_HW_FLASH 1023

// The storage list's right-click menu.
#define IDM_STORAGE_ADD 0x8101
#define IDM_STORAGE_DELETE 0x8102
