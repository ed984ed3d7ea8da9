// Template and control ids of the file and group property page. Every label precedes its control.
#pragma once

#define IDD_FILECFG 200

#define IDC_FILECFG_PATH 1025
#define IDC_FILECFG_TYPE 1008
#define IDC_FILECFG_INCLUDE 1121
#define IDC_FILECFG_SIZE 1027
#define IDC_FILECFG_MODIFIED 1028
#define IDC_FILECFG_PATH_LABEL 1201
#define IDC_FILECFG_TYPE_LABEL 1202
#define IDC_FILECFG_SIZE_LABEL 1203
#define IDC_FILECFG_MODIFIED_LABEL 1204
