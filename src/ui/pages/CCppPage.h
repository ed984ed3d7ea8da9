// CCCppPage: the C/C++ compiler tab of the settings sheet, at configuration level (mode 0) or at
// group or file level (modes 2 and 5). The window only moves values between its controls and
// CCppLogic; the record and the chain belong to the sheet.
#pragma once
#include <vector>

#include "ui/pages/CCppLogic.h"
#include "ui/pages/SheetApply.h"
#include "ui/window/PropertyPage.h"

class CCCppPage : public CPropertyPage {
 public:
  CCCppPage(ISheetApply& sheet, CParamRecord& record, bool local,
            std::vector<const CXmlElement*> chain);

 protected:
  bool OnInit() override;
  bool OnCommand(int code, int id, HWND control) override;
  bool OnApply() override;
  void OnDefault() override;

 private:
  void SetCaptions();
  void ShowRecord();
  // After a change: a new preview, and the page marked modified.
  void Changed();
  void ShowPreview();
  void BrowseDirectories();

  ISheetApply& sheet_;
  CCppLogic logic_;
  bool filling_ = false;  // the page is writing its controls: their notifications are not changes
};
