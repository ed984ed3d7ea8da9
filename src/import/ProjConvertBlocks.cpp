// The block converters: which .ewp option feeds which section attribute, and with which value.
// Rules are applied in the order of the attributes; a block that fails keeps what it assigned.
#include "import/OptionRules.h"
#include "import/ProjConvert.h"
#include "toolchain/PathMacros.h"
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

const GeneralRule kEndianRules[] = {
    {"GEndianMode", nullptr, kRequired, kSwitch, &GeneralRecord::EndianMode, "little", "big", nullptr},
};
// FPU as 5.x writes it (<version> 0); later numberings are NewerVersions' tables.
const GeneralRule kFpuRules[] = {
    {"FPU", nullptr, kRequired, kChoose, &GeneralRecord::Fpu, nullptr, nullptr, kFpu},
};
const LinkerRule kSemihostingRules[] = {
    {"GenLowLevelInterface", nullptr, kRequired, kSwitch, &LinkerRecord::Semihosting, "", "--semihosting", nullptr},
};

const CParamRule kCompilerRules[] = {
    {"CCMultibyteSupport", nullptr, kRequired, kSwitch, &CParamRecord::MultitypeSupport, "", "--enable_multibytes", nullptr},
    // without CCLangSelect: IccLang, as EWARM 6 and later number it (NewerVersions)
    {"CCLangSelect", nullptr, kOptional, kChoose, &CParamRecord::Language, nullptr, nullptr, kLanguage},
};
const CParamRule kLanguageAsCCLangSelect[] = {
    {"IccLang", nullptr, kRequired, kChoose, &CParamRecord::Language, nullptr, nullptr, kLanguage},
};
const CParamRule kCompilerRulesAfterLanguage[] = {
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

// The first state of a required option; false, saying so in *why, when the option is missing.
bool Required(const OptionTable& table, const char* name, std::string* state, std::string* why) {
  const std::vector<std::string>* states = FindOption(table, name);
  if (!states) {
    *why = MissingOption(name);
    return false;
  }
  *state = FirstState(*states);
  return true;
}

// IAR_GENERAL Library: the selection, or the configuration path option as written (required even
// when the selection does not use it).
bool ReadLibrary(const OptionTable& table, GeneralRecord& general, std::string* why) {
  std::string select;
  if (!Required(table, "GRuntimeLibSelect", &select, why)) return false;
  std::string path;
  if (!Required(table, "RTConfigPath2", &path, why) && !Required(table, "RTConfigPath", &path, why)) {
    *why = MissingOption("RTConfigPath2", "RTConfigPath");
    return false;
  }
  if (!Choose(kLibrary, select, &general.Library)) general.Library = path;
  return true;
}

// IAR_AsmParam MaxError: "-E" and the limit when the limit is switched on.
bool ReadMaxError(const OptionTable& table, AsmParamRecord& r, std::string* why) {
  std::string check, limit;
  if (!Required(table, "ALimitErrorsCheck", &check, why)) return false;
  if (check == "0") {
    r.MaxError.clear();
    return true;
  }
  if (!Required(table, "ALimitErrorsEdit", &limit, why)) return false;
  r.MaxError = "-E" + limit;
  return true;
}

// IAR_AsmParam UserCmd: the extra options when they are switched on.
bool ReadAssemblerExtra(const OptionTable& table, AsmParamRecord& r, std::string* why) {
  std::string check;
  if (!Required(table, "AExtraOptionsCheckV2", &check, why)) return false;
  if (check == "0") {
    r.UserCmd.clear();
    return true;
  }
  const std::vector<std::string>* options = FindOption(table, "AExtraOptionsV2");
  if (!options) {
    *why = MissingOption("AExtraOptionsV2");
    return false;
  }
  r.UserCmd = JoinList(*options, " ");
  return true;
}

// IAR_Linker Config: an overriding configuration file when a file exists there, stored in the
// macro form (as the linker page stores a chosen file) so that a moved project still finds it.
bool ReadLinkerConfig(const OptionTable& table, LinkerRecord& r, std::string* why) {
  std::string override, file;
  if (!Required(table, "IlinkIcfOverride", &override, why)) return false;
  if (override != "1") return true;
  if (!Required(table, "IlinkIcfFile", &file, why)) return false;
  std::string full = FullPath(ExpandPathMacros(file));
  r.Config = !full.empty() && FileExists(full) ? CollapsePathMacros(full) : std::string();
  return true;
}

// IAR_Linker Entry: the default label, the user's label, or none.
bool ReadEntry(const OptionTable& table, LinkerRecord& r, std::string* why) {
  std::string override, select, label;
  if (!Required(table, "IlinkOverrideProgramEntryLabel", &override, why)) return true;  // optional
  if (override == "0") {
    r.Entry = "__iar_program_start";
    return true;
  }
  if (override != "1") {
    *why = RefusedState("IlinkOverrideProgramEntryLabel", override);
    return false;
  }
  if (!Required(table, "IlinkProgramEntryLabelSelect", &select, why)) return false;
  if (select != "0") {
    r.Entry.clear();
    return true;
  }
  if (!Required(table, "IlinkProgramEntryLabel", &label, why)) return false;
  r.Entry = label;
  return true;
}

// IAR_Linker Image: a raw binary input file with its symbol, section and alignment.
bool ReadImage(const OptionTable& table, LinkerRecord& r, std::string* why) {
  std::string file, symbol, section, align;
  if (!Required(table, "IlinkRawBinaryFile", &file, why)) return false;
  if (file.empty()) return true;
  if (!Required(table, "IlinkRawBinarySymbol", &symbol, why) || !Required(table, "IlinkRawBinarySegment", &section, why) ||
      !Required(table, "IlinkRawBinaryAlign", &align, why))
    return false;
  r.Image = "--image_input=" + file + "," + symbol + "," + section + "," + align;
  return true;
}

// IAR_Linker UseCmd: the extra options when they are switched on.
bool ReadLinkerExtra(const OptionTable& table, LinkerRecord& r, std::string* why) {
  std::string use;
  if (!Required(table, "IlinkUseExtraOptions", &use, why)) return false;
  if (use != "1") return true;
  const std::vector<std::string>* options = FindOption(table, "IlinkExtraOptions");
  if (!options) {
    *why = MissingOption("IlinkExtraOptions");
    return false;
  }
  r.UseCmd = JoinList(*options, " ");
  return true;
}

}  // namespace

