/* Runtime library configuration "Full" of the simulated toolkit. */
#ifndef DLIB_CONFIG_FULL_H
#define DLIB_CONFIG_FULL_H
#define _DLIB_CONFIG_FULL 1
#define _DLIB_FILE_DESCRIPTOR 1
#define _DLIB_FULL_LOCALE_SUPPORT 1
#endif
