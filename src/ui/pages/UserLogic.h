// The user commands page without its window: the six command slots (a flag and a text each), read
// from and written to the three attributes of the IAR_User copy, and the project-relative form of
// a program chosen in the file dialog.
#pragma once
#include <string>

#include "project/XmlElement.h"

constexpr int kUserSlotCount = 6;
constexpr int kUserAttributeCount = 3;

// Slots 2i and 2i+1 belong to attribute i: "BfC" (before compiling a file), "BfB" (before a build),
// "AfB" (after a build).
extern const char* const kUserAttributes[kUserAttributeCount];

struct UserSlots {
  int flag[kUserSlotCount] = {};
  std::string text[kUserSlotCount];
};

// Reads one attribute (flag "," command "?" "#" flag "," command "?") into its two slots. Parsing
// stops where the text ends or breaks the form: both texts become what was collected (empty past
// the stop), a flag changes only when parsing reached it. "1,a.exe?" gives flag1 1, text1 a.exe,
// text2 "" and leaves flag2.
void ParseUserCommands(const std::string& value, int* flag1, std::string* text1, int* flag2, std::string* text2);

// The stored form "%d,%s?#%d,%s?".
std::string FormatUserCommands(int flag1, const std::string& text1, int flag2, const std::string& text2);

// The decimal value of a flag text: leading blanks, an optional sign, digits; 0 without digits,
// held to the int range.
int UserFlagValue(const std::string& text);

// A chosen path in the form stored for the project file projectPath: under the project's folder
// (a byte comparison) it becomes ".\" + the rest, the folder itself ".\"; anything else, and every
// path when projectPath has no "\", stays as chosen. C:\P\tools\x.bat in C:\P\demo.prj gives
// .\tools\x.bat.
std::string ProjectRelativeForm(const std::string& path, const std::string& projectPath);

class UserLogic {
 public:
  // copy: the sheet's IAR_User copy, or null when the configuration has no such section.
  explicit UserLogic(CXmlElement* copy) : copy_(copy) {}

  // Fills the slots from the copy; a missing attribute leaves its two slots as they are.
  const UserSlots& Load();
  const UserSlots& Slots() const { return slots_; }
  // The page's window exists: from now on Store writes.
  void MarkOpened() { opened_ = true; }
  bool Opened() const { return opened_; }
  // Takes the controls' values and writes "BfC", "AfB", "BfB" into the copy; an empty text clears
  // its flag. Nothing when the page was never opened.
  void Store(const UserSlots& controls);

 private:
  CXmlElement* copy_;
  UserSlots slots_;
  bool opened_ = false;
};
