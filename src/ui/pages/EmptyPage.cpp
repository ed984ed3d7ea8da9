#include "ui/pages/EmptyPage.h"

#include "ui/resources/ResourceIds.h"

CEmptyPage::CEmptyPage(ISheetApply& sheet, const std::string& caption, const char* className)
    : CPropertyPage(IDD_EMPTYPAGE, caption), sheet_(sheet), className_(className) {}

bool CEmptyPage::OnApply() {
  sheet_.ApplyFromPage(className_);
  return true;
}
