// The preferences store: sections (named by a path of names) of named text values, kept in one
// file. Every save replaces the file as a whole (written to a temporary file, flushed, then moved
// over the old one), so a crash leaves either the old store or the new one, never a mixture.
//
// File format, one entry a line ("\r\n"):
//   [section]        a section; its path's names joined by "\"
//   name=value       a value of the section above
// In section names, value names and values every byte below 0x20 and each of \ = [ ] is written as
// \xHH (two hex digits), so any text round-trips.
#pragma once
#include <map>
#include <string>

class CStore {
 public:
  typedef std::map<std::string, std::string> Values;

  explicit CStore(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }
  // Replaces the contents with the file's; a missing file gives an empty store. False, contents
  // unchanged, when the file exists but cannot be read. Sections already handed out stay valid.
  bool Load();
  // Writes the store (see above). False when the file could not be replaced.
  bool Save();
  bool modified() const { return modified_; }

  // The section of that path, created when missing; the address is stable for the store's life.
  Values* Section(const std::string& path);
  void Set(Values* section, const std::string& name, const std::string& value);
  bool Remove(Values* section, const std::string& name);

 private:
  std::string path_;
  std::map<std::string, Values> sections_;
  bool modified_ = false;
};

// Byte escaping of the file format, exposed for the format's own round trip.
std::string EscapeStoreText(const std::string& text);
std::string UnescapeStoreText(const std::string& text);
