/*
 * Converts the sfSIM, hwSIM and Drv texts to plain structs and back. Each parser runs a
 * ValueScanner from left to right and fills a local result that is copied out only after the whole
 * form has matched. The writers put the same fields back in the same order, so a parser and its
 * writer have to change together.
 */
#include "debug/DebugValues.h"

#include "debug/DriverRegistry.h"
#include "debug/ParenEscape.h"
#include "debug/ValueScanner.h"

const char* const kNoDriverValue = "(),()";
const char* const kDbgTypeAttr = "DbgType";
const char* const kSfSimAttr = "sfSIM";
const char* const kHwSimAttr = "hwSIM";
const char* const kDrvAttr = "Drv";
const char* const kSrvOptAttr = "SrvOpt";
const char* const kSfMemAttr = "SfMem";

namespace {

// The group text after its first character (its "("), unescaped.
std::string GroupPath(const std::string& group) { return UnescapedParens(group.substr(1)); }

// "(" + escaped path + ")".
std::string PathGroup(const std::string& path) { return "(" + EscapedParens(path) + ")"; }

}  // namespace

bool ParseSfSim(const std::string& value, SimOptions* out) {
  ValueScanner s(value);
  SimOptions o;
  std::string group;
  if (!s.Int(&o.runToMain) || !s.Literal(',') || !s.Int(&o.loadDebugInfo) || !s.Literal(',') ||
      !s.Until(')', &group))
    return false;
  // GroupPath needs a group of at least one character, because substr(1) throws on an empty
  // string; the successful Until provides it.
  o.script = GroupPath(group);
  *out = o;
  return true;
}

std::string SfSimText(const SimOptions& o) {
  // Default options give "0,1,(),()", where the first empty pair is the script and the last is
  // fixed text.
  return std::to_string(o.runToMain) + "," + std::to_string(o.loadDebugInfo) + "," + PathGroup(o.script) + ",()";
}

bool ParseHwSim(const std::string& value, HwOptions* out) {
  ValueScanner s(value);
  HwOptions o;
  std::string group;
  if (!s.Int(&o.runToMain) || !s.Literal(',') || !s.Int(&o.loadDebugInfo) || !s.Literal(',') ||
      !s.Int(&o.download) || !s.Literal(',') || !s.Until(')', &group))
    return false;
  o.script = GroupPath(group);
  *out = o;
  return true;
}

std::string HwSimText(const HwOptions& o) {
  return std::to_string(o.runToMain) + "," + std::to_string(o.loadDebugInfo) + "," +
         std::to_string(o.download) + "," + PathGroup(o.script);
}

bool ParseDrv(const std::string& value, DriverChoice* out) {
  ValueScanner s(value);
  std::string first, second;
  // Until stops before the ")", which is why it is consumed separately before the comma. "(JDI
  // 2),(C:\d.dll)" yields "(JDI 2" and "(C:\d.dll".
  if (!s.Until(')', &first) || !s.Literal(')') || !s.Literal(',') || !s.Until(')', &second)) return false;
  DriverChoice c;
  c.path = GroupPath(second);
  // The first group after its "(": a type text (up to a blank) and a number.
  std::string name = first.substr(1);
  size_t begin = name.find_first_not_of(" \t\r\n\v\f");
  // For "(),()" the name is empty, so this block is skipped and the choice keeps named false and
  // number -1 while the parse still succeeds.
  if (begin != std::string::npos) {
    size_t end = name.find_first_of(" \t\r\n\v\f", begin);
    std::string typeText = name.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    c.type = DriverTypeFromText(typeText);
    // In "JDI 2" the type text ends at index 3 and the number is read from " 2", blank included.
    // With no text after the type there is no number, and named stays false.
    if (end != std::string::npos) {
      ValueScanner number(name.data() + end, name.size() - end);
      c.named = number.Int(&c.number);
      if (!c.named) c.number = -1;
    }
  }
  *out = c;
  return true;
}

std::string DrvText(int type, int number, const std::string& path) {
  const char* name = DriverTypeName(type);
  return "(" + std::string(name ? name : "") + " " + std::to_string(number) + ")," + PathGroup(path);
}

int DriverTypeFromText(const std::string& text) {
  // DriverTypeName is non-null for these three kinds, which the comparison requires. The match is
  // exact, so "jdi" falls through to RDI.
  for (int type : {kDriverRdi, kDriverJdi, kDriverAgdi})
    if (text == DriverTypeName(type)) return type;
  return kDriverRdi;
}

const char* DriverRowTypeText(int type) {
  const char* name = DriverTypeName(type);
  return name ? name : "Unkown";
}
