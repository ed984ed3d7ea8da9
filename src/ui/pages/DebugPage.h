// CDebugPage: the debug tab of the configuration sheet. Two radio buttons choose between the
// simulation panel (CDebugSimPanel: run to main, debug information, init script, memory map) and
// the hardware panel (CDebugHwPanel: the same options, download, and the registered driver
// libraries); both panels exist while the page does, one is shown, and each writes its values
// into the sheet's IAR_Debug copy at once. The decisions are DebugLogic's and DebugValues'.
#pragma once
#include <memory>

#include "project/XmlElement.h"
#include "settings/Sections.h"
#include "ui/pages/DebugPanel.h"
#include "ui/pages/SheetApply.h"
#include "ui/window/PropertyPage.h"

class CDebugSimPanel;
class CDebugHwPanel;

class CDebugPage : public CPropertyPage {
 public:
  // debug: the sheet's IAR_Debug copy (may be null); general: the working IAR_GENERAL record.
  CDebugPage(ISheetApply& sheet, CXmlElement* debug, const GeneralRecord& general);
  ~CDebugPage();

  // Writes DbgType into the copy: 1 when the hardware panel is chosen, else 0.
  void SaveDbgType();

 protected:
  bool OnInit() override;
  bool OnCommand(int code, int id, HWND control) override;
  bool OnApply() override;

 private:
  void ShowPanel(bool hardware);

  ISheetApply& sheet_;
  DebugPageState state_;
  std::unique_ptr<CDebugSimPanel> sim_;
  std::unique_ptr<CDebugHwPanel> hw_;
};
