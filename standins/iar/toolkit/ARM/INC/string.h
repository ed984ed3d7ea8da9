/* Simulated toolkit: memory and string functions. */
#ifndef _STRING_H
#define _STRING_H
#include <stddef.h>
void* memcpy(void* to, const void* from, size_t n);
void* memset(void* to, int value, size_t n);
size_t strlen(const char* text);
int strcmp(const char* a, const char* b);
#endif
