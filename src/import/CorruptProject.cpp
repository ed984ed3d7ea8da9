#include "import/CorruptProject.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "import/XmlReader.h"
#include "project/Host.h"
#include "project/Language.h"
#include "project/ShowMessage.h"
#include "win32/AnsiChars.h"

namespace {
const char* const kCorruptChinese = "工程文件错误";
const char* const kCorruptEnglish = "project file is corrupt";
const char kAtOffset[] = "at offset ";

void WriteLine(const std::string& line) {
  if (Interface().HostWriteOutput) Interface().HostWriteOutput(line.c_str(), 1);
}

// Up to four bytes from the start of the file.
std::string FirstBytes(const std::string& path) {
  char bytes[4];
  size_t got = 0;
  if (FILE* file = std::fopen(path.c_str(), "rb")) {
    got = std::fread(bytes, 1, sizeof bytes, file);
    std::fclose(file);
  }
  return std::string(bytes, got);
}
// The tag name of the element whose '<' is at start, cut after kMaxTagName bytes at a character end.
const size_t kMaxTagName = 64;
std::string TagName(const std::string& document, size_t start) {
  size_t end = start + 1;
  while (end < document.size() && end - start - 1 < kMaxTagName && !std::strchr(" \t\r\n/>", document[end]))
    end = NextAnsiChar(document, end);
  return document.substr(start + 1, end - start - 1);
}
}  // namespace

void WriteImportLine(const std::string& line) { WriteLine(line); }

void ShowCorruptProject() { ShowMessage(Localized(kCorruptChinese, kCorruptEnglish), 0); }

void RefuseProjectAt(const std::string& path, const CXmlReader& reader, int32_t element, const std::string& what) {
  std::string place;
  if (element > 0 && element <= reader.ElementCount()) {
    const std::string& document = reader.Document();
    const size_t start = size_t(reader.Record(element).start);
    place = TextPosition(document, start) + ", <" + TagName(document, start) + ">: ";
  }
  WriteLine(path + ": " + place + what);
  ShowCorruptProject();
}

void RefuseUnloadedProject(const std::string& path, const CXmlReader& reader) {
  const std::string& result = reader.ResultText();
  std::string line = path + ": ";
  size_t offset = 0;
  if (ResultOffset(result, &offset) && offset <= reader.Document().size())
    line += TextPosition(reader.Document(), offset) + ": ";
  line += result;
  const std::string encoding = UnreadableEncoding(FirstBytes(path));
  if (!encoding.empty())
    line += "; the file is " + encoding + ", an encoding the import does not read (save it as UTF-8)";
  WriteLine(line);
  ShowCorruptProject();
}

std::string TextPosition(const std::string& document, size_t offset) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i < offset && i < document.size();) {
    if (document[i] == '\n') {
      ++line;
      column = 1;
      ++i;
      continue;
    }
    i = NextAnsiChar(document, i);
    ++column;
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

bool ResultOffset(const std::string& resultText, size_t* offset) {
  size_t at = resultText.find(kAtOffset);
  if (at == std::string::npos) return false;
  size_t i = at + sizeof kAtOffset - 1;
  const size_t first = i;
  uint64_t value = 0;  // offsets are 32-bit: ten digits at most
  for (; i < resultText.size() && resultText[i] >= '0' && resultText[i] <= '9' && i - first < 10; ++i)
    value = value * 10 + uint64_t(resultText[i] - '0');
  if (i == first || value > SIZE_MAX) return false;
  *offset = size_t(value);
  return true;
}

std::string UnreadableEncoding(const std::string& b) {
  struct Mark {
    const char* bytes;
    size_t size;
    const char* name;
  };
  // Longer marks first: the UTF-32LE mark begins with the UTF-16LE one.
  static const Mark kMarks[] = {
      {"\xFF\xFE\0\0", 4, "UTF-32LE"}, {"\0\0\xFE\xFF", 4, "UTF-32BE"}, {"\xFF\xFE", 2, "UTF-16LE"},
      {"\xFE\xFF", 2, "UTF-16BE"},     {"<\0\0\0", 4, "UTF-32LE"},      {"\0\0\0<", 4, "UTF-32BE"},
      {"<\0", 2, "UTF-16LE"},          {"\0<", 2, "UTF-16BE"},
  };
  for (const Mark& m : kMarks)
    if (b.size() >= m.size && b.compare(0, m.size, m.bytes, m.size) == 0) return m.name;
  return std::string();
}
