// Template and control ids of the list page. The label precedes the directory edit; the boxes
// stand in the page logic's box order.
#pragma once
#include "ResourceIds.h"  // IDD_LIST

#define IDC_LIST_DIR_LABEL 1001
#define IDC_LIST_DIR 1002
#define IDC_LIST_DIR_BROWSE 1003
#define IDC_LIST_ASM 1010
#define IDC_LIST_COMPILER 1011
#define IDC_LIST_MNEMONICS 1012
#define IDC_LIST_DIAGNOSTICS 1013
#define IDC_LIST_SOURCE 1014
#define IDC_LIST_CALLFRAME 1015
#define IDC_LIST_MAP 1016
#define IDC_LIST_LOG 1017
