#include "ui/pages/GeneralLogic.h"

#include "cmdline/Arguments.h"
#include "toolchain/Toolchain.h"
#include "ui/pages/ShownValue.h"

namespace {

const LibraryChoiceInfo kChoiceTable[kLibraryChoices] = {
    {"None", "", "Do not link with a runtime library."},
    {"Normal", "ARM\\INC\\DLib_Config_Normal.h",
     "Use the normal configuration of the C/C++ runtime library. No locale interface, C locale, no file "
     "descriptor support, no multibytes in printf and scanf, and no hex floats in strtod."},
    {"Full", "ARM\\INC\\DLib_Config_Full.h",
     "Use the full configuration of the C/C++ runtime library. Full locale interface, C locale, file "
     "descriptor support, multibytes in printf and scanf, and hex floats in strtod."},
    {"Custom", "", "Use a customized C/C++ runtime library."},
};

bool ValidChoice(int choice) { return choice >= 0 && choice < kLibraryChoices; }

// A stored relative header lies below the toolkit root.
std::string BelowToolkit(const std::string& path) {
  return path.find(':') == std::string::npos ? Toolchain().toolkitRoot + path : path;
}

}  // namespace

const char* const kFpuTexts[kFpuItems] = {"None", "VFPv1", "VFPv2", "VFP9-S"};

const LibraryChoiceInfo& LibraryChoiceTable(int choice) {
  return kChoiceTable[ValidChoice(choice) ? choice : kLibraryNone];
}

int LibraryChoiceOf(const std::string& library) {
  if (library.empty()) return kLibraryNone;
  if (library == kChoiceTable[kLibraryNormal].library) return kLibraryNormal;
  if (library == kChoiceTable[kLibraryFull].library) return kLibraryFull;
  return kLibraryCustom;
}

int FpuItemOf(const std::string& fpu) {
  for (int i = 0; i < kFpuItems - 1; ++i)
    if (fpu == kFpuTexts[i]) return i;
  return kFpuItems - 1;
}

GeneralLogic::GeneralLogic(GeneralRecord& record, std::string core)
    : record_(record), core_(std::move(core)), library_(LibraryChoiceOf(record.Library)) {}

GeneralView GeneralLogic::Show() const {
  GeneralView v;
  v.core = core_;
  v.little = record_.EndianMode == "little";
  v.fpu = FpuItemOf(record_.Fpu);
  v.library = library_;
  v.description = LibraryChoiceTable(library_).description;
  v.path = record_.Library;
  v.browseEnabled = library_ == kLibraryCustom;
  return v;
}

void GeneralLogic::EndianChosen(bool little) { record_.EndianMode = little ? "little" : "big"; }

void GeneralLogic::FpuChosen(int item) {
  if (item >= 0 && item < kFpuItems) record_.Fpu = kFpuTexts[item];
}

void GeneralLogic::LibraryChosen(int choice) {
  if (!ValidChoice(choice)) return;
  library_ = choice;
  record_.Library = kChoiceTable[choice].library;
}

void GeneralLogic::HeaderChosen(const std::string& fullPath) {
  if (library_ == kLibraryCustom) record_.Library = fullPath;
}

std::string GeneralLogic::BrowseStart() const { return BelowToolkit(record_.Library); }

std::string GeneralLogic::Preview() const {
  std::string args;
  AddQuotedArg(args, "--endian");
  AddQuotedArg(args, PreviewPart(record_.EndianMode));
  AddOptionPair(args, PreviewPart(record_.Fpu), "--fpu");
  AddOptionPair(args, core_, "--cpu");
  if (!record_.Library.empty()) {
    AddQuotedArg(args, "--dlib_config");
    AddQuotedArg(args, BelowToolkit(PreviewPart(record_.Library)));
  }
  return args;
}
