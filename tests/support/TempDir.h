// A fresh folder under the temporary directory for one test, removed with everything in it.
#pragma once
#include <string>

class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& path() const { return path_; }  // ends in "\"
  std::string operator/(const std::string& name) const { return path_ + name; }
  // Writes text to path()/name, creating folders on the way; returns the full path.
  std::string Write(const std::string& name, const std::string& text) const;

 private:
  std::string path_;
};

std::string ReadFileText(const std::string& path);
// Whether path names an existing folder.
bool FolderExists(const std::string& path);
void RemoveTree(const std::string& path);
// Sets a file's last-write time to now plus secondsFromNow (negative: in the past); false when the
// file cannot be opened.
bool SetLastWriteFromNow(const std::string& path, int secondsFromNow);
