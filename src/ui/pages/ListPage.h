// CListPage: the list tab of the settings sheet at configuration level. The window only moves
// values between its controls and ListLogic. It neither answers the Default message nor commits:
// the sheet commits when its commit page applies, and then has the list page store its directory.
#pragma once
#include "ui/pages/ListLogic.h"
#include "ui/window/PropertyPage.h"

class CListPage : public CPropertyPage {
 public:
  CListPage(const std::string& caption, CXmlElement* output, CParamRecord& cParam, AsmParamRecord& asmParam,
            LinkerRecord& linker);

  void StoreControls() override { logic_.Store(); }

 protected:
  bool OnInit() override;
  bool OnCommand(int code, int id, HWND control) override;

 private:
  void Show();
  void ShowCaptions();
  void Browse();

  ListLogic logic_;
  // The three listing boxes' captions as the template gives them, "%s" for the directory.
  std::string templates_[3];
};
