// A page that holds the place and tab caption of a page not built yet. It reports its apply under
// the class name of the page it stands for, so the sheet commits as it will with the real page.
#pragma once
#include <string>

#include "ui/pages/SheetApply.h"
#include "ui/window/PropertyPage.h"

class CEmptyPage : public CPropertyPage {
 public:
  CEmptyPage(ISheetApply& sheet, const std::string& caption, const char* className);

 protected:
  bool OnApply() override;

 private:
  ISheetApply& sheet_;
  const char* className_;
};
