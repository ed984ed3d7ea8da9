#include "debug/MemoryMap.h"

#include <cstdio>
#include <cstring>
#include <vector>

int ReadMemoryMap(const char* sfMem, MemoryRegion* regions, int capacity) {
  if (!sfMem || !regions || capacity <= 0) return 0;
  // Split a copy at every ")", so each read sees only its own group.
  std::vector<char> copy(sfMem, sfMem + strlen(sfMem) + 1);
  int stored = 0;
  char* piece = copy.data();
  while (*piece && stored < capacity) {
    char* end = strchr(piece, ')');
    if (end) *end = 0;
    if (*piece) {
      MemoryRegion r = {};
      int kind = 0, download = 0;
      unsigned start = 0, size = 0;
      // The file field takes at most its 259 characters; a longer name leaves the group unread.
      if (sscanf(piece, "(%d,%x,%x,%259[^,],%d", &kind, &start, &size, r.file, &download) == 5) {
        r.kind = kind;
        r.start = start;
        r.size = size;
        r.download = download;
        regions[stored++] = r;
      }
    }
    if (!end) break;
    piece = end + 1;
  }
  return stored;
}

std::string MemoryRegionText(const MemoryRegion& region) {
  char head[64];
  snprintf(head, sizeof head, "(%d,0x%08X,0x%08X,", static_cast<int>(region.kind),
           static_cast<unsigned>(region.start), static_cast<unsigned>(region.size));
  std::string text = head;
  text.append(region.file, strnlen(region.file, sizeof region.file));
  text += ',';
  text += std::to_string(region.download);
  text += ')';
  return text;
}
