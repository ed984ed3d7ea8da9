// What a page of the settings sheet calls from its apply handler: the sheet commits the sections
// when the name is its commit page's class name ("CGeneralPage", "CFileCfgPage") and ignores
// the other pages' reports.
#pragma once

// Control id of the property sheet's Apply button, which a page's apply handler may ask about.
constexpr int kApplyButtonId = 0x3021;

class ISheetApply {
 public:
  virtual void ApplyFromPage(const char* pageClassName) = 0;

 protected:
  ~ISheetApply() = default;
};
