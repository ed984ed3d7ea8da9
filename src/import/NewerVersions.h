// What EWARM 6 to 9 write differently from 5.x, as tables that say which versions wrote them:
// options whose value became fixed, options renumbered or renamed, and the cores and floating-point
// units they name. Values that the 5.11 tools cannot express become the nearest value the settings
// hold, with a note that says so.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

// Option name -> the <version> text of the option (absent when the option had none).
typedef std::unordered_map<std::string, std::string> OptionVersions;
typedef std::unordered_map<std::string, std::vector<std::string>> OptionTable;

// A value imported in place of one the 5.11 tools cannot express: the option it was read from,
// its state with what that state means, and what the settings hold instead.
struct Approximation {
  std::string option;
  std::string state;
  std::string used;
};

// The major version of the product that last saved a configuration, from its General block
// ("OGLastSavedByProductVersion", else "OGProductVersion": "8.50.1.24770" gives 8); 0 when the
// block names none or the text does not start with a number.
int SavedByMajor(const OptionTable& general);

// Adds to table, for each option of block that EWARM 6 and later no longer write because its value
// became fixed, and that the table lacks under every name, the state standing for that value in the
// numbering of 5.x.
void AddFixedOptions(const char* block, OptionTable& table);

// IAR_GENERAL Fpu from the floating-point unit as EWARM 6 to 9 write it: FPU with a <version> of
// 1 or more (EWARM 6 and 7), else FPU2 with NrRegs (EWARM 7 to 9). False when the block has
// neither (an FPU of version 0 or without version is the 5.x option: the caller maps it). A unit
// the 5.11 tools do not know adds a note.
bool ReadNewerFpu(const OptionTable& general, const OptionVersions& versions, std::string* fpu,
                  std::vector<Approximation>* notes);

// IAR_CParam Language from IccLang and IccCppDialect, as EWARM 6 to 9 write them. False when the
// block has no IccLang. A language the 5.11 tools do not have adds a note.
bool ReadIccLanguage(const OptionTable& compiler, std::string* language, std::vector<Approximation>* notes);

// The core a configuration saved by EWARM 6 to 9 names: CoreVariant (EWARM 8 and 9), else Variant
// (EWARM 6 and 7), of <version> 20 or later, by its state: "Cortex-M4", or "core number N" for a
// state the table lacks; "" when the block has neither, or one of an earlier numbering. When the
// 5.11 tools do not know the core, a note says which core they know that comes nearest (the core
// itself is the device's, not a setting).
std::string NewerCoreName(const OptionTable& general, const OptionVersions& versions,
                          std::vector<Approximation>* notes);

// The device a General block names (the text of OGChipSelectEditMenu before its tab); "" for none.
std::string DeviceName(const OptionTable& general);
