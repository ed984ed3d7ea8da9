// The texts the simulated tools write as object files, libraries and linked images. Each is a
// few lines "key value" between a magic line and "end", so that the next tool can read it back.
#pragma once
#include <string>
#include <vector>

struct LinkDirective {
  bool error = false;   // link-error, else link-warning
  std::string tag, text;
};

// An object file: which tool made it from which source with which options, the files the source
// included, and the link messages its source asked for.
struct ObjectText {
  std::string tool, source;
  std::vector<std::string> options, includes;
  std::vector<LinkDirective> link;
};
std::string FormatObject(const ObjectText& object);
bool ParseObject(const std::string& data, ObjectText& object);  // false: not an object of ours

struct LibraryMember {
  std::string name;   // the object's full path when archived
  std::string data;   // its bytes
};
std::string FormatLibrary(const std::vector<LibraryMember>& members);
bool ParseLibrary(const std::string& data, std::vector<LibraryMember>& members);

// A linked image: its settings and inputs as lines "key value".
struct ImageText {
  std::vector<std::pair<std::string, std::string>> lines;
};
std::string FormatImage(const ImageText& image);
