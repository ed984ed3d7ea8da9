// Templates of the window layer's tests, compiled into the test program.
#pragma once
#define IDD_TEST_DIALOG 900
#define IDD_TEST_PAGE 901
#define IDC_TEST_EDIT 1001
#define IDC_TEST_BOX 1002
#define IDC_TEST_COMBO 1003
#define IDC_TEST_THROW 1004
#define IDC_TEST_PAGEEDIT 1011
