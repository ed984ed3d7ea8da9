// The block converters: which .ewp option feeds which section attribute, and with which value.
// Rules are applied in the order of the attributes; a block that fails keeps what it assigned.
#include "import/OptionRules.h"
#include "import/ProjConvert.h"
#include "toolchain/Paths.h"

namespace {

typedef OptionRule<GeneralRecord> GeneralRule;
typedef OptionRule<CParamRecord> CParamRule;
typedef OptionRule<AsmParamRecord> AsmRule;
typedef OptionRule<LinkerRecord> LinkerRule;

const StateChoice kFpu[] = {{"0", "None"}, {"1", "VFPv1"}, {"2", "VFPv2"}, {nullptr, "VFP9-S"}};
const StateChoice kLibrary[] = {{"0", ""},
                                {"1", "ARM\\INC\\DLib_Config_Normal.h"},
                                {"2", "ARM\\INC\\DLib_Config_Full.h"},
                                {nullptr, nullptr}};  // any other: the configuration path option
const StateChoice kLanguage[] = {{"0", ""}, {"1", "--ec++"}, {nullptr, "--eec++"}};
const StateChoice kConformance[] = {{"0", "-e"}, {"1", ""}, {nullptr, "--strict_ansi"}};
const StateChoice kLevel[] = {{"0", "-On"}, {"1", "-Ol"}, {"2", "-Om"}, {nullptr, nullptr}};
const StateChoice kHighLevel[] = {{"0", "-Oh"}, {"1", "-Ohz"}, {"2", "-Ohs"}, {nullptr, nullptr}};
const StateChoice kMacroChars[] = {{"0", "-M<>"}, {"1", "-M()"}, {"2", "-M[]"}, {"3", "-M{}"}, {nullptr, nullptr}};

const GeneralRule kGeneralRules[] = {
    {"GEndianMode", nullptr, kRequired, kSwitch, &GeneralRecord::EndianMode, "little", "big", nullptr},
    {"FPU", nullptr, kRequired, kChoose, &GeneralRecord::Fpu, nullptr, nullptr, kFpu},
};
const LinkerRule kSemihostingRules[] = {
    {"GenLowLevelInterface", nullptr, kRequired, kSwitch, &LinkerRecord::Semihosting, "", "--semihosting", nullptr},
};

const CParamRule kCompilerRules[] = {
    {"CCMultibyteSupport", nullptr, kRequired, kSwitch, &CParamRecord::MultitypeSupport, "", "--enable_multibytes", nullptr},
    {"CCLangSelect", "IccLang", kRequired, kChoose, &CParamRecord::Language, nullptr, nullptr, kLanguage},
    {"CCRequirePrototypes", nullptr, kRequired, kSwitch, &CParamRecord::RequirePrototypes, "", "--require_prototypes", nullptr},
    {"CCSignedPlainChar", nullptr, kRequired, kSwitch, &CParamRecord::CharSignedUnsigned, "--char_is_signed", "", nullptr},
    {"CCLangConformance", nullptr, kRequired, kChoose, &CParamRecord::LanguageConformance, nullptr, nullptr, kConformance},
    {"IInterwork2", "IInterwork", kRequired, kSwitch, &CParamRecord::Interwork, "", "--interwork", nullptr},
    {"IProcessorMode2", "IProcessorMode", kRequired, kSwitch, &CParamRecord::CpuMode, "arm", "thumb", nullptr},
};
const CParamRule kCompilerRulesAfterOptimization[] = {
    {"CCDebugInfo", nullptr, kRequired, kSwitch, &CParamRecord::DebugRelease, "", "--debug", nullptr},
    {"CCEnableRemarks", nullptr, kRequired, kSwitch, &CParamRecord::EnRemark, "", "--remarks", nullptr},
    {"CCStdIncCheck", nullptr, kRequired, kSwitch, &CParamRecord::StandInclude, "ARM\\INC", "", nullptr},
    {"CCDiagWarnAreErr", nullptr, kRequired, kSwitch, &CParamRecord::WarnAsErr, "", "--warnings_are_errors", nullptr},
    {"CCDiagSuppress", nullptr, kRequired, kWritten, &CParamRecord::DiagSuppress, nullptr, nullptr, nullptr},
    {"CCDiagRemark", nullptr, kRequired, kWritten, &CParamRecord::DiagRemark, nullptr, nullptr, nullptr},
    {"CCDiagWarning", nullptr, kRequired, kWritten, &CParamRecord::DiagWarn, nullptr, nullptr, nullptr},
    {"CCDiagError", nullptr, kRequired, kWritten, &CParamRecord::DiagErr, nullptr, nullptr, nullptr},
    {"CCDefines", nullptr, kRequired, kJoined, &CParamRecord::Define, nullptr, " ", nullptr},
    {"CCIncludePath2", "CCIncludePath", kRequired, kJoined, &CParamRecord::Dir, nullptr, ";", nullptr},
    {"IExtraOptions", nullptr, kRequired, kJoined, &CParamRecord::UserCmd, nullptr, " ", nullptr},
};

const AsmRule kAssemblerRules[] = {
    {"AIgnoreStdInclude", nullptr, kRequired, kSwitch, &AsmParamRecord::StandInclude, "ARM\\INC", "", nullptr},
    {"ADebug", nullptr, kRequired, kSwitch, &AsmParamRecord::DebugInfo, "", "-r", nullptr},
    {"ACaseSensitivity", nullptr, kRequired, kSwitch, &AsmParamRecord::CaseSensitive, "-s-", "-s+", nullptr},
    {"AMultibyteSupport", nullptr, kRequired, kSwitch, &AsmParamRecord::Multibyte, "", "-n", nullptr},
    {"MacroChars", nullptr, kRequired, kChoose, &AsmParamRecord::MacroQuote, nullptr, nullptr, kMacroChars},
    {"AltRegisterNames", nullptr, kRequired, kSwitch, &AsmParamRecord::AlterRigstName, "", "-j", nullptr},
    {"TabSpacing", nullptr, kRequired, kPrefixed, &AsmParamRecord::TabSpacing, nullptr, "-t", nullptr},
    {"AWarnEnable", nullptr, kRequired, kSwitch, &AsmParamRecord::Warning, "-w-", "-w+", nullptr},
};
const AsmRule kAssemblerLists[] = {
    {"ADefines", nullptr, kRequired, kJoined, &AsmParamRecord::Define, nullptr, " ", nullptr},
    {"AUserIncludes", nullptr, kRequired, kJoined, &AsmParamRecord::Dir, nullptr, ";", nullptr},
};
const AsmRule kAssemblerListing[] = {
    {"AList", nullptr, kRequired, kWritten, &AsmParamRecord::OutputList, nullptr, nullptr, nullptr},
};

const LinkerRule kLinkerLines[] = {
    {"IlinkDefines", nullptr, kRequired, kJoined, &LinkerRecord::Define, nullptr, "\r\n", nullptr},
    {"IlinkKeepSymbols", nullptr, kRequired, kJoined, &LinkerRecord::KeepSymbol, nullptr, "\r\n", nullptr},
};
const LinkerRule kLinkerDiagnostics[] = {
    {"IlinkEnableRemarks", nullptr, kRequired, kSwitch, &LinkerRecord::EnableRemark, "", "--remarks", nullptr},
    {"IlinkWarningsAreErrors", nullptr, kRequired, kSwitch, &LinkerRecord::WarAsErr, "", "--warnings_are_errors", nullptr},
    {"IlinkAutoLibEnable", nullptr, kOptional, kSwitch, &LinkerRecord::AutoLibrary, "--no_library_search", "", nullptr},
};
const LinkerRule kLinkerRest[] = {
    {"IlinkAdditionalLibs", "IlinkAdditionalLibsSlave", kRequired, kJoined, &LinkerRecord::ExtraLibrary, nullptr, ";", nullptr},
    {"IlinkConfigDefines", nullptr, kRequired, kJoined, &LinkerRecord::ConfigDefine, nullptr, "\r\n", nullptr},
    {"IlinkMapFile", nullptr, kRequired, kSwitch, &LinkerRecord::Map, "0", "1", nullptr},
    {"IlinkLogFile", nullptr, kRequired, kSwitch, &LinkerRecord::Log, "", "initialization,modules,sections,veneers", nullptr},
};

// The first state of a required option; false when the option is missing.
bool Required(const OptionTable& table, const char* name, std::string* state) {
  const std::vector<std::string>* states = FindOption(table, name);
  if (!states) return false;
  *state = FirstState(*states);
  return true;
}

// IAR_GENERAL Library: the selection, or the configuration path option as written (required even
// when the selection does not use it).
bool ReadLibrary(const OptionTable& table, GeneralRecord& general) {
  std::string select;
  if (!Required(table, "GRuntimeLibSelect", &select)) return false;
  std::string path;
  if (!Required(table, "RTConfigPath2", &path) && !Required(table, "RTConfigPath", &path)) return false;
  if (!Choose(kLibrary, select, &general.Library)) general.Library = path;
  return true;
}

// IAR_AsmParam MaxError: "-E" and the limit when the limit is switched on.
bool ReadMaxError(const OptionTable& table, AsmParamRecord& r) {
  std::string check, limit;
  if (!Required(table, "ALimitErrorsCheck", &check)) return false;
  if (check == "0") {
    r.MaxError.clear();
    return true;
  }
  if (!Required(table, "ALimitErrorsEdit", &limit)) return false;
  r.MaxError = "-E" + limit;
  return true;
}

// IAR_AsmParam UserCmd: the extra options when they are switched on.
bool ReadAssemblerExtra(const OptionTable& table, AsmParamRecord& r) {
  std::string check;
  if (!Required(table, "AExtraOptionsCheckV2", &check)) return false;
  if (check == "0") {
    r.UserCmd.clear();
    return true;
  }
  const std::vector<std::string>* options = FindOption(table, "AExtraOptionsV2");
  if (!options) return false;
  r.UserCmd = JoinList(*options, " ");
  return true;
}

// IAR_Linker Config: an overriding configuration file when a file exists there, stored in the
// macro form (as the linker page stores a chosen file) so that a moved project still finds it.
bool ReadLinkerConfig(const OptionTable& table, LinkerRecord& r) {
  std::string override, file;
  if (!Required(table, "IlinkIcfOverride", &override)) return false;
  if (override != "1") return true;
  if (!Required(table, "IlinkIcfFile", &file)) return false;
  std::string full = FullPath(ExpandPathMacros(file));
  r.Config = !full.empty() && FileExists(full) ? CollapsePathMacros(full) : std::string();
  return true;
}

// IAR_Linker Entry: the default label, the user's label, or none.
bool ReadEntry(const OptionTable& table, LinkerRecord& r) {
  std::string override, select, label;
  if (!Required(table, "IlinkOverrideProgramEntryLabel", &override)) return true;  // optional
  if (override == "0") {
    r.Entry = "__iar_program_start";
    return true;
  }
  if (override != "1") return false;
  if (!Required(table, "IlinkProgramEntryLabelSelect", &select)) return false;
  if (select != "0") {
    r.Entry.clear();
    return true;
  }
  if (!Required(table, "IlinkProgramEntryLabel", &label)) return false;
  r.Entry = label;
  return true;
}

// IAR_Linker Image: a raw binary input file with its symbol, section and alignment.
bool ReadImage(const OptionTable& table, LinkerRecord& r) {
  std::string file, symbol, section, align;
  if (!Required(table, "IlinkRawBinaryFile", &file)) return false;
  if (file.empty()) return true;
  if (!Required(table, "IlinkRawBinarySymbol", &symbol) || !Required(table, "IlinkRawBinarySegment", &section) ||
      !Required(table, "IlinkRawBinaryAlign", &align))
    return false;
  r.Image = "--image_input=" + file + "," + symbol + "," + section + "," + align;
  return true;
}

// IAR_Linker UseCmd: the extra options when they are switched on.
bool ReadLinkerExtra(const OptionTable& table, LinkerRecord& r) {
  std::string use;
  if (!Required(table, "IlinkUseExtraOptions", &use)) return false;
  if (use != "1") return true;
  const std::vector<std::string>* options = FindOption(table, "IlinkExtraOptions");
  if (!options) return false;
  r.UseCmd = JoinList(*options, " ");
  return true;
}

}  // namespace

