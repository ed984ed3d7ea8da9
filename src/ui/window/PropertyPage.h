// A page of a property sheet: a dialog whose sheet notifications arrive as typed handlers.
#pragma once
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <string>

#include "ui/window/Dialog.h"

// Sent by the sheet's Default button to the active page: reset the controls to the page's defaults.
constexpr UINT kDefaultMessage = 7701;

class CPropertyPage : public CDialog {
 public:
  // templateId: the page's template in UiModule(); caption: its tab caption.
  CPropertyPage(int templateId, std::string caption);

  // The page description for PropertySheet / CreatePropertySheetPage; this object is its lParam.
  // The object must outlive the sheet.
  PROPSHEETPAGEA Describe();
  int TemplateId() const { return templateId_; }
  const std::string& Caption() const { return caption_; }

  // Tells the sheet that the page has (or no longer has) unapplied changes.
  void SetModified(bool changed = true);

  // Moves the controls' values into the records and copies the page edits. The sheet calls it on
  // pages whose values it commits before their own apply handler runs; only while the window exists.
  virtual void StoreControls();

 protected:
  virtual bool OnSetActive();   // PSN_SETACTIVE; false keeps the page from being shown
  virtual bool OnKillActive();  // PSN_KILLACTIVE; false keeps the page active (invalid input)
  virtual bool OnApply();       // PSN_APPLY; false keeps the sheet open on this page
  virtual void OnDefault();     // kDefaultMessage
  virtual void OnReset();       // PSN_RESET (Cancel)
  HWND Sheet() const;           // the sheet window, the page's parent

  static INT_PTR CALLBACK PageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  bool RouteNotify(int id, NMHDR* header, LRESULT& result) override;
  bool RouteMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  int templateId_;
  std::string caption_;
};
