/* Simulated toolkit: general utilities. */
#ifndef _STDLIB_H
#define _STDLIB_H
#include <stddef.h>
void* malloc(size_t size);
void free(void* p);
int abs(int value);
void exit(int status);
#endif
