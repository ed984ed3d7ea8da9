#include "import/NewerVersions.h"

#include <cstdlib>
#include <cstring>

namespace {

const std::vector<std::string>* Find(const OptionTable& table, const char* name) {
  auto it = table.find(name);
  return it == table.end() ? nullptr : &it->second;
}

std::string First(const OptionTable& table, const char* name) {
  const std::vector<std::string>* states = Find(table, name);
  return states && !states->empty() ? states->front() : std::string();
}

// Options that EWARM 6 and later stopped writing because their value became fixed; state is the
// fixed value in the 5.x numbering.
struct FixedOption {
  const char* block;
  const char* option;
  const char* alternative;  // another name of it, or null
  const char* state;
};
const FixedOption kFixedOptions[] = {
    // Multibyte characters are always accepted; the source encoding became a per-file choice.
    {"ICCARM", "CCMultibyteSupport", nullptr, "1"},
    {"AARM", "AMultibyteSupport", nullptr, "1"},
    // ARMv7-M and later cores run Thumb code only, and every core the newer tools build for
    // interworks: interworking is always on.
    {"ICCARM", "IInterwork2", "IInterwork", "1"},
};

// A state of a renumbered option: what it means, the value the settings hold for it, and whether
// that value says exactly the same (false: the nearest value, reported).
struct StateMeaning {
  const char* state;
  const char* meaning;
  const char* value;
  bool exact;
};

const StateMeaning* Meaning(const StateMeaning* table, size_t count, const std::string& state) {
  for (size_t i = 0; i < count; ++i)
    if (state == table[i].state) return &table[i];
  return nullptr;
}

// The 5.11 tools know the FPUs None, VFPv1, VFPv2 and VFP9-S, all of them double precision. A newer
// double-precision unit executes the VFPv2 instructions, so VFPv2 comes nearest; a single-precision
// unit lacks VFPv2's double-precision instructions, so only software floating point ("None")
// builds code that runs on it.
//
// FPU, <version> 1 and 2 (EWARM 6 and 7): the first three states keep their 5.x meaning; state 5
// is the unit of the Cortex-M4F devices.
const StateMeaning kFpuVersion2[] = {
    {"0", "none", "None", true},
    {"1", "VFPv1", "VFPv1", true},
    {"2", "VFPv2", "VFPv2", true},
    {"5", "VFPv4 single precision", "None", false},
};
// FPU2, <version> 0 (EWARM 7.x to 9.x), its register count in NrRegs: 4 is the unit of the
// Cortex-M4F devices, 5 that of the Cortex-A5 devices (with 32 D registers), 7 that of the
// Cortex-M7 devices with double precision; the units come in pairs of single and double
// precision.
const StateMeaning kFpu2Version0[] = {
    {"0", "none", "None", true},
    {"1", "VFPv2", "VFPv2", true},
    {"2", "VFPv3", "VFPv2", false},
    {"4", "VFPv4 single precision", "None", false},
    {"5", "VFPv4", "VFPv2", false},
    {"6", "VFPv5 single precision", "None", false},
    {"7", "VFPv5 double precision", "VFPv2", false},
};
// NrRegs, <version> 0 (EWARM 7.x to 9.x): the D registers of the unit.
const StateMeaning kNrRegs[] = {
    {"1", "16 D registers", "", true},
    {"2", "32 D registers", "", true},
};

// IccLang (EWARM 6 to 9): the language of the sources; the dialect of C++ is IccCppDialect. The
// 5.11 tools compile every source in one language: automatic choice by extension comes nearest
// as C, and standard C++ as Extended Embedded C++.
const StateMeaning kIccLang[] = {
    {"0", "C", "", true},
    {"2", "chosen by the file extension", "", false},
};
const StateMeaning kIccCppDialect[] = {
    {"0", "C++, Embedded C++", "--ec++", true},
    {"1", "C++, Extended Embedded C++", "--eec++", true},
    {"2", "C++", "--eec++", false},
};

// CoreVariant (EWARM 8 and 9) and Variant (EWARM 6 and 7), <version> 20 to 32: the core by its
// state, and the nearest core the 5.11 tools know (null: they know it).
struct CoreState {
  const char* state;
  const char* core;
  const char* nearest;
};
const int kFirstCoreTableVersion = 20;
const CoreState kCores[] = {
    {"0", "ARM7TDMI", nullptr},         // the default of a configuration without a device
    {"34", "Cortex-M0", "Cortex-M3"},   // ARMv6-M
    {"35", "Cortex-M0+", "Cortex-M3"},  // ARMv6-M
    {"38", "Cortex-M3", nullptr},       // ARMv7-M
    {"39", "Cortex-M4", "Cortex-M3"},   // ARMv7E-M
    {"41", "Cortex-M7", "Cortex-M3"},   // ARMv7E-M
    {"50", "Cortex-A5", "ARM11"},       // ARMv7-A runs ARMv6 code
};

template <size_t N>
const StateMeaning* Lookup(const StateMeaning (&table)[N], const std::string& state) {
  return Meaning(table, N, state);
}

}  // namespace

