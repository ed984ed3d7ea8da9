#include "ui/pages/OutputLogic.h"

#include "ui/pages/UserLogic.h"
#include "win32/AnsiChars.h"
#include "ui/pages/ShownValue.h"

const char* const kOutTypeNames[kOutTypeCount] = {"motorola", "intel-standard", "binary"};
const char* const kOutTypeExtensions[kOutTypeCount] = {".srec", ".hex", ".bin"};
const char* const kLinkerStrip = "--strip";

namespace {

const char* const kOutName = "OutName";
const char* const kOutExe = "OutExe";
const char* const kOutExtra = "OutExtra";
const char* const kOutType = "OutType";
const char* const kDebug = "Debug";

bool ValidType(int type) { return type >= 0 && type < kOutTypeCount; }

}  // namespace

OutNameParts SplitOutName(const std::string& outName) {
  OutNameParts parts;
  size_t slash = FindLastAnsiOf(outName, "\\");
  if (slash == std::string::npos) {
    parts.name = "unkown";
    return parts;
  }
  parts.name = outName.substr(slash + 1);
  size_t comma = FindAnsiChar(outName, ',');
  size_t start = comma != std::string::npos && comma < slash ? comma + 1 : 0;
  parts.directory = outName.substr(start, slash - start);
  return parts;
}

std::string RenewedOutName(const std::string& outName, const std::string& directory, const std::string& name) {
  const std::string full = directory + "\\" + name;
  size_t comma = FindAnsiChar(outName, ',');
  if (comma != std::string::npos && outName.compare(comma + 1, std::string::npos, full) == 0) return outName;
  return "1," + full;
}

std::string FillCaption(const std::string& templ, const std::string& value) {
  std::string shown;
  for (char c : value) {
    shown += c;
    if (c == '&') shown += '&';
  }
  std::string out;
  bool first = true;
  for (size_t i = 0; i < templ.size(); ++i) {
    if (templ[i] == '%' && i + 1 < templ.size() && templ[i + 1] == 's') {
      out += first ? shown : "*";
      first = false;
      ++i;
    } else {
      out += templ[i];
    }
  }
  return out;
}

std::string ChosenFolderForm(const std::string& chosen, const std::string& projectPath) {
  std::string form = ProjectRelativeForm(chosen, projectPath);
  if (EndsWithAnsiChar(form, '\\')) form.pop_back();
  return form;
}

std::string FolderChooserStart(const std::string& directory, const std::string& projectDirectory) {
  if (directory.find(':') != std::string::npos || projectDirectory.empty()) return directory;
  std::string start = projectDirectory;
  if (!EndsWithAnsiChar(start, '\\')) start += '\\';
  std::string rest = directory;
  if (rest.compare(0, 2, ".\\") == 0) rest.erase(0, 2);
  else if (rest == ".") rest.clear();
  return start + rest;
}

std::string FolderAbove(const std::string& folder) {
  std::string head = folder;
  if (EndsWithAnsiChar(head, '\\')) head.pop_back();
  size_t slash = FindLastAnsiOf(head, "\\");
  return slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
}

OutputLogic::OutputLogic(CXmlElement* output, LinkerRecord& linker, std::string exeTemplate,
                         std::string libTemplate)
    : output_(output), linker_(linker), exeTemplate_(std::move(exeTemplate)), libTemplate_(std::move(libTemplate)) {
  if (!output_) {
    scratch_.reset(new CXmlElement(kSecOutput));
    output_ = scratch_.get();
  }
}

const OutputView& OutputLogic::Open() {
  const char* outName = output_->Attribute(kOutName);
  OutNameParts parts = SplitOutName(outName ? outName : "");
  view_.directory = parts.directory;
  view_.name = parts.name;
  view_.debugInfo = linker_.DebugRelease.empty();
  const char* exe = output_->Attribute(kOutExe);
  const char* extra = output_->Attribute(kOutExtra);
  view_.extra = extra && std::string(extra) == "1";
  view_.type = 0;
  if (view_.extra) {
    int type = 0;
    output_->AttributeInt(kOutType, &type);
    view_.type = ValidType(type) ? type : 0;
  }
  SetMode(!(exe && std::string(exe) == "0"));
  Follow();
  return view_;
}

void OutputLogic::SetMode(bool executable) {
  view_.executable = executable;
  view_.extraEnabled = executable;
  view_.typeEnabled = executable && view_.extra;
  output_->SetAttributeInt(kOutExe, executable ? 1 : 0);
}

void OutputLogic::Follow() {
  view_.extraFile = view_.name + kOutTypeExtensions[ValidType(view_.type) ? view_.type : 0];
  // A caption shows a name's start only, and costs no more than that.
  const std::string shownName = ShownCaptionPart(view_.name);
  view_.exeCaption = FillCaption(exeTemplate_, shownName);
  view_.libCaption = FillCaption(libTemplate_, shownName);
}

void OutputLogic::Renew() {
  const char* outName = output_->Attribute(kOutName);
  output_->SetAttribute(kOutName, RenewedOutName(outName ? outName : "", view_.directory, view_.name).c_str());
}

void OutputLogic::NameEdited(const std::string& name) {
  view_.name = name;
  Follow();
  Renew();
}

void OutputLogic::DirectoryChosen(const std::string& directory) {
  view_.directory = directory;
  Renew();
}

void OutputLogic::DebugInfoClicked(bool checked) {
  view_.debugInfo = checked;
  linker_.DebugRelease = checked ? "" : kLinkerStrip;
  output_->SetAttributeInt(kDebug, checked ? 1 : 0);
}

void OutputLogic::ExtraClicked(bool checked, int typeSelected) {
  view_.extra = checked;
  view_.typeEnabled = view_.executable && checked;
  output_->SetAttributeInt(kOutExtra, checked ? 1 : 0);
  if (checked) TypeSelected(typeSelected);
}

void OutputLogic::TypeSelected(int index) {
  if (!ValidType(index)) index = 0;
  view_.type = index;
  output_->SetAttributeInt(kOutType, index);
  Follow();
}

void OutputLogic::ModeSelected(bool executable) { SetMode(executable); }
