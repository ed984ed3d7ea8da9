/* Runtime library configuration "Normal" of the simulated toolkit. */
#ifndef DLIB_CONFIG_NORMAL_H
#define DLIB_CONFIG_NORMAL_H
#define _DLIB_CONFIG_NORMAL 1
#define _DLIB_FILE_DESCRIPTOR 0
#define _DLIB_FULL_LOCALE_SUPPORT 0
#endif