int SavedByMajor(const OptionTable& general) {
  std::string version = First(general, "OGLastSavedByProductVersion");
  if (version.empty()) version = First(general, "OGProductVersion");
  if (version.empty() || version[0] < '0' || version[0] > '9') return 0;
  return std::atoi(version.c_str());
}

void AddFixedOptions(const char* block, OptionTable& table) {
  for (const FixedOption& f : kFixedOptions) {
    if (std::strcmp(f.block, block) != 0 || Find(table, f.option)) continue;
    if (f.alternative && Find(table, f.alternative)) continue;
    table[f.option] = std::vector<std::string>{f.state};
  }
}

bool ReadNewerFpu(const OptionTable& general, const OptionVersions& versions, std::string* fpu,
                  std::vector<Approximation>* notes) {
  const StateMeaning* meaning = nullptr;
  std::string option, state;
  auto version = versions.find("FPU");
  if (Find(general, "FPU")) {
    if (version == versions.end() || version->second.empty() || version->second == "0") return false;
    option = "FPU";
    state = First(general, "FPU");
    meaning = Lookup(kFpuVersion2, state);
  } else if (Find(general, "FPU2")) {
    option = "FPU2";
    state = First(general, "FPU2");
    meaning = Lookup(kFpu2Version0, state);
  } else {
    return false;
  }
  if (!meaning) {
    *fpu = "None";
    notes->push_back({option, state + " (a unit the import does not know)", "None"});
    return true;
  }
  *fpu = meaning->value;
  if (!meaning->exact) {
    std::string described = state + " (" + meaning->meaning;
    if (const StateMeaning* regs = Lookup(kNrRegs, First(general, "NrRegs")))
      described += std::string(", ") + regs->meaning;
    notes->push_back({option, described + ")", meaning->value});
  }
  return true;
}

bool ReadIccLanguage(const OptionTable& compiler, std::string* language, std::vector<Approximation>* notes) {
  if (!Find(compiler, "IccLang")) return false;
  std::string lang = First(compiler, "IccLang");
  const StateMeaning* meaning = nullptr;
  std::string option = "IccLang", state = lang;
  if (lang == "1") {
    option = "IccCppDialect";
    state = First(compiler, "IccCppDialect");
    meaning = Lookup(kIccCppDialect, state);
    if (!Find(compiler, "IccCppDialect")) state = "not written";
    if (!meaning) meaning = &kIccCppDialect[2];  // no dialect, or an unknown one: C++
  } else {
    meaning = Lookup(kIccLang, lang);
  }
  if (!meaning) {
    *language = "";
    notes->push_back({option, state + " (a language the import does not know)", "C"});
    return true;
  }
  *language = meaning->value;
  if (!meaning->exact)
    notes->push_back({option, state + " (" + meaning->meaning + ")", *language == "" ? "C" : *language});
  return true;
}

std::string NewerCoreName(const OptionTable& general, const OptionVersions& versions,
                          std::vector<Approximation>* notes) {
  const char* option = Find(general, "CoreVariant") ? "CoreVariant" : Find(general, "Variant") ? "Variant" : nullptr;
  if (!option) return std::string();
  auto version = versions.find(option);
  if (version == versions.end() || std::atoi(version->second.c_str()) < kFirstCoreTableVersion) return std::string();
  std::string state = First(general, option);
  for (const CoreState& c : kCores) {
    if (state != c.state) continue;
    if (c.nearest)
      notes->push_back(
          {option, state + " (" + c.core + ")",
           std::string("nothing (the core is the device's; the nearest core the tools know: ") + c.nearest + ")"});
    return c.core;
  }
  notes->push_back({option, state + " (a core the import does not know)", "nothing (the core is the device's)"});
  return "core number " + state;
}

std::string DeviceName(const OptionTable& general) {
  std::string chip = First(general, "OGChipSelectEditMenu");
  size_t tab = chip.find('\t');
  return tab == std::string::npos ? chip : chip.substr(0, tab);
}
