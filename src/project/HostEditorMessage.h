// The copy-data block that asks the host to open a file in its editor (WM_COPYDATA to the host's main
// window, first parameter 0, block type 0): the bytes of the file's full path, zero bytes up to the
// block's size (a longer path is cut), each byte rotated left by a fixed count. Both sides use these.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

constexpr size_t kHostEditorBlockSize = 272;
constexpr unsigned kHostEditorRotation = 3;
constexpr uintptr_t kHostEditorBlockType = 0;

inline uint8_t RotateLeft8(uint8_t b, unsigned n) { return static_cast<uint8_t>((b << n) | (b >> (8 - n))); }

// Fills block with the encoded path.
inline void EncodeHostEditorBlock(const std::string& path, uint8_t (&block)[kHostEditorBlockSize]) {
  for (size_t i = 0; i < kHostEditorBlockSize; ++i) {
    uint8_t b = i < path.size() ? static_cast<uint8_t>(path[i]) : 0;
    block[i] = RotateLeft8(b, kHostEditorRotation);
  }
}

// The path in a received block of size bytes: decoded up to the first zero byte or the block's end,
// never reading past size (the block need not hold a terminator).
inline std::string DecodeHostEditorBlock(const void* data, size_t size) {
  const uint8_t* bytes = static_cast<const uint8_t*>(data);
  std::string path;
  for (size_t i = 0; i < size; ++i) {
    uint8_t b = RotateLeft8(bytes[i], 8 - kHostEditorRotation);
    if (b == 0) break;
    path.push_back(static_cast<char>(b));
  }
  return path;
}
