// The binary interface of the host's preferences library (Halvern.dll): its export GetOPTI takes no
// arguments and returns the OptionStore table of plain cdecl function pointers (no object is passed).
// Shared by the plug-in's client and the library itself; plain C++ without <windows.h>.
#pragma once
#include <cstdint>

#define OPTION_CDECL __attribute__((cdecl))

// A value handed out by GetValue: its text, a word the caller does not read, and the release
// function that the caller calls with the record itself once it has copied the text.
struct OptionValue {
  const char* text;                             // zero-terminated bytes
  uint32_t reserved;                            // the text's length, for the library's own use
  void(OPTION_CDECL* Release)(OptionValue* self);
};
static_assert(sizeof(OptionValue) == 12, "three words");

typedef void* OptionSection;  // opaque; valid for the life of the library

// Entries counted from zero. The plug-in uses 0, 4, 8 and 10; the others exist for the host.
struct OptionStore {
  // 0: the section named by count names (a path, outermost first), created when missing.
  OptionSection(OPTION_CDECL* OpenSection)(const char* const* names, int count);
  // 1: nothing to release; kept for symmetry with OpenSection.
  void(OPTION_CDECL* CloseSection)(OptionSection section);
  // 2: removes a value; 1 when it existed.
  int(OPTION_CDECL* DeleteValue)(OptionSection section, const char* name);
  // 3: the number of values in the section.
  int(OPTION_CDECL* ValueCount)(OptionSection section);
  // 4: the value, or null when it does not exist.
  OptionValue*(OPTION_CDECL* GetValue)(OptionSection section, const char* name);
  // 5: the name of the index-th value (in name order), or null past the end; valid until the next
  // change of the section.
  const char*(OPTION_CDECL* ValueName)(OptionSection section, int index);
  // 6: 1 when the value exists.
  int(OPTION_CDECL* HasValue)(OptionSection section, const char* name);
  // 7: drops unsaved changes and reads the store again; 1 when it could be read (or does not exist).
  int(OPTION_CDECL* Reload)(void);
  // 8: writes every change to disk; 1 on success.
  int(OPTION_CDECL* SaveAll)(void);
  // 9: 1 when there are unsaved changes.
  int(OPTION_CDECL* IsModified)(void);
  // 10: sets (creating) a value; the text is copied.
  void(OPTION_CDECL* SetValue)(OptionSection section, const char* name, const char* text);
};
static_assert(sizeof(OptionStore) == 11 * sizeof(void*), "entry order is the interface");

typedef OptionStore*(OPTION_CDECL* GetOptiFunction)(void);
