// The value forms of the IAR_Debug settings that the debug page reads and writes:
//   sfSIM  "%d,%d,(%s),()"   run to main, load debug information, escaped init-script path, empty group
//   hwSIM  "%d,%d,%d,(%s)"   run to main, load debug information, download, escaped init-script path
//   Drv    "(%s %d),(%s)"    driver type text and registry number, escaped library path; "(),()" for none
// Reading follows the forms loosely as they have always been read: the path group is everything
// from its "(" up to the next ")", and what follows the group is not looked at. Paths are any length.
#pragma once
#include <cstddef>
#include <string>

// The attributes of IAR_Debug.
extern const char* const kDbgTypeAttr;  // "DbgType"
extern const char* const kSfSimAttr;    // "sfSIM"
extern const char* const kHwSimAttr;    // "hwSIM"
extern const char* const kDrvAttr;      // "Drv"
extern const char* const kSrvOptAttr;   // "SrvOpt"
extern const char* const kSfMemAttr;    // "SfMem"
// The longest SrvOpt the host's record takes.
const size_t kMaxServerOptions = 4095;

struct SimOptions {
  int runToMain = 0;
  int loadDebugInfo = 1;
  std::string script;  // unescaped
};

struct HwOptions {
  int runToMain = 1;
  int loadDebugInfo = 1;
  int download = 1;
  std::string script;  // unescaped
};

// "n,n,<group>..." where <group> is one or more characters up to ")": true with the numbers and the
// group without its first character, unescaped. False (out untouched) for any other text.
bool ParseSfSim(const std::string& value, SimOptions* out);
std::string SfSimText(const SimOptions& options);

// "n,n,n,<group>" as ParseSfSim.
bool ParseHwSim(const std::string& value, HwOptions* out);
std::string HwSimText(const HwOptions& options);

// The chosen driver as Drv names it.
struct DriverChoice {
  std::string path;      // the second group without its "(", unescaped
  bool named = false;    // the first group held a type text and a number
  int type = 0;          // DriverTypeFromText of the type text
  int number = -1;
};

// "<group>),<group>)": true with the choice; false (out untouched) when the text does not hold both
// groups, e.g. a text without parentheses.
bool ParseDrv(const std::string& value, DriverChoice* out);
// "(" type text " " number "),(" escaped path ")".
std::string DrvText(int type, int number, const std::string& path);
// The value of Drv when no driver is registered.
extern const char* const kNoDriverValue;  // "(),()"

// RDI 0, JDI 1, AGDI 2; any other text counts as 0.
int DriverTypeFromText(const std::string& text);
// "RDI", "JDI", "AGDI"; "Unkown" for any other value (the text the driver list has always shown).
const char* DriverRowTypeText(int type);
