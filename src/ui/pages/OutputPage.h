// COutputPage and CListPage: the output and list tabs of the settings sheet at configuration level.
// The windows only move values between their controls and OutputLogic / ListLogic. Neither page
// answers the Default message nor commits: the sheet commits when its commit page applies, and
// then has the list page store its directory.
#pragma once
#include "ui/pages/ListLogic.h"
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
