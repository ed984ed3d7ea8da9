// Template and control ids of the assembler page. Every label precedes the control it names; the
// error-limit edit follows its check box.
#pragma once
#include "ResourceIds.h"  // IDD_ASM

#define IDC_ASM_DEFINE_GROUP 1001
#define IDC_ASM_DEFINE_LABEL 1002
#define IDC_ASM_DEFINE 1003
#define IDC_ASM_UNDEFINE_LABEL 1004
#define IDC_ASM_UNDEFINE 1005
#define IDC_ASM_DIR_LABEL 1006
#define IDC_ASM_DIR 1007
#define IDC_ASM_DIR_BROWSE 1008
#define IDC_ASM_USERCMD_LABEL 1009
#define IDC_ASM_USERCMD 1010
#define IDC_ASM_CODE_GROUP 1011
// The seven boxes, in the page logic's box order.
#define IDC_ASM_DEBUG_INFO 1020
#define IDC_ASM_CASE_SENSITIVE 1021
#define IDC_ASM_MULTIBYTE 1022
#define IDC_ASM_ALTERNATIVE_NAMES 1023
#define IDC_ASM_MAX_ERROR 1024
#define IDC_ASM_IGNORE_STD_INCLUDE 1025
#define IDC_ASM_WARNINGS 1026
#define IDC_ASM_MAX_ERROR_EDIT 1030
#define IDC_ASM_QUOTE_LABEL 1031
#define IDC_ASM_QUOTE 1032
#define IDC_ASM_PREVIEW_LABEL 1033
#define IDC_ASM_PREVIEW 1034
