// Last-write times of files.
#pragma once
#include <cstdint>

// The file's last-write time in 100-nanosecond units since 1601 (larger is later). False, and *time
// left alone, when there is no file at path (a directory is not a file).
bool LastWriteTime(const char* path, uint64_t* time);
