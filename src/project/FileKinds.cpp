// File kinds by extension and object file names.
#include "project/ProjectModel.h"
#include "win32/AnsiChars.h"

namespace {

struct KindByExtension {
  const char* extension;  // lower case, compared case-insensitively
  int kind;
};

const KindByExtension kKinds[] = {
    {"c", kKindC},        {"asm", kKindAsm},     {"s", kKindAsm},     {"cpp", kKindCpp},
    {"h", kKindHeader},   {"hpp", kKindHeader},  {"lib", kKindLibrary}, {"a", kKindLibrary},
    {"obj", kKindObject}, {"o", kKindObject},    {"txt", kKindText},
};

}  // namespace

int FileKind(const char* path) {
  if (!path) return kKindOther;
  const std::string text = path;
  size_t dot = FindLastAnsiOf(text, ".");
  if (dot == std::string::npos) return kKindOther;
  const std::string extension = text.substr(dot + 1);
  for (const KindByExtension& k : kKinds)
    if (EqualsNoCase(extension, k.extension)) return k.kind;
  return kKindOther;
}

bool IsCompilableKind(int kind) {
  return IsSourceKind(kind) || kind == kKindLibrary || kind == kKindObject;
}

bool IsSourceKind(int kind) { return kind == kKindC || kind == kKindAsm || kind == kKindCpp; }

std::string ObjectName(const char* path) {
  if (!path) return std::string();
  const std::string text = path;
  size_t dot = FindLastAnsiOf(text, ".");
  if (dot == std::string::npos) return std::string();
  size_t slash = FindLastAnsiOf(text, "\\");
  size_t name = slash == std::string::npos ? 0 : slash + 1;
  // A dot only in a folder name leaves the file itself without an extension.
  if (dot < name) return std::string();
  return text.substr(name, dot - name) + ".o";
}
