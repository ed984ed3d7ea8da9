// Template and control ids of the output page. Every label precedes the control it names.
#pragma once
#include "ResourceIds.h"  // IDD_OUTPUT

#define IDC_OUT_GROUP 1001
#define IDC_OUT_DIR_LABEL 1002
#define IDC_OUT_DIR 1003
#define IDC_OUT_DIR_BROWSE 1004
#define IDC_OUT_NAME_LABEL 1005
#define IDC_OUT_NAME 1006
#define IDC_OUT_EXE 1007
#define IDC_OUT_LIB 1008
#define IDC_OUT_DEBUG 1009
#define IDC_OUT_EXTRA 1010
#define IDC_OUT_TYPE_LABEL 1011
#define IDC_OUT_TYPE 1012
#define IDC_OUT_FILE_LABEL 1013
#define IDC_OUT_FILE 1014
