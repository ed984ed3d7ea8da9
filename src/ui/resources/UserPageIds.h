// Template and control ids of the user commands page: per slot a check box, its command edit and
// its browse button, in slot order; slot n (0-5) uses IDC_USER_CHECK + 3n, + 1, + 2.
#pragma once
#include "ResourceIds.h"  // IDD_USER

#define IDC_USER_BFC_GROUP 1001
#define IDC_USER_BFB_GROUP 1002
#define IDC_USER_AFB_GROUP 1003
#define IDC_USER_CHECK 1010
#define IDC_USER_TEXT 1011
#define IDC_USER_BROWSE 1012
#define IDC_USER_SLOT_STEP 3
