// Control ids of the general page. Every label precedes the control it names.
#pragma once
#include "ResourceIds.h"  // IDD_GENERAL

#define IDC_GEN_TARGET_GROUP 1001
#define IDC_GEN_CORE_LABEL 1002
#define IDC_GEN_CORE 1003
#define IDC_GEN_FPU_LABEL 1004
#define IDC_GEN_FPU 1005
#define IDC_GEN_ENDIAN_GROUP 1006
#define IDC_GEN_LITTLE 1007
#define IDC_GEN_BIG 1008
#define IDC_GEN_LIBRARY_GROUP 1009
#define IDC_GEN_LIBRARY_LABEL 1010
#define IDC_GEN_LIBRARY 1011
#define IDC_GEN_DESCRIPTION_LABEL 1012
#define IDC_GEN_DESCRIPTION 1013
#define IDC_GEN_PATH_LABEL 1014
#define IDC_GEN_PATH 1015
#define IDC_GEN_BROWSE 1016
#define IDC_GEN_PREVIEW_LABEL 1017
#define IDC_GEN_PREVIEW 1018
