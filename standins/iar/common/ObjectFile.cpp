/*
 * Writes and reads the line-based texts that pass between the tools. The Format functions put a
 * magic line first and "end" last, with AddLine producing the keyed lines between them.
 * ParseObject and ParseLibrary check the magic line, walk the rest with NextLine and accept the
 * text only when they reach "end", which exposes a truncated file. Library members are the
 * exception to the line format: their bytes are stored raw behind a stated length.
 */
#include "ObjectFile.h"

#include <cstdlib>
#include <cstring>

static const char kObjectMagic[] = "SIM-OBJECT 1";
static const char kLibraryMagic[] = "SIM-LIBRARY 1";
static const char kImageMagic[] = "SIM-IMAGE 1";

// One "key value" line; a line break inside a value would end the line, so it becomes a blank.
static void AddLine(std::string& out, const char* key, const std::string& value) {
  out += key;
  out += ' ';
  for (char c : value) out += (c == '\r' || c == '\n') ? ' ' : c;
  out += '\n';
}

std::string FormatObject(const ObjectText& object) {
  std::string out = kObjectMagic;
  out += '\n';
  AddLine(out, "tool", object.tool);
  AddLine(out, "source", object.source);
  for (const std::string& o : object.options) AddLine(out, "option", o);
  for (const std::string& i : object.includes) AddLine(out, "include", i);
  // The tag comes first and is split off at the first blank when read back, so a tag must hold no
  // blank while the text may.
  for (const LinkDirective& d : object.link)
    AddLine(out, d.error ? "link-error" : "link-warning", d.tag + " " + d.text);
  out += "end\n";
  return out;
}

// The next line of data from pos, without its line break; false at the end.
static bool NextLine(const std::string& data, size_t& pos, std::string& line) {
  if (pos >= data.size()) return false;
  size_t end = data.find('\n', pos);
  if (end == std::string::npos) end = data.size();
  line.assign(data, pos, end - pos);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // Steps over the line break; after a last line without one, pos lies past the end and the next
  // call returns false.
  pos = end + 1;
  return true;
}

bool ParseObject(const std::string& data, ObjectText& object) {
  // Starts from an empty object, so nothing from an earlier parse remains. After a false result it
  // may hold the lines read so far.
  object = ObjectText();
  size_t pos = 0;
  std::string line;
  if (!NextLine(data, pos, line) || line != kObjectMagic) return false;
  while (NextLine(data, pos, line)) {
    if (line == "end") return true;
    size_t blank = line.find(' ');
    // Without a blank the whole line is the key and the value is empty. Keys that match none of
    // the names below are skipped.
    std::string key = line.substr(0, blank);
    std::string value = blank == std::string::npos ? std::string() : line.substr(blank + 1);
    if (key == "tool") object.tool = value;
    else if (key == "source") object.source = value;
    else if (key == "option") object.options.push_back(value);
    else if (key == "include") object.includes.push_back(value);
    else if (key == "link-error" || key == "link-warning") {
      LinkDirective d;
      d.error = key == "link-error";
      size_t b = value.find(' ');
      d.tag = value.substr(0, b);
      d.text = b == std::string::npos ? std::string() : value.substr(b + 1);
      object.link.push_back(d);
    }
  }
  return false;  // cut short: no "end"
}

std::string FormatLibrary(const std::vector<LibraryMember>& members) {
  std::string out = kLibraryMagic;
  out += '\n';
  for (const LibraryMember& m : members) {
    // The size stands before the name because a name may contain blanks: "member 12 C:\my
    // files\a.obj" still splits clearly.
    AddLine(out, "member", std::to_string(m.data.size()) + " " + m.name);
    // The bytes are copied unchanged. They may contain line breaks or an "end" line of their own,
    // so a reader must go by the size and not search for the end.
    out += m.data;
    out += '\n';
  }
  out += "end\n";
  return out;
}

bool ParseLibrary(const std::string& data, std::vector<LibraryMember>& members) {
  members.clear();
  size_t pos = 0;
  std::string line;
  if (!NextLine(data, pos, line) || line != kLibraryMagic) return false;
  while (NextLine(data, pos, line)) {
    if (line == "end") return true;
    if (line.compare(0, 7, "member ") != 0) return false;
    size_t blank = line.find(' ', 7);
    if (blank == std::string::npos) return false;
    // The conversion stops at the blank after the digits.
    size_t size = strtoul(line.c_str() + 7, nullptr, 10);
    if (size > data.size() - pos) return false;
    LibraryMember m;
    m.name = line.substr(blank + 1);
    m.data = data.substr(pos, size);
    members.push_back(m);
    // The extra 1 skips the line break that FormatLibrary puts after the member's bytes.
    pos += size + 1;
  }
  return false;
}

std::string FormatImage(const ImageText& image) {
  std::string out = kImageMagic;
  out += '\n';
  // Lines keep the order given by the caller, and repeated keys are all written.
  for (const auto& l : image.lines) AddLine(out, l.first.c_str(), l.second);
  out += "end\n";
  return out;
}
