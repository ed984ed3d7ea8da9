// CAsmPage: the assembler tab of the settings sheet, at configuration level (mode 0) or at group or
// file level (modes 1 and 5). The window only moves values between its controls and AsmLogic.
#pragma once
#include <vector>

#include "ui/pages/AsmLogic.h"
#include "ui/pages/SheetApply.h"
#include "ui/window/PropertyPage.h"
#include "ui/pages/ShownValue.h"

class CAsmPage : public CPropertyPage {
 public:
  CAsmPage(ISheetApply& sheet, AsmParamRecord& record, bool local,
           std::vector<const CXmlElement*> chain);

 protected:
  bool OnInit() override;
  bool OnCommand(int code, int id, HWND control) override;
  bool OnApply() override;
  void OnDefault() override;

 private:
  void SetCaptions();
  void ShowRecord();
  void Changed();
  void ShowPreview();
  void BoxClicked(int box);
  void ErrorLimitEdited();
  void SetErrorLimitText(const std::string& text);
  void BrowseDirectories();

  ISheetApply& sheet_;
  AsmLogic logic_;
  ShownValue maxError_;  // the error-limit field, read back whole when untouched
  // The page is writing its controls (or the error-limit edit): their notifications are not changes.
  bool filling_ = false;
};
