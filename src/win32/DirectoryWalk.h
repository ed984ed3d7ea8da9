// Listing one directory's entries, and deleting files.
#pragma once
#include <string>

struct DirectoryEntry {
  std::string name;           // the entry's own name, without the directory
  bool directory = false;     // carries the directory attribute
  bool reparsePoint = false;  // a junction, symbolic link or other reparse point
};

// The entries of one directory in the system's order, "." and ".." included as the system lists
// them. Closes the search when destroyed.
class CDirectoryListing {
 public:
  // pattern: the directory, "\" and "*" (or any other search pattern).
  explicit CDirectoryListing(const std::string& pattern);
  ~CDirectoryListing();
  CDirectoryListing(const CDirectoryListing&) = delete;
  CDirectoryListing& operator=(const CDirectoryListing&) = delete;

  bool ok() const { return handle_ != nullptr; }  // false when nothing could be listed
  // The next entry; false at the end.
  bool Next(DirectoryEntry* entry);

 private:
  void* handle_ = nullptr;
  bool pending_ = false;  // the entry found by the first search has not been returned yet
  std::string firstName_;
  unsigned long firstAttributes_ = 0;
};

// Deletes one file; false when it could not be deleted (missing, in use, read-only, a directory).
bool RemoveFile(const std::string& path);