bool CProjConvert::ReadGeneral(CXmlReader& reader) {
  OptionTable table;
  OptionVersions versions;
  std::string& why = failure_.detail;
  failure_.block = "General";
  if (!OpenBlock(reader, nullptr, table, &versions, &why)) return false;
  outputKind_ = -1;
  const int saved = SavedByMajor(table);
  if (saved) savedMajor_ = saved;  // a configuration that names no version keeps the previous one's
  if (!ApplyRules(table, kEndianRules, records_.general, &why)) return false;
  const bool newer = savedMajor_ >= kFirstNewerMajor;
  if (!(newer && ReadNewerFpu(table, versions, &records_.general.Fpu, &notes_)) &&
      !ApplyRules(table, kFpuRules, records_.general, &why)) {
    if (!FindOption(table, "FPU")) why = MissingOption("FPU", "FPU2");
    return false;
  }
  if (!ReadLibrary(table, records_.general, &why)) return false;
  if (!ApplyRules(table, kSemihostingRules, records_.linker, &why)) return false;
  if (newer) {
    NewerCoreName(table, versions, &notes_);  // the core is the device's, not a setting: only its note counts
    const std::vector<std::string>* output = FindOption(table, "GOutputBinary");
    outputKind_ = output ? (FirstState(*output) == "1" ? 0 : 1) : -1;
  }
  CloseBlock(reader);
  return true;
}

bool CProjConvert::ReadCompiler(CXmlReader& reader) {
  OptionTable table;
  std::string& why = failure_.detail;
  failure_.block = "ICCARM";
  if (!OpenBlock(reader, "ICCARM", table, nullptr, &why)) return false;
  if (savedMajor_ >= kFirstNewerMajor) AddFixedOptions("ICCARM", table);
  if (!ApplyRules(table, kCompilerRules, records_.cparam, &why)) return false;
  // Without CCLangSelect: IccLang, numbered as EWARM 6 and later number it where they saved the
  // configuration, as 5.x numbered CCLangSelect otherwise.
  if (!FindOption(table, "CCLangSelect")) {
    const bool newer = savedMajor_ >= kFirstNewerMajor;
    if (!(newer ? ReadIccLanguage(table, &records_.cparam.Language, &notes_)
                : ApplyRules(table, kLanguageAsCCLangSelect, records_.cparam, &why))) {
      why = MissingOption("CCLangSelect", "IccLang");
      return false;
    }
  }
  if (!ApplyRules(table, kCompilerRulesAfterLanguage, records_.cparam, &why)) return false;
  ReadOptimization(table);
  if (!ApplyRules(table, kCompilerRulesAfterOptimization, records_.cparam, &why)) return false;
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
  std::string& why = failure_.detail;
  failure_.block = "AARM";
  if (!OpenBlock(reader, "AARM", table, nullptr, &why)) return false;
  if (savedMajor_ >= kFirstNewerMajor) AddFixedOptions("AARM", table);
  AsmParamRecord& r = records_.asmParam;
  if (!ApplyRules(table, kAssemblerRules, r, &why) || !ReadMaxError(table, r, &why) ||
      !ApplyRules(table, kAssemblerLists, r, &why) || !ReadAssemblerExtra(table, r, &why) ||
      !ApplyRules(table, kAssemblerListing, r, &why))
    return false;
  CloseBlock(reader);
  return true;
}

bool CProjConvert::ReadLinker(CXmlReader& reader) {
  std::string& why = failure_.detail;
  failure_.block = "ILINK";
  // 5.x writes four blocks between AARM and ILINK (OBJCOPY, CUSTOM, BICOMP, BUILDACTION); later
  // versions write fewer or more, so where the fifth is not ILINK the blocks after AARM are searched
  // for it by name.
  const CXmlReader::Cursor afterAssembler = reader.SaveCursor();
  SkipChildren(reader, 4);
  OptionTable table;
  if (!OpenBlock(reader, "ILINK", table, nullptr, &why)) {
    reader.RestoreCursor(afterAssembler);
    if (!FindBlock(reader, "ILINK")) {
      reader.RestoreCursor(afterAssembler);
      why = FindBlock(reader, "XLINK")
                ? "the project links with XLINK, as projects of EWARM 4.x do; the import takes ILINK projects only"
                : "there is no ILINK block after AARM";
      return false;
    }
    table.clear();
    if (!OpenBlock(reader, "ILINK", table, nullptr, &why)) return false;
  }
  LinkerRecord& r = records_.linker;
  if (!ReadLinkerConfig(table, r, &why) || !ReadEntry(table, r, &why) || !ApplyRules(table, kLinkerLines, r, &why) ||
      !ReadImage(table, r, &why) || !ApplyRules(table, kLinkerDiagnostics, r, &why) ||
      !ReadLinkerExtra(table, r, &why) || !ApplyRules(table, kLinkerRest, r, &why))
    return false;
  CloseBlock(reader);
  return true;
}
