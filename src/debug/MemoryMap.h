// The simulator memory map of IAR_Debug's SfMem: groups "(%d,0x%08X,0x%08X,%s,%d)" one after the
// other (kind 0 ROM / 1 RAM, start, size, load file, download flag), read into MemoryRegion records.
#pragma once
#include <string>

#include "project/HostInterface.h"

const int kMaxMemoryRegions = 32;

// Reads the groups of sfMem in order into regions (capacity entries), and returns how many were
// stored. A group that does not yield all five fields is skipped: among them a file name that is
// empty, holds a comma or ")" (which splits its group) or is longer than the 259 characters of
// the field. Groups beyond capacity are ignored. Entries after the last one are left untouched.
int ReadMemoryMap(const char* sfMem, MemoryRegion* regions, int capacity);

// One group as the debug page writes it.
std::string MemoryRegionText(const MemoryRegion& region);
