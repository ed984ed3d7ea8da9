// CLinkerPage: the linker tab of the settings sheet (configuration level only). The window only
// moves values between its controls and LinkerLogic; the record belongs to the sheet.
#pragma once
#include <string>

#include "ui/pages/LinkerLogic.h"
#include "ui/pages/SheetApply.h"
#include "ui/window/PropertyPage.h"
#include "ui/pages/ShownValue.h"

class CLinkerPage : public CPropertyPage {
 public:
  CLinkerPage(ISheetApply& sheet, LinkerRecord& record);

 protected:
  bool OnInit() override;
  bool OnCommand(int code, int id, HWND control) override;
  bool OnApply() override;
  void OnDefault() override;

 private:
  void SetCaptions();
  void ShowRecord();
  void Changed();
  void EntryKindChosen();
  void ConfigTyped();
  void BrowseConfig();
  void EditConfig();
  void ImageEdited();
  void BrowseImage();
  void BrowseExtraLibraries();
  // Writes text into the control without treating it as the user's change.
  void Fill(int id, const std::string& text);
  // The same for an edit the user is typing in: the caret keeps its distance from the end.
  void Rewrite(int id, const std::string& text);

  ISheetApply& sheet_;
  LinkerLogic logic_;
  // The raw image's file, symbol, section and alignment fields, read back whole when untouched.
  ShownValue image_[4];
  // The page is writing its controls: their notifications are not changes.
  bool filling_ = false;
};
