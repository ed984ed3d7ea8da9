#include "ui/pages/ListLogic.h"

const char* const kLinkerLogValue = "initialization,modules,sections,veneers";
const char* const kCompilerListOn = "-lcN";

namespace {

const char* const kOutList = "OutList";

}  // namespace

const char* ListValue(bool mnemonics, bool diagnostics) {
  if (mnemonics) return diagnostics ? "-lC" : "-lCN";
  return diagnostics ? "-lc" : "-lcN";
}

const char* ListAsmValue(bool source, bool callFrame) {
  if (source) return callFrame ? "-lA" : "-lB";
  return callFrame ? "-la" : "";
}

std::string ListDirectoryShown(const std::string& outList) {
  return outList.find(':') != std::string::npos ? outList : ".\\" + outList;
}

std::string ListDirectoryStored(const std::string& shown) {
  if (shown.find(':') == std::string::npos && shown.compare(0, 2, ".\\") == 0) return shown.substr(2);
  return shown;
}

ListLogic::ListLogic(CXmlElement* output, CParamRecord& cParam, AsmParamRecord& asmParam, LinkerRecord& linker)
    : output_(output), cParam_(cParam), asmParam_(asmParam), linker_(linker) {
  if (!output_) {
    scratch_.reset(new CXmlElement(kSecOutput));
    output_ = scratch_.get();
  }
}

const ListView& ListLogic::Open() {
  const char* outList = output_->Attribute(kOutList);
  view_.directory = ListDirectoryShown(outList ? outList : "");
  bool* box = view_.box;
  box[kListCompiler] = !(cParam_.List.empty() && cParam_.ListAsm.empty());
  const std::string& list = cParam_.List;
  box[kListMnemonics] = list == "-lC" || list == "-lCN";
  box[kListDiagnostics] = list == "-lC" || list == "-lc";
  const std::string& listAsm = cParam_.ListAsm;
  box[kListSource] = listAsm == "-lA" || listAsm == "-lB";
  box[kListCallFrame] = listAsm == "-lA" || listAsm == "-la";
  view_.detailsEnabled = box[kListCompiler];
  box[kListAsm] = asmParam_.OutputList == "1";
  box[kListMap] = linker_.Map == "1";
  box[kListLog] = !linker_.Log.empty();
  opened_ = true;
  return view_;
}

void ListLogic::BoxClicked(int box, bool checked) {
  if (box < 0 || box >= kListBoxCount) return;
  bool* b = view_.box;
  b[box] = checked;
  switch (box) {
    case kListAsm:
      asmParam_.OutputList = checked ? "1" : "0";
      break;
    case kListCompiler:
      view_.detailsEnabled = checked;
      if (checked) {
        cParam_.List = kCompilerListOn;
        // The four boxes show what the records now hold.
        b[kListMnemonics] = b[kListDiagnostics] = b[kListSource] = b[kListCallFrame] = false;
      } else {
        cParam_.List.clear();
        cParam_.ListAsm.clear();
      }
      break;
    case kListMnemonics:
    case kListDiagnostics:
      cParam_.List = ListValue(b[kListMnemonics], b[kListDiagnostics]);
      break;
    case kListSource:
    case kListCallFrame:
      cParam_.ListAsm = ListAsmValue(b[kListSource], b[kListCallFrame]);
      break;
    case kListMap:
      linker_.Map = checked ? "1" : "0";
      break;
    case kListLog:
      linker_.Log = checked ? kLinkerLogValue : "";
      break;
    default:
      break;
  }
}

void ListLogic::DirectoryChosen(const std::string& directory) { view_.directory = directory; }

void ListLogic::Store() {
  if (!opened_) return;
  output_->SetAttribute(kOutList, ListDirectoryStored(view_.directory).c_str());
}
