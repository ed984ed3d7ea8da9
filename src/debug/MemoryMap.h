// The simulator memory map of IAR_Debug's SfMem: groups "(%d,0x%08X,0x%08X,%s,%d)" one after the
// other (kind 0 ROM / 1 RAM, start, size, load file, download flag), read into MemoryRegion records.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "project/HostInterface.h"

const int kMaxMemoryRegions = 32;

// One group without its ")": "(" kind "," start "," size "," file "," download, the numbers as
// "%d" and "%x" read them (a "0x" prefix accepted) and the file one to 259 characters without ",".
// What follows the download flag is not looked at. False (out untouched) for any other text.
bool ParseMemoryGroup(const char* piece, size_t length, MemoryRegion* out);

// Every group of sfMem in order, however many: the text is split at every ")", and a piece that
// does not parse (a file name that is empty, holds a comma or ")", or is longer than 259
// characters) is skipped.
std::vector<MemoryRegion> ParseMemoryMap(const std::string& sfMem);

// As ParseMemoryMap into regions (capacity entries), stopping at capacity; how many were stored.
// Entries after the last one are left untouched.
int ReadMemoryMap(const char* sfMem, MemoryRegion* regions, int capacity);

// One group as the debug page writes it, and the whole map ("" for none).
std::string MemoryRegionText(const MemoryRegion& region);
std::string MemoryMapText(const std::vector<MemoryRegion>& regions);
