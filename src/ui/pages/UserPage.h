// CUserPage: the user commands tab of the settings sheet at configuration level. The window only
// moves values between its controls and UserLogic; the sheet has it store when it commits. It does
// not answer the Default message.
#pragma once
#include "ui/pages/UserLogic.h"
#include "ui/window/PropertyPage.h"
#include "ui/pages/ShownValue.h"

class CUserPage : public CPropertyPage {
 public:
  // copy: the sheet's IAR_User copy (may be null).
  CUserPage(const std::string& caption, CXmlElement* copy);

  void StoreControls() override;

 protected:
  bool OnInit() override;
  bool OnCommand(int code, int id, HWND control) override;

 private:
  UserSlots ControlValues() const;
  void Show(const UserSlots& slots);
  void Browse(int slot);

  UserLogic logic_;
  ShownValue shown_[kUserSlotCount];  // the command fields, read back whole when untouched
  bool filling_ = false;
};
