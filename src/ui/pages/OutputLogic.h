// The output page without its window: IAR_Output OutName read into a directory and a name and
// renewed from them, the radio captions, the extra output file, and what each control change
// stores in the IAR_Output copy and the IAR_Linker record.
#pragma once
#include <memory>
#include <string>

#include "project/XmlElement.h"
#include "settings/Sections.h"

// The extra output formats, in the combo box's order (OutType 0, 1, 2).
constexpr int kOutTypeCount = 3;
extern const char* const kOutTypeNames[kOutTypeCount];       // "motorola", "intel-standard", "binary"
extern const char* const kOutTypeExtensions[kOutTypeCount];  // ".srec", ".hex", ".bin"

// "附带调试信息" clear: the linker strips the debug information.
extern const char* const kLinkerStrip;  // "--strip"

struct OutNameParts {
  std::string directory;  // e.g. .\Debug
  std::string name;       // e.g. motor
};

// 0,.\Debug\motor gives .\Debug and motor. The name is the text after the last "\" ("unkown"
// without one); the directory lies between the flag and comma in front and that "\" ("" without
// one). A text without a "," before its last "\" has no flag to drop.
OutNameParts SplitOutName(const std::string& outName);

// "1," + directory + "\" + name, or outName itself when the text after its first "," is already
// that path.
std::string RenewedOutName(const std::string& outName, const std::string& directory, const std::string& name);

// templ with its first "%s" replaced by value, every later "%s" by "*"; no other "%" is special. As
// a control caption, so "&" in value is doubled to show as itself.
std::string FillCaption(const std::string& templ, const std::string& value);

// A folder the chooser returned as the page keeps it: its project-relative form (ProjectRelativeForm)
// without a trailing "\".
std::string ChosenFolderForm(const std::string& chosen, const std::string& projectPath);

// Where the folder chooser starts for a directory: joined to the project folder when it holds no ":".
std::string FolderChooserStart(const std::string& directory, const std::string& projectDirectory);

// The folder holding folder (a trailing "\" of folder aside), with its own "\": C:\P\Debug\ and
// C:\P\Debug give C:\P\. "" when there is no "\" in front.
std::string FolderAbove(const std::string& folder);

struct OutputView {
  std::string directory, name, extraFile;
  std::string exeCaption, libCaption;
  bool executable = true, debugInfo = true, extra = false;
  int type = 0;
  bool extraEnabled = true;  // "产生额外输出"
  bool typeEnabled = false;  // the combo box and the extra output file
};

class OutputLogic {
 public:
  // output: the sheet's IAR_Output copy (null when the section is missing: the page then edits a
  // scratch element nobody writes back). exeTemplate, libTemplate: the radio captions' message
  // texts, "%s" standing for the name.
  OutputLogic(CXmlElement* output, LinkerRecord& linker, std::string exeTemplate, std::string libTemplate);

  // Reads the copy and the record; sets OutExe on the copy to the mode it shows.
  const OutputView& Open();
  const OutputView& View() const { return view_; }

  void NameEdited(const std::string& name);
  void DirectoryChosen(const std::string& directory);
  void DebugInfoClicked(bool checked);
  // typeSelected: the combo box's selection (-1 when none) taken as OutType when checked.
  void ExtraClicked(bool checked, int typeSelected);
  void TypeSelected(int index);
  void ModeSelected(bool executable);

  const CXmlElement& Output() const { return *output_; }

 private:
  void SetMode(bool executable);
  void Follow();  // extra file and captions after the name or type changed
  void Renew();

  std::unique_ptr<CXmlElement> scratch_;
  CXmlElement* output_;
  LinkerRecord& linker_;
  std::string exeTemplate_, libTemplate_;
  OutputView view_;
};
