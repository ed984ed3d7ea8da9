// CFileCfgPage: the first page when a file or a group is edited. It shows where the file lies, its
// kind, size and modification time, and edits whether the element is built in the active
// configuration. It is the sheet's commit page in these modes.
#pragma once
#include <memory>

#include "ui/pages/FileCfgLogic.h"
#include "ui/pages/SheetApply.h"
#include "ui/window/PropertyPage.h"

class CFileCfgPage : public CPropertyPage {
 public:
  // Finds or creates the element's config child for the active configuration at once.
  CFileCfgPage(ISheetApply& sheet, CXmlElement* element, bool isGroup);
  ~CFileCfgPage() override;  // removes a child left as-the-parent

  // The inclusion state differs from the one at opening.
  bool Changed() const { return current_ != opening_; }
  bool InclusionIsAsParent() const { return current_ == kAsParent; }

 protected:
  bool OnInit() override;
  bool OnCommand(int code, int id, HWND control) override;
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  bool OnSetActive() override;
  bool OnApply() override;
  void OnDefault() override;

 private:
  void ShowFile();
  void ReadBox();

  ISheetApply& sheet_;
  CXmlElement* element_;
  bool isGroup_;
  std::unique_ptr<InclusionSetting> setting_;
  InclusionState opening_ = kAsParent, current_ = kAsParent;
};