bool CProjConvert::ReadGeneral(CXmlReader& reader) {
  OptionTable table;
  if (!OpenBlock(reader, nullptr, table)) return false;
  if (!ApplyRules(table, kGeneralRules, records_.general)) return false;
  if (!ReadLibrary(table, records_.general)) return false;
  if (!ApplyRules(table, kSemihostingRules, records_.linker)) return false;
  CloseBlock(reader);
  return true;
}

bool CProjConvert::ReadCompiler(CXmlReader& reader) {
  OptionTable table;
  if (!OpenBlock(reader, "ICCARM", table)) return false;
  if (!ApplyRules(table, kCompilerRules, records_.cparam)) return false;
  ReadOptimization(table);
  if (!ApplyRules(table, kCompilerRulesAfterOptimization, records_.cparam)) return false;
  CloseBlock(reader);
  return true;
}

void CProjConvert::ReadOptimization(const OptionTable& table) {
  const char* strategyName = "CCOptStrategy";
  const std::vector<std::string>* level = FindOption(table, "CCOptLevel");
  if (!level) {
    level = FindOption(table, "CCOptimization");
    strategyName = "CCOptSizeSpeed";
  }
  const std::vector<std::string>* strategy = FindOption(table, strategyName);
  if (!level || !strategy) return;
  std::string value;
  std::string levelState = FirstState(*level);
  bool known = levelState == "3" ? Choose(kHighLevel, FirstState(*strategy), &value) : Choose(kLevel, levelState, &value);
  if (known) records_.cparam.Optimization = value;
}

bool CProjConvert::ReadAssembler(CXmlReader& reader) {
  OptionTable table;
  if (!OpenBlock(reader, "AARM", table)) return false;
  AsmParamRecord& r = records_.asmParam;
  if (!ApplyRules(table, kAssemblerRules, r) || !ReadMaxError(table, r) || !ApplyRules(table, kAssemblerLists, r) ||
      !ReadAssemblerExtra(table, r) || !ApplyRules(table, kAssemblerListing, r))
    return false;
  CloseBlock(reader);
  return true;
}

bool CProjConvert::ReadLinker(CXmlReader& reader) {
  SkipChildren(reader, 4);  // OBJCOPY, CUSTOM, BICOMP, BUILDACTION
  OptionTable table;
  if (!OpenBlock(reader, "ILINK", table)) return false;
  LinkerRecord& r = records_.linker;
  if (!ReadLinkerConfig(table, r) || !ReadEntry(table, r) || !ApplyRules(table, kLinkerLines, r) ||
      !ReadImage(table, r) || !ApplyRules(table, kLinkerDiagnostics, r) || !ReadLinkerExtra(table, r) ||
      !ApplyRules(table, kLinkerRest, r))
    return false;
  CloseBlock(reader);
  return true;
}
