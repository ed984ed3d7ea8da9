#include "ui/pages/LinkerLogic.h"

#include <cstring>

#include "cmdline/LinkerArguments.h"
#include "project/Language.h"
#include "project/XmlElement.h"
#include "settings/SectionFields.h"
#include "toolchain/Captions.h"
#include "toolchain/PathMacros.h"
#include "toolchain/Paths.h"
#include "win32/AnsiChars.h"
#include "ui/pages/ShownValue.h"

const char* const kLinkDefaultEntry = "__iar_program_start";
const char* const kLinkConfigFilter = "Configure Files(*.icf)|*.icf||";
const char* const kLinkNoConfigFile =
    Localized("icf 文件不存在，请重新选择", "The icf file does not exist; please choose it again");

namespace {

const unsigned kEntrySymbolCaption = 115, kEntryByApplicationCaption = 116;

// A box shows checked while its attribute holds any option (the auto-library box: none), so a
// hand-written value is shown and kept until the box is clicked.
const LinkerBoxInfo kBoxes[kLinkBoxCount] = {
    {109, &LinkerRecord::AutoLibrary, true, "", "--no_library_search"},
    {110, &LinkerRecord::WarAsErr, false, "--warnings_are_errors", ""},
    {111, &LinkerRecord::EnableRemark, false, "--remarks", ""},
    {0, &LinkerRecord::Semihosting, false, "--semihosting", ""},
};

bool ValidBox(int box) { return box >= 0 && box < kLinkBoxCount; }

std::string LinkerRecord::*TextMember(LinkerText field) {
  switch (field) {
    case kLinkKeep: return &LinkerRecord::KeepSymbol;
    case kLinkConfigDefine: return &LinkerRecord::ConfigDefine;
    case kLinkDefine: return &LinkerRecord::Define;
    case kLinkExtraLibrary: return &LinkerRecord::ExtraLibrary;
    case kLinkUseCmd: return &LinkerRecord::UseCmd;
    case kLinkEntry: return &LinkerRecord::Entry;
  }
  return nullptr;
}

// The image file as the user means it: an existing file by its full path, then the stored form.
std::string ImageFileText(const std::string& text) {
  if (text.empty()) return text;
  std::string resolved = ResolveExistingPath(text);
  return CollapsePathMacros(!resolved.empty() && FileExists(resolved) ? resolved : text);
}

// A stored path in the form the field shows: the macro form. A path longer than a field shows is
// no path of a file and is shown as it stands, which costs nothing for its length.
std::string ShownPathForm(const std::string& path) {
  return path.size() > kShownValueLimit ? path : CollapsePathMacros(path);
}

}  // namespace

const LinkerBoxInfo& LinkerBoxTable(int box) { return kBoxes[ValidBox(box) ? box : 0]; }

std::vector<std::string> LinkerLogic::EntryItems() {
  return {str(kEntrySymbolCaption), str(kEntryByApplicationCaption)};
}

LinkerView LinkerLogic::Show() const {
  LinkerView v;
  v.config = ShownPathForm(record_.Config);
  v.entryEnabled = !record_.Entry.empty();
  v.entryItem = v.entryEnabled ? kLinkEntrySymbolItem : kLinkEntryByApplicationItem;
  v.entry = record_.Entry;
  v.keep = record_.KeepSymbol;
  v.configDefine = record_.ConfigDefine;
  v.define = record_.Define;
  v.extraLibrary = record_.ExtraLibrary;
  v.useCmd = record_.UseCmd;
  for (int i = 0; i < kLinkBoxCount; ++i) {
    const LinkerBoxInfo& b = kBoxes[i];
    v.box[i] = (record_.*b.member).empty() == b.checkedWhenEmpty;
  }
  v.image = ParseImageInput(record_.Image);
  v.image.file = ShownPathForm(v.image.file);
  return v;
}

void LinkerLogic::SetText(LinkerText field, const std::string& text) {
  std::string LinkerRecord::*member = TextMember(field);
  if (member) record_.*member = text;
}

void LinkerLogic::BoxClicked(int box, bool checked) {
  if (!ValidBox(box)) return;
  const LinkerBoxInfo& b = kBoxes[box];
  record_.*b.member = checked ? b.checkedValue : b.clearValue;
}

std::string LinkerLogic::EntryChosen(int item) {
  if (item == kLinkEntrySymbolItem) record_.Entry = kLinkDefaultEntry;
  else if (item == kLinkEntryByApplicationItem) record_.Entry.clear();
  return record_.Entry;
}

std::string LinkerLogic::ConfigEdited(const std::string& text) {
  record_.Config = CollapsePathMacros(text);
  return record_.Config;
}

std::string LinkerLogic::ConfigBrowseStart() const { return ResolveExistingPath(record_.Config); }

std::string LinkerLogic::ConfigFileToEdit(const std::string& editText) {
  std::string path = ResolveExistingPath(editText);
  return !path.empty() && FileExists(path) ? path : std::string();
}

std::string LinkerLogic::ImageEdited(const ImageInput& fields) {
  ImageInput image = fields;
  image.file = ImageFileText(fields.file);
  record_.Image = image.file.empty() ? std::string() : FormatImageInput(image);
  return image.file;
}

std::string LinkerLogic::ImageBrowseStart(const std::string& fileText) {
  if (fileText.empty()) return fileText;
  std::string expanded = ExpandPathMacros(fileText);
  std::string full = FullPath(expanded);
  return full.empty() ? expanded : full;
}

std::string LinkerLogic::Preview() const {
  CXmlElement section(kSecLinker);
  SetPreviewAttributes(&section, record_, LinkerFields(), kLinkPreviewShown);
  std::string args;
  BuildLinkerArguments(args, &section, std::string());
  return args;
}

void LinkerLogic::Default() { record_ = DefaultLinker(); }

namespace {

// The macros whose folder ends in "\" (the project directory, the toolkit root).
const char* const kFolderMacros[] = {"$PROJ_DIR$", "$EW_DIR$"};

// The length of the folder macro that path starts with, 0 for none.
size_t FolderMacroLength(const std::string& path) {
  for (const char* macro : kFolderMacros) {
    size_t n = strlen(macro);
    if (path.compare(0, n, macro) == 0) return n;
  }
  return 0;
}

}  // namespace

std::string ShownMacroPath(const std::string& stored) {
  size_t n = FolderMacroLength(stored);
  if (n == 0 || n == stored.size() || stored[n] == '\\' || stored[n] == '/') return stored;
  return stored.substr(0, n) + "\\" + stored.substr(n);
}

std::string TypedMacroPath(const std::string& shown) {
  size_t n = FolderMacroLength(shown);
  if (n == 0 || n == shown.size() || shown[n] != '\\') return shown;
  return shown.substr(0, n) + shown.substr(n + 1);
}

std::string ShownPreview(const std::string& preview) {
  if (preview.size() <= kLinkPreviewShown) return preview;
  return preview.substr(0, AnsiPrefixLength(preview.c_str(), kLinkPreviewShown)) + " ...";
}

size_t CaretAfterRewrite(size_t caret, size_t oldLength, size_t newLength) {
  size_t fromEnd = caret < oldLength ? oldLength - caret : 0;
  return fromEnd < newLength ? newLength - fromEnd : 0;
}
