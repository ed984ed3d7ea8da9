// CGeneralPage: the general tab of the project settings sheet, the sheet's commit page in mode 0.
// The window only moves values between its controls and GeneralLogic; the record belongs to the
// sheet. It does not answer the Default button.
#pragma once
#include <string>

#include "ui/pages/CoreDisplay.h"
#include "ui/pages/GeneralLogic.h"
#include "ui/pages/SheetApply.h"
#include "ui/window/PropertyPage.h"

class CGeneralPage : public CPropertyPage, public ICoreDisplay {
 public:
  // core: the host device's core when the sheet opens.
  CGeneralPage(ISheetApply& sheet, GeneralRecord& record, std::string core);

  void ShowCore(const std::string& core) override;

 protected:
  bool OnInit() override;
  bool OnCommand(int code, int id, HWND control) override;
  bool OnApply() override;

 private:
  void ShowRecord();
  void ShowLibrary();
  void Changed();
  void ShowPreview();
  void BrowseHeader();

  ISheetApply& sheet_;
  GeneralLogic logic_;
  bool filling_ = false;  // the page is writing its controls: their notifications are not changes
};
