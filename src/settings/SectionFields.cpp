// The attribute tables of the seven sections, in the order the sections are written.
#include "settings/SectionFields.h"

const char* const kSecGeneral = "IAR_GENERAL";
const char* const kSecCParam = "IAR_CParam";
const char* const kSecAsmParam = "IAR_AsmParam";
const char* const kSecLinker = "IAR_Linker";
const char* const kSecOutput = "IAR_Output";
const char* const kSecUser = "IAR_User";
const char* const kSecDebug = "IAR_Debug";

namespace {

template <typename Field, size_t N>
FieldTable<Field> TableOf(const Field (&fields)[N]) {
  return FieldTable<Field>{fields, N};
}

typedef GeneralRecord G;
const TextField<G> kGeneral[] = {
    {"EndianMode", &G::EndianMode, "little"},
    {"Library", &G::Library, "ARM\\INC\\DLib_Config_Normal.h"},
    {"Fpu", &G::Fpu, "None"},
};

typedef CParamRecord C;
const TextField<C> kCParam[] = {
    {"List", &C::List, ""},
    {"ListAsm", &C::ListAsm, ""},
    {"MultitypeSupport", &C::MultitypeSupport, ""},
    {"Language", &C::Language, "--ec++"},
    {"RequirePrototypes", &C::RequirePrototypes, ""},
    {"CharSignedUnsigned", &C::CharSignedUnsigned, ""},
    {"LanguageConformance", &C::LanguageConformance, "-e"},
    {"Interwork", &C::Interwork, "--interwork"},
    {"CpuMode", &C::CpuMode, "thumb"},
    {"Optimization", &C::Optimization, "-On"},
    {"DebugRelease", &C::DebugRelease, "--debug"},
    {"EnRemark", &C::EnRemark, ""},
    {"StandInclude", &C::StandInclude, "ARM\\INC"},
    {"WarnAsErr", &C::WarnAsErr, ""},
    {"DiagSuppress", &C::DiagSuppress, ""},
    {"DiagRemark", &C::DiagRemark, ""},
    {"DiagWarn", &C::DiagWarn, ""},
    {"DiagErr", &C::DiagErr, ""},
    {"Define", &C::Define, ""},
    {"UserCmd", &C::UserCmd, ""},
    {"Dir", &C::Dir, ""},
    {"state_3", &C::state_3, "111111111111"},
};

typedef AsmParamRecord A;
const TextField<A> kAsmParam[] = {
    {"StandInclude", &A::StandInclude, "ARM\\INC"},
    {"DebugInfo", &A::DebugInfo, "-r"},
    {"CaseSensitive", &A::CaseSensitive, "-s+"},
    {"Multibyte", &A::Multibyte, ""},
    {"MacroQuote", &A::MacroQuote, "-M<>"},
    {"AlterRigstName", &A::AlterRigstName, "-j"},
    {"TabSpacing", &A::TabSpacing, "-t8"},
    {"Warning", &A::Warning, "-w+"},
    {"MaxError", &A::MaxError, ""},
    {"Define", &A::Define, ""},
    {"Dir", &A::Dir, ""},
    {"UserCmd", &A::UserCmd, ""},
    {"OutputList", &A::OutputList, ""},
    {"state_3", &A::state_3, "11111111"},
};

typedef LinkerRecord L;
const TextField<L> kLinker[] = {
    {"Config", &L::Config, "ARM\\CONFIG\\generic.icf"},
    {"Entry", &L::Entry, "__iar_program_start"},
    {"Semihosting", &L::Semihosting, "--semihosting"},
    {"Define", &L::Define, ""},
    {"KeepSymbol", &L::KeepSymbol, ""},
    {"Image", &L::Image, ""},
    {"DebugRelease", &L::DebugRelease, ""},
    {"EnableRemark", &L::EnableRemark, ""},
    {"WarAsErr", &L::WarAsErr, ""},
    {"AutoLibrary", &L::AutoLibrary, ""},
    {"UseCmd", &L::UseCmd, ""},
    {"ExtraLibrary", &L::ExtraLibrary, ""},
    {"ConfigDefine", &L::ConfigDefine, ""},
    {"Map", &L::Map, ""},
    {"Log", &L::Log, ""},
};

typedef OutputRecord O;
const MixedField<O> kOutput[] = {
    {"OutName", &O::OutName, nullptr, "", 0},
    {"OutType", nullptr, &O::OutType, nullptr, 0},
    {"Debug", nullptr, &O::Debug, nullptr, 1},
    {"OutExe", nullptr, &O::OutExe, nullptr, 1},
    {"OutExtra", nullptr, &O::OutExtra, nullptr, 0},
    {"OutList", &O::OutList, nullptr, "", 0},
};

typedef UserRecord U;
const MixedField<U> kUser[] = {
    {"BfC", &U::BfC, nullptr, "0,?#0,?", 0},
    {"BfB", &U::BfB, nullptr, "0,?#0,?", 0},
    {"AfB", &U::AfB, nullptr, "0,?#0,?", 0},
    {"Beep", nullptr, &U::Beep, nullptr, 1},
    {"SDebug", nullptr, &U::SDebug, nullptr, 0},
};

typedef DebugRecord D;
const MixedField<D> kDebug[] = {
    {"DbgType", nullptr, &D::DbgType, nullptr, 0},
    {"sfSIM", &D::sfSIM, nullptr, "0,1,(),()", 0},
    {"hwSIM", &D::hwSIM, nullptr, "1,1,1,()", 0},
    {"Drv", &D::Drv, nullptr, "(),()", 0},
    {"SrvOpt", &D::SrvOpt, nullptr, "", 0},
};

}  // namespace

const FieldTable<TextField<GeneralRecord>>& GeneralFields() {
  static const auto table = TableOf(kGeneral);
  return table;
}
const FieldTable<TextField<CParamRecord>>& CParamFields() {
  static const auto table = TableOf(kCParam);
  return table;
}
const FieldTable<TextField<AsmParamRecord>>& AsmParamFields() {
  static const auto table = TableOf(kAsmParam);
  return table;
}
const FieldTable<TextField<LinkerRecord>>& LinkerFields() {
  static const auto table = TableOf(kLinker);
  return table;
}
const FieldTable<MixedField<OutputRecord>>& OutputFields() {
  static const auto table = TableOf(kOutput);
  return table;
}
const FieldTable<MixedField<UserRecord>>& UserFields() {
  static const auto table = TableOf(kUser);
  return table;
}
const FieldTable<MixedField<DebugRecord>>& DebugFields() {
  static const auto table = TableOf(kDebug);
  return table;
}
