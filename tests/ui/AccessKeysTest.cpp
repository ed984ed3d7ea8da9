// Access key marks on captions, Chinese and English: where the key goes and what it replaces.
#include <gtest/gtest.h>

#include <string>

#include "ui/window/AccessKeys.h"

namespace {

TEST(AccessKeys, WhereTheKeyGoes) {
  struct Case {
    const char* caption;
    char key;
    const char* marked;
  } cases[] = {
      {"Library:", 'L', "&Library:"},
      {"Little", 'I', "L&ittle"},  // the first occurrence when no word starts with it
      {"Generate interwork c", 'I', "Generate &interwork c"},  // a word start before an earlier letter
      {"Fpu:", 'F', "&Fpu:"},
      {"库选择：", 'L', "库选择(&L)："},
      {"描述：", 'S', "描述(&S)："},
      {"初始化脚本文件:", 'I', "初始化脚本文件(&I):"},
      {"选择…", 'B', "选择(&B)…"},
      {"Browse...", 'B', "&Browse..."},
      {"Browse...", 'N', "Browse(&N)..."},
      {"创建可执行文件 %s.out", 'E', "创建可执行文件(&E) %s.out"},
      {"Create executable %s.out", 'E', "Create &executable %s.out"},
      {"Create library %s.a", 'S', "Create library(&S) %s.a"},  // "%s" is no key
      {"C\\Cpp 编译列表:%s", 'P', "C\\C&pp 编译列表:%s"},
      {"无符号Char", 'H', "无符号C&har"},
      {"无符号Char", 'S', "无符号Char(&S)"},
      {"运行用户程序#1", '3', "运行用户程序#1(&3)"},
      {"运行用户程序#1", '1', "运行用户程序#&1"},
      {"", 'K', "(&K)"},
      // An existing mark is replaced, wherever the new one goes.
      {"汇编列表(&A):%s", 'S', "汇编列表(&S):%s"},
      {"&ASM List:%s", 'S', "A&SM List:%s"},
      {"C\\&Cpp List:%s\\*.list", 'P', "C\\C&pp List:%s\\*.list"},
      {"应用(&A)", 'A', "应用(&A)"},
      {"&Keep symbols:(one per line)", 'K', "&Keep symbols:(one per line)"},
      {"Tom && Jerry", 'J', "Tom && &Jerry"},  // a literal "&" stays
      {"key", 'k', "&key"},
  };
  for (const Case& c : cases) EXPECT_EQ(WithAccessKey(c.caption, c.key), c.marked) << c.caption << " " << c.key;
}

// In code page 936 the second byte of a double-byte character may be an ASCII letter: it is never
// taken for the key.
TEST(AccessKeys, SecondBytesOfDoubleByteCharactersAreNoKeys) {
  const std::string caption = "\xB0\x41 x";  // a double-byte character ending in "A", a blank, x
  EXPECT_EQ(WithAccessKey(caption, 'A'), caption + "(&A)");
  EXPECT_EQ(WithAccessKey(caption, 'X'), "\xB0\x41 &x");
}

TEST(AccessKeys, WithoutAccessKey) {
  EXPECT_EQ(WithoutAccessKey("汇编列表(&A):%s"), "汇编列表:%s");
  EXPECT_EQ(WithoutAccessKey("&Apply"), "Apply");
  EXPECT_EQ(WithoutAccessKey("Tom && Jerry"), "Tom && Jerry");
  EXPECT_EQ(WithoutAccessKey("(&)"), "()");
}

}  // namespace
