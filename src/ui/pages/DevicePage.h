// CDevicePage: the device tab of the project settings sheet. It embeds the device library's
// chooser window, hands the core of a chosen device to the general page when the user leaves it,
// and on OK (not on Apply) gives the host a device other than the project's. Without the library,
// its export or a chooser window the page stays empty and reports no device change.
#pragma once
#include <string>

#include "ui/pages/CoreDisplay.h"
#include "ui/pages/DeviceLibrary.h"
#include "ui/pages/DeviceLogic.h"
#include "ui/pages/SheetApply.h"
#include "ui/window/PropertyPage.h"

class CDevicePage : public CPropertyPage {
 public:
  // Loads the device library at once. deviceChanged: set when the host was given another device.
  // general: the sheet's general page once it is built (it is built after this page).
  CDevicePage(ISheetApply& sheet, bool& deviceChanged, ICoreDisplay* const& general);
  // The chooser goes before the library that runs it.
  ~CDevicePage() override;

 protected:
  bool OnInit() override;
  bool OnSetActive() override;
  bool OnKillActive() override;
  bool OnApply() override;
  // The chooser is destroyed with the page, while its library is still loaded.
  void OnDestroy() override;
  // WM_SIZE: the chooser keeps filling the page.
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  void AdoptChooser();
  // The sheet's Apply button has the keyboard focus.
  bool ApplyButtonFocused() const;

  ISheetApply& sheet_;
  bool& deviceChanged_;
  ICoreDisplay* const& general_;
  CDeviceLibrary library_;
  HWND chooser_ = nullptr;
  DeviceOpening opening_;
};
