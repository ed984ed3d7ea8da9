/* Simulated toolkit: input and output. */
#ifndef _STDIO_H
#define _STDIO_H
#include <stddef.h>
int printf(const char* format, ...);
int puts(const char* text);
int putchar(int c);
#endif
