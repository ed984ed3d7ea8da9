// File kinds by extension and object file names.
#include <cstring>

#include "project/ProjectModel.h"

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

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b)
    if (LowerAscii(*a) != LowerAscii(*b)) return false;
  return *a == *b;
}

}  // namespace

int FileKind(const char* path) {
  if (!path) return kKindOther;
  const char* dot = strrchr(path, '.');
  if (!dot) return kKindOther;
  for (const KindByExtension& k : kKinds)
    if (EqualsIgnoreCase(dot + 1, k.extension)) return k.kind;
  return kKindOther;
}

bool IsCompilableKind(int kind) {
  return IsSourceKind(kind) || kind == kKindLibrary || kind == kKindObject;
}

bool IsSourceKind(int kind) { return kind == kKindC || kind == kKindAsm || kind == kKindCpp; }

std::string ObjectName(const char* path) {
  if (!path) return std::string();
  const char* dot = strrchr(path, '.');
  if (!dot) return std::string();
  const char* slash = strrchr(path, '\\');
  const char* name = slash ? slash + 1 : path;
  // A dot only in a folder name leaves the file itself without an extension.
  if (dot < name) return std::string();
  return std::string(name, dot) + ".o";
}
