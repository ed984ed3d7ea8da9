// The seven settings sections of a configuration: their records (one field per attribute), the
// process-wide default records, and reading and writing a section element.
#pragma once
#include <string>

#include "project/XmlElement.h"

extern const char* const kSecGeneral;   // "IAR_GENERAL"
extern const char* const kSecCParam;    // "IAR_CParam"
extern const char* const kSecAsmParam;  // "IAR_AsmParam"
extern const char* const kSecLinker;    // "IAR_Linker"
extern const char* const kSecOutput;    // "IAR_Output"
extern const char* const kSecUser;      // "IAR_User"
extern const char* const kSecDebug;     // "IAR_Debug"

// Fields in attribute table order.
struct GeneralRecord {
  std::string EndianMode, Library, Fpu;
};

struct CParamRecord {
  std::string List, ListAsm, MultitypeSupport, Language, RequirePrototypes, CharSignedUnsigned,
      LanguageConformance, Interwork, CpuMode, Optimization, DebugRelease, EnRemark, StandInclude,
      WarnAsErr, DiagSuppress, DiagRemark, DiagWarn, DiagErr, Define, UserCmd, Dir, state_3;
};

struct AsmParamRecord {
  std::string StandInclude, DebugInfo, CaseSensitive, Multibyte, MacroQuote, AlterRigstName,
      TabSpacing, Warning, MaxError, Define, Dir, UserCmd, OutputList, state_3;
};

struct LinkerRecord {
  std::string Config, Entry, Semihosting, Define, KeepSymbol, Image, DebugRelease, EnableRemark,
      WarAsErr, AutoLibrary, UseCmd, ExtraLibrary, ConfigDefine, Map, Log;
};

struct OutputRecord {
  std::string OutName;
  int OutType = 0, Debug = 1, OutExe = 1, OutExtra = 0;
  std::string OutList;
};

struct UserRecord {
  std::string BfC, BfB, AfB;
  int Beep = 1, SDebug = 0;
};

struct DebugRecord {
  int DbgType = 0;
  std::string sfSIM, hwSIM, Drv, SrvOpt;
};

// Inheritance mask indices ("state_3"), the same order the command lines use.
enum CParamInherit {
  kCInhRequirePrototypes, kCInhInterwork, kCInhMultitypeSupport, kCInhCharSignedUnsigned,
  kCInhDebugRelease, kCInhLanguage, kCInhCpuMode, kCInhLanguageConformance, kCInhEnRemark,
  kCInhWarnAsErr, kCInhStandInclude, kCInhOptimization, kCInhCount
};
enum AsmParamInherit {
  kAInhDebugInfo, kAInhCaseSensitive, kAInhMultibyte, kAInhAlterRigstName, kAInhMacroQuote,
  kAInhMaxError, kAInhStandInclude, kAInhWarning, kAInhCount
};

const GeneralRecord& DefaultGeneral();
const CParamRecord& DefaultCParam();
const AsmParamRecord& DefaultAsmParam();
const LinkerRecord& DefaultLinker();
const OutputRecord& DefaultOutput();
const UserRecord& DefaultUser();
const DebugRecord& DefaultDebug();

// Read: each field is the attribute's text, "" when missing. A null section gives a copy of the
// default record (callers normally pass a section for IAR_GENERAL and IAR_Linker).
GeneralRecord ReadGeneral(const CXmlElement* section);
CParamRecord ReadCParam(const CXmlElement* section);
AsmParamRecord ReadAsmParam(const CXmlElement* section);
LinkerRecord ReadLinker(const CXmlElement* section);

// Commit: copy the section's attributes, set every field in table order (existing attributes keep
// their place, missing ones are appended), and call HostUpdateElement only when the copy's attributes
// differ from the section's. Attributes the record does not know (a file section's Name) are kept.
// Returns whether the host was called; a null section or a failed copy calls nothing.
bool CommitSection(CXmlElement* section, const GeneralRecord& r);
bool CommitSection(CXmlElement* section, const CParamRecord& r);
bool CommitSection(CXmlElement* section, const AsmParamRecord& r);
bool CommitSection(CXmlElement* section, const LinkerRecord& r);

// Write new section (configuration creation): set in table order and update without comparing.
// A null record is the default. For IAR_Output, OutName and OutList always follow the section's
// parent configuration (FollowingOutName of its Name, and its Name); without a parent nothing is
// written. A null section writes nothing.
void WriteNewSection(CXmlElement* section, const OutputRecord* r);
void WriteNewSection(CXmlElement* section, const UserRecord* r);
void WriteNewSection(CXmlElement* section, const DebugRecord* r);

// The OutName of an output that follows its configuration: 0,.\NAME\PROJECTNAME (Model().projectName).
std::string FollowingOutName(const char* configurationName);
