#include "debug/MemoryMap.h"

#include <cstdio>
#include <cstring>

#include "debug/ValueScanner.h"

bool ParseMemoryGroup(const char* piece, size_t length, MemoryRegion* out) {
  ValueScanner s(piece, length);
  int kind = 0, download = 0;
  uint32_t start = 0, size = 0;
  std::string file;
  if (!s.Literal('(') || !s.Int(&kind) || !s.Literal(',') || !s.Hex(&start) || !s.Literal(',') ||
      !s.Hex(&size) || !s.Literal(',') || !s.Until(',', &file) || !s.Literal(',') || !s.Int(&download))
    return false;
  MemoryRegion r = {};
  if (file.size() >= sizeof r.file) return false;
  r.kind = kind;
  r.start = start;
  r.size = size;
  memcpy(r.file, file.data(), file.size());
  r.download = download;
  *out = r;
  return true;
}

namespace {

// Calls take(region) for each group of sfMem that parses, until it returns false.
template <typename Take>
void ForEachMemoryGroup(const char* sfMem, size_t length, Take take) {
  const char* end = sfMem + length;
  const char* piece = sfMem;
  while (piece < end) {
    const char* close = static_cast<const char*>(memchr(piece, ')', static_cast<size_t>(end - piece)));
    const char* pieceEnd = close ? close : end;
    MemoryRegion r;
    if (pieceEnd > piece && ParseMemoryGroup(piece, static_cast<size_t>(pieceEnd - piece), &r) && !take(r))
      return;
    if (!close) return;
    piece = close + 1;
  }
}

}  // namespace

std::vector<MemoryRegion> ParseMemoryMap(const std::string& sfMem) {
  std::vector<MemoryRegion> regions;
  ForEachMemoryGroup(sfMem.data(), sfMem.size(), [&](const MemoryRegion& r) {
    regions.push_back(r);
    return true;
  });
  return regions;
}

int ReadMemoryMap(const char* sfMem, MemoryRegion* regions, int capacity) {
  if (!sfMem || !regions || capacity <= 0) return 0;
  int stored = 0;
  ForEachMemoryGroup(sfMem, strlen(sfMem), [&](const MemoryRegion& r) {
    regions[stored++] = r;
    return stored < capacity;
  });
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

std::string MemoryMapText(const std::vector<MemoryRegion>& regions) {
  std::string text;
  for (const MemoryRegion& r : regions) text += MemoryRegionText(r);
  return text;
}
