#include "ui/pages/UserLogic.h"

#include <climits>

#include "win32/AnsiChars.h"

const char* const kUserAttributes[kUserAttributeCount] = {"BfC", "BfB", "AfB"};

int UserFlagValue(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) value = INT_MAX;
  return static_cast<int>(value);
}

void ParseUserCommands(const std::string& value, int* flag1, std::string* text1, int* flag2, std::string* text2) {
  text1->clear();
  text2->clear();
  size_t comma = value.find(',');
  *flag1 = UserFlagValue(value.substr(0, comma));
  if (comma == std::string::npos) return;
  size_t question = value.find('?', comma + 1);
  *text1 = value.substr(comma + 1, question == std::string::npos ? std::string::npos : question - comma - 1);
  if (question == std::string::npos) return;
  if (question + 1 >= value.size() || value[question + 1] != '#') return;
  size_t start = question + 2;
  comma = value.find(',', start);
  *flag2 = UserFlagValue(value.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
  if (comma == std::string::npos) return;
  question = value.find('?', comma + 1);
  *text2 = value.substr(comma + 1, question == std::string::npos ? std::string::npos : question - comma - 1);
}

std::string FormatUserCommands(int flag1, const std::string& text1, int flag2, const std::string& text2) {
  return std::to_string(flag1) + "," + text1 + "?#" + std::to_string(flag2) + "," + text2 + "?";
}

std::string ProjectRelativeForm(const std::string& path, const std::string& projectPath) {
  size_t slash = FindLastAnsiOf(projectPath, "\\");
  if (slash == std::string::npos) return path;
  const std::string directory = projectPath.substr(0, slash);
  if (path.compare(0, directory.size(), directory) != 0) return path;
  if (path.size() == directory.size()) return ".\\";
  if (path[directory.size()] == '\\') return "." + path.substr(directory.size());
  return path;
}

const UserSlots& UserLogic::Load() {
  if (!copy_) return slots_;
  for (int i = 0; i < kUserAttributeCount; ++i) {
    const char* value = copy_->Attribute(kUserAttributes[i]);
    if (!value) continue;
    ParseUserCommands(value, &slots_.flag[2 * i], &slots_.text[2 * i], &slots_.flag[2 * i + 1],
                      &slots_.text[2 * i + 1]);
  }
  return slots_;
}

void UserLogic::Store(const UserSlots& controls) {
  if (!opened_) return;
  slots_ = controls;
  for (int i = 0; i < kUserSlotCount; ++i)
    if (slots_.text[i].empty()) slots_.flag[i] = 0;
  if (!copy_) return;
  // The attributes in the order BfC, AfB, BfB (a missing one is appended in that order).
  const int order[kUserAttributeCount] = {0, 2, 1};
  for (int i : order)
    copy_->SetAttribute(kUserAttributes[i], FormatUserCommands(slots_.flag[2 * i], slots_.text[2 * i],
                                                               slots_.flag[2 * i + 1], slots_.text[2 * i + 1])
                                                .c_str());
}
