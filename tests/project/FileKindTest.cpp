#include <gtest/gtest.h>

#include "project/ProjectModel.h"

TEST(FileKind, ByTextAfterTheLastDot) {
  struct { const char* path; int kind; } cases[] = {
      {"Main.C", 1},      {"startup.S", 2},  {"boot.asm", 2},    {"app.cpp", 3},   {"app.CPP", 3},
      {"x.h", 4},         {"x.hpp", 4},      {"lib\\x.A", 10},   {"x.lib", 10},    {"x.obj", 11},
      {"x.o", 11},        {"notes.txt", 12}, {"readme", 7},      {"a.b.inc", 7},   {"dir.old\\file", 7},
      {"x.c.bak", 7},     {"x.", 7},         {"", 7},            {nullptr, 7},     {"x.cc", 7},
      {"錦.c", 1},        {"src\\乗.S", 2},  {"東.H", 4},        {"乤.Cpp", 3},    {"億", 7},
  };
  for (auto& c : cases) EXPECT_EQ(FileKind(c.path), c.kind) << (c.path ? c.path : "(null)");
}

TEST(FileKind, CompilableAndSourceKinds) {
  for (int kind = 0; kind <= 13; ++kind) {
    bool source = kind == 1 || kind == 2 || kind == 3;
    EXPECT_EQ(IsSourceKind(kind), source) << kind;
    EXPECT_EQ(IsCompilableKind(kind), source || kind == 10 || kind == 11) << kind;
  }
}

TEST(ObjectName, BaseNameWithDotO) {
  struct { const char* path; const char* name; } cases[] = {
      {"src\\uart.c", "uart.o"}, {"src\\version", ""},      {"startup.s", "startup.o"},
      {"a.b.c", "a.b.o"},        {"C:\\p\\x\\main.cpp", "main.o"}, {"dir.old\\file", ""},
      {"", ""},                  {nullptr, ""},
      // Double-byte names: second bytes "\" (錦, 乗), "|" (東, 億) and "A" / "a" (丄, 乤).
      {"錦.c", "錦.o"},           {"乗.c", "乗.o"},            {"src\\錦.c", "錦.o"},
      {"錦\\a.c", "a.o"},         {"東.c", "東.o"},            {"src\\億.s", "億.o"},
      {"丄.c", "丄.o"},           {"乤.C", "乤.o"},            {"C:\\P\\錦.d\\乗", ""},
  };
  for (auto& c : cases) EXPECT_EQ(ObjectName(c.path), c.name) << (c.path ? c.path : "(null)");
}
