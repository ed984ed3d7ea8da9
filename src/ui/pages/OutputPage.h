// COutputPage: the output tab of the settings sheet at configuration level. The window only moves
// values between its controls and OutputLogic. It neither answers the Default message nor commits:
// the sheet commits when its commit page applies.
#pragma once
#include "ui/pages/OutputLogic.h"
#include "ui/window/PropertyPage.h"

class COutputPage : public CPropertyPage {
 public:
  // output: the sheet's IAR_Output copy (may be null); linker: its working IAR_Linker record.
  COutputPage(const std::string& caption, CXmlElement* output, LinkerRecord& linker);

 protected:
  bool OnInit() override;
  bool OnCommand(int code, int id, HWND control) override;

 private:
  void Show();
  void ShowStates();     // which controls are enabled
  void ShowFollowing();  // the texts that follow the name and the type
  void Browse();

  OutputLogic logic_;
  bool filling_ = false;
};
