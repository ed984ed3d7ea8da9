// The list page without its window: the list directory (IAR_Output OutList, shown with ".\" in
// front when relative), the compiler listing boxes behind IAR_CParam List and ListAsm, and the
// assembler, linker map and log boxes.
#pragma once
#include <memory>
#include <string>

#include "project/XmlElement.h"
#include "settings/Sections.h"

// The boxes in the page's order.
enum ListBox {
  kListAsm,          // "汇编列表(&A):%s": IAR_AsmParam OutputList
  kListCompiler,     // "C\Cpp 编译列表:%s": the compiler lists at all
  kListMnemonics,    // "汇编助记"
  kListDiagnostics,  // "诊断"
  kListSource,       // "包含源文件"
  kListCallFrame,    // "包含调用信息"
  kListMap,          // "连接列表(&i):%s": IAR_Linker Map
  kListLog,          // "生成日志": IAR_Linker Log
  kListBoxCount
};

extern const char* const kLinkerLogValue;  // "initialization,modules,sections,veneers"
extern const char* const kCompilerListOn;  // "-lcN", when the compiler box is ticked

// List by "汇编助记" and "诊断": -lC, -lCN, -lc, -lcN. ListAsm by "包含源文件" and
// "包含调用信息": -lA, -lB, -la, "".
const char* ListValue(bool mnemonics, bool diagnostics);
const char* ListAsmValue(bool source, bool callFrame);

// OutList as the page shows it (".\" in front unless it holds a ":") and back.
std::string ListDirectoryShown(const std::string& outList);
std::string ListDirectoryStored(const std::string& shown);

struct ListView {
  bool box[kListBoxCount] = {};
  bool detailsEnabled = false;  // the four compiler boxes
  std::string directory;
};

class ListLogic {
 public:
  // output: the sheet's IAR_Output copy, or null (a scratch element then takes OutList).
  ListLogic(CXmlElement* output, CParamRecord& cParam, AsmParamRecord& asmParam, LinkerRecord& linker);

  const ListView& Open();  // reads the records; the page counts as opened from now on
  const ListView& View() const { return view_; }
  bool Opened() const { return opened_; }

  // A box ticked or cleared: the record it stands for.
  void BoxClicked(int box, bool checked);
  void DirectoryChosen(const std::string& directory);
  // OutList := the list directory in its stored form; nothing when the page was never opened.
  void Store();

 private:
  std::unique_ptr<CXmlElement> scratch_;
  CXmlElement* output_;
  CParamRecord& cParam_;
  AsmParamRecord& asmParam_;
  LinkerRecord& linker_;
  ListView view_;
  bool opened_ = false;
};
