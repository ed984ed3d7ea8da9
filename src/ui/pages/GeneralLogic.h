// The general page without its window: what an IAR_GENERAL record shows, what a control change
// stores, where the header browse starts, and the preview of the general options. The core comes
// from the device and is shown, never stored.
#pragma once
#include <string>

#include "settings/Sections.h"

// The FPU combo box's items; a Fpu text that is none of the first three shows the last.
constexpr int kFpuItems = 4;
extern const char* const kFpuTexts[kFpuItems];  // "None", "VFPv1", "VFPv2", "VFP9-S"

// The library combo box's items.
enum LibraryChoice { kLibraryNone, kLibraryNormal, kLibraryFull, kLibraryCustom, kLibraryChoices };

struct LibraryChoiceInfo {
  const char* text;         // the combo box's item
  const char* library;      // what choosing it stores in Library ("" for None and Custom)
  const char* description;  // shown below the combo box
};

const LibraryChoiceInfo& LibraryChoiceTable(int choice);

// "" is None, the two fixed headers (exact, case-sensitive) are Normal and Full, anything else is
// Custom.
int LibraryChoiceOf(const std::string& library);
// "None", "VFPv1", "VFPv2" exactly, else VFP9-S.
int FpuItemOf(const std::string& fpu);

// The header browse's filter, in the "|" form.
constexpr const char* kHeaderFilter = "Head Files(*.h)|*.h|All Files (*.*)|*.*||";

struct GeneralView {
  std::string core;
  bool little;          // the "little" radio button, else the "big" one
  int fpu;              // item of kFpuTexts
  int library;          // LibraryChoice
  std::string description, path;
  bool browseEnabled;   // the "..." button: Custom only
};

class GeneralLogic {
 public:
  // record: the sheet's working IAR_GENERAL record; core: the device's core ("" for none).
  GeneralLogic(GeneralRecord& record, std::string core);

  const GeneralRecord& Record() const { return record_; }

  // What the controls show: the record, with the library choice the user made on this page (a
  // Custom choice without a header stays Custom while the page is open).
  GeneralView Show() const;

  // A newly chosen device's core.
  void SetCore(const std::string& core) { core_ = core; }
  void EndianChosen(bool little);
  // An item of kFpuTexts; anything else changes nothing.
  void FpuChosen(int item);
  // A LibraryChoice: Library := the choice's fixed header, or "" for None and Custom.
  void LibraryChosen(int choice);
  // Custom only: the header chosen in the file dialog, stored as it is.
  void HeaderChosen(const std::string& fullPath);

  // Where the header browse starts: Library, joined to the toolkit root when it holds no ":".
  std::string BrowseStart() const;

  // "--endian" and EndianMode, the FPU and core pairs, and the library configuration header
  // (joined to the toolkit root when it holds no ":") when Library is not empty.
  std::string Preview() const;

 private:
  GeneralRecord& record_;
  std::string core_;
  int library_;  // the combo box's choice
};
