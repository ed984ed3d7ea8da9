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

// Read: each field is the attribute's text, "" when missing. A null section gives the default for
// the two compiler sections; the general and linker readers need a section.
GeneralRecord ReadGeneral(const CXmlElement* section);
CParamRecord ReadCParam(const CXmlElement* section);
AsmParamRecord ReadAsmParam(const CXmlElement* section);
LinkerRecord ReadLinker(const CXmlElement* section);

// Commit: copy, set every field in table order, HostUpdateElement only when the attributes changed.
// Return whether the host was called.
bool CommitSection(CXmlElement* section, const GeneralRecord& r);
bool CommitSection(CXmlElement* section, const CParamRecord& r);
bool CommitSection(CXmlElement* section, const AsmParamRecord& r);
bool CommitSection(CXmlElement* section, const LinkerRecord& r);

// Write new section (configuration creation): set in table order and update without comparing.
// A null record is the default. IAR_Output needs the section's parent configuration.
void WriteNewSection(CXmlElement* section, const OutputRecord* r);
void WriteNewSection(CXmlElement* section, const UserRecord* r);
void WriteNewSection(CXmlElement* section, const DebugRecord* r);
