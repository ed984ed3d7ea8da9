/*
 * Writes the data in pieces of at most 256 MB and gives up at the first incomplete one. Opening
 * the file already discards its old content, so a later failure does not bring that back.
 */
#include "win32/FileWrite.h"

#include <windows.h>

bool WriteWholeFile(const std::string& path, const std::string& data) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool complete = true;
  size_t done = 0;
  while (complete && done < data.size()) {
    // WriteFile takes a 32-bit count; large texts go in pieces.
    const size_t left = data.size() - done;
    const DWORD piece = left > 0x10000000u ? 0x10000000u : static_cast<DWORD>(left);
    DWORD written = 0;
    complete = WriteFile(file, data.data() + done, piece, &written, nullptr) && written == piece;
    done += written;
  }
  // CloseHandle stands first so that it runs even after a failed write; the file has to be closed
  // before it is deleted below.
  complete = CloseHandle(file) && complete;
  if (!complete) DeleteFileA(path.c_str());
  return complete;
}
