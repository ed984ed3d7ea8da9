#include "ui/sheet/SheetPages.h"

#include "cmdline/Device.h"
#include "project/Host.h"
#include "ui/pages/AsmPage.h"
#include "ui/pages/CCppPage.h"
#include "ui/pages/DevicePage.h"
#include "ui/pages/DebugPage.h"
#include "ui/pages/FileCfgPage.h"
#include "ui/pages/GeneralPage.h"
#include "ui/pages/LinkerPage.h"
#include "ui/pages/ListPage.h"
#include "ui/pages/OutputPage.h"
#include "ui/pages/UserPage.h"
#include "ui/sheet/SettingsSheet.h"

namespace {

using PageFactory = std::unique_ptr<CPropertyPage> (*)(COstrevinDlg& sheet, PageKind kind, const std::string& caption);

std::unique_ptr<CPropertyPage> FilePage(COstrevinDlg& sheet, PageKind, const std::string&) {
  SheetSession& s = sheet.session();
  CFileCfgPage* page = new CFileCfgPage(sheet, s.element(), s.mode() == kModeGroup);
  sheet.SetFilePage(page);
  return std::unique_ptr<CPropertyPage>(page);
}

// The device page comes first; it reaches the general page through the session once that is built.
std::unique_ptr<CPropertyPage> DevicePage(COstrevinDlg& sheet, PageKind, const std::string&) {
  SheetSession& s = sheet.session();
  return std::unique_ptr<CPropertyPage>(new CDevicePage(sheet, s.deviceChanged, s.generalPage));
}

std::unique_ptr<CPropertyPage> GeneralPage(COstrevinDlg& sheet, PageKind, const std::string&) {
  SheetSession& s = sheet.session();
  CGeneralPage* page = new CGeneralPage(sheet, s.general, DeviceCpuType(Context().device));
  s.generalPage = page;
  return std::unique_ptr<CPropertyPage>(page);
}

// At configuration level the pages edit the configuration's records; at group or file level the
// element's own, with the chain of the levels above.
std::unique_ptr<CPropertyPage> CCppPage(COstrevinDlg& sheet, PageKind, const std::string&) {
  SheetSession& s = sheet.session();
  return std::unique_ptr<CPropertyPage>(new CCCppPage(sheet, s.cParam, s.mode() != kModeConfiguration, s.cChain));
}

std::unique_ptr<CPropertyPage> AsmPage(COstrevinDlg& sheet, PageKind, const std::string&) {
  SheetSession& s = sheet.session();
  return std::unique_ptr<CPropertyPage>(new CAsmPage(sheet, s.asmParam, s.mode() != kModeConfiguration, s.asmChain));
}

std::unique_ptr<CPropertyPage> LinkerPage(COstrevinDlg& sheet, PageKind, const std::string&) {
  return std::unique_ptr<CPropertyPage>(new CLinkerPage(sheet, sheet.session().linker));
}

std::unique_ptr<CPropertyPage> DebugPage(COstrevinDlg& sheet, PageKind, const std::string&) {
  SheetSession& s = sheet.session();
  return std::unique_ptr<CPropertyPage>(new CDebugPage(sheet, s.debugCopy.get(), s.general));
}

// The output, list and user pages edit the configuration's IAR_Output and IAR_User copies.
std::unique_ptr<CPropertyPage> OutputPage(COstrevinDlg& sheet, PageKind, const std::string& caption) {
  SheetSession& s = sheet.session();
  return std::unique_ptr<CPropertyPage>(new COutputPage(caption, s.outputCopy.get(), s.linker));
}

std::unique_ptr<CPropertyPage> ListPage(COstrevinDlg& sheet, PageKind, const std::string& caption) {
  SheetSession& s = sheet.session();
  return std::unique_ptr<CPropertyPage>(new CListPage(caption, s.outputCopy.get(), s.cParam, s.asmParam, s.linker));
}

std::unique_ptr<CPropertyPage> UserPage(COstrevinDlg& sheet, PageKind, const std::string& caption) {
  return std::unique_ptr<CPropertyPage>(new CUserPage(caption, sheet.session().userCopy.get()));
}

// One entry per PageKind, in its order.
const PageFactory kFactories[] = {
    DevicePage,   // kPageDevice
    GeneralPage,  // kPageGeneral
    OutputPage,   // kPageOutput
    ListPage,     // kPageList
    UserPage,     // kPageUser
    CCppPage,     // kPageCCpp
    AsmPage,      // kPageAsm
    LinkerPage,   // kPageLinker
    DebugPage,    // kPageDebug
    FilePage,     // kPageFile
};
static_assert(sizeof kFactories / sizeof kFactories[0] == kPageFile + 1, "one factory per page kind");

}  // namespace

std::unique_ptr<CPropertyPage> MakePage(COstrevinDlg& sheet, PageKind kind, const std::string& caption) {
  return kFactories[kind](sheet, kind, caption);
}
