// The linker page without its window: what an IAR_Linker record shows, what a control change
// stores, the macro form of the configuration and image files, the raw image option composed from
// its four fields, and the preview composed by the linker's own command-line builder.
#pragma once
#include <string>
#include <vector>

#include "cmdline/ImageInput.h"
#include "settings/Sections.h"

// The four check boxes in the order the page lays them out.
enum LinkerBox { kLinkAutoLibrary, kLinkWarAsErr, kLinkEnableRemark, kLinkSemihosting, kLinkBoxCount };

struct LinkerBoxInfo {
  unsigned caption;          // caption table id; 0: the box keeps its template text
  std::string LinkerRecord::*member;
  bool checkedWhenEmpty;     // the auto-library box is checked while its option is absent
  const char* checkedValue;
  const char* clearValue;
};

const LinkerBoxInfo& LinkerBoxTable(int box);

// The edits whose text is the attribute as it stands.
enum LinkerText { kLinkKeep, kLinkConfigDefine, kLinkDefine, kLinkExtraLibrary, kLinkUseCmd, kLinkEntry };

// The entry combo box: "entry symbol" (the edit holds Entry) or "defined by the application".
constexpr int kLinkEntrySymbolItem = 0;
constexpr int kLinkEntryByApplicationItem = 1;
extern const char* const kLinkDefaultEntry;  // "__iar_program_start"

// The configuration file dialog's filter; the image file dialog takes any file.
extern const char* const kLinkConfigFilter;  // "Configure Files(*.icf)|*.icf||"
// Shown when "编辑…" finds no configuration file (Chinese only).
extern const char* const kLinkNoConfigFile;  // "icf 文件不存在，请重新选择", English in the English build

struct LinkerView {
  std::string config;      // Config in the macro form
  int entryItem;           // kLinkEntrySymbolItem or kLinkEntryByApplicationItem
  bool entryEnabled;       // the entry edit
  std::string entry, keep, configDefine, define, extraLibrary, useCmd;
  bool box[kLinkBoxCount];
  ImageInput image;        // the file in the macro form
};

class LinkerLogic {
 public:
  explicit LinkerLogic(LinkerRecord& record) : record_(record) {}

  const LinkerRecord& Record() const { return record_; }

  static std::vector<std::string> EntryItems();

  // What the controls show; showing changes no attribute.
  LinkerView Show() const;

  void SetText(LinkerText field, const std::string& text);
  void BoxClicked(int box, bool checked);
  // The combo box's item chosen; returns the entry edit's new text.
  std::string EntryChosen(int item);

  // The configuration file edit's text: Config := its macro form, which is returned for the edit.
  std::string ConfigEdited(const std::string& text);
  // The file the configuration file dialog starts at: Config expanded, "" when nothing is there.
  std::string ConfigBrowseStart() const;
  // "编辑…": the full path of the existing file the edit's text names, or "" when there is none.
  static std::string ConfigFileToEdit(const std::string& editText);

  // The image fields as the edits hold them: the file expanded when it names an existing file,
  // then in the macro form (returned for the edit); Image := the option of the four parts, or ""
  // when the file is empty.
  std::string ImageEdited(const ImageInput& fields);
  // The image file text as a full path for the file dialog to start at ("" for an empty text).
  static std::string ImageBrowseStart(const std::string& fileText);

  // BuildLinkerArguments over a temporary section holding the record, with an empty list directory.
  std::string Preview() const;

  // The record := the default IAR_Linker record.
  void Default();

 private:
  LinkerRecord& record_;
};

// The preview as the page's wrapped edit shows it. Wrapping takes time that grows faster than the
// text, so a preview longer than kLinkPreviewShown bytes shows its start (never half a double-byte
// character) followed by " ...".
constexpr size_t kLinkPreviewShown = 2048;
std::string ShownPreview(const std::string& preview);

// A stored path as its field shows it, and a field's text back in the stored form. "$PROJ_DIR$"
// and "$EW_DIR$" stand for folders that end in "\", so the stored form has no separator after them
// ("$PROJ_DIR$config\x.icf"); the field shows one ("$PROJ_DIR$\config\x.icf"), which reading the
// field takes away again. Other texts pass unchanged.
std::string ShownMacroPath(const std::string& stored);
std::string TypedMacroPath(const std::string& shown);

// The caret for a text rewritten under the user's hands: as far from the end as it was, so that
// typing at the end goes on at the end. Clamped to the new text.
size_t CaretAfterRewrite(size_t caret, size_t oldLength, size_t newLength);
