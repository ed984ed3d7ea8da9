// CDebugPage: the debug tab of the configuration sheet. Two radio buttons choose between the
// simulation panel (CDebugSimPage: run to main, debug information, init script, memory map) and
// the hardware panel (CDebugHwPage: the same options, download, and the registered driver
// libraries); both panels exist while the page does, one is shown, and each writes its values
// into the sheet's IAR_Debug copy at once. The decisions are DebugLogic's and DebugValues'.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "debug/DebugValues.h"
#include "project/XmlElement.h"
#include "settings/Sections.h"
#include "ui/pages/StorageListCtrl.h"
#include "ui/controls/SpListCtrl.h"
#include "ui/sheet/SheetApply.h"
#include "ui/window/PropertyPage.h"
#include "ui/pages/ShownValue.h"

// What both panels share: the section copy they write and the page they mark modified.
struct DebugPageState {
  CXmlElement* debug = nullptr;  // the IAR_Debug copy; null when the configuration has none
  const GeneralRecord* general = nullptr;
  std::function<void()> modified;

  const char* Get(const char* name) const { return debug ? debug->Attribute(name) : nullptr; }
  void Set(const char* name, const std::string& value) const {
    if (debug) debug->SetAttribute(name, value.c_str());
  }
  void Modified() const {
    if (modified) modified();
  }
};

// A panel: a child dialog placed over the page's frame.
class CDebugPanel : public CDialog {
 public:
  explicit CDebugPanel(const DebugPageState& state) : state_(state) {}
  // Creates the panel hidden over frame (a child of page), after frame in the tab order.
  bool Create(HWND page, HWND frame, int templateId);
  void Show(bool visible);

 protected:
  // After the panel was shown or hidden.
  virtual void ShownOrHidden(bool /*visible*/) {}
  // The project-relative form of a chosen script, from a file dialog over the script filter.
  std::string BrowseScript(const std::string& current);
  void EditScriptInHost(const std::string& script);

  const DebugPageState& state_;
  ShownValue script_;  // the script field, read back whole when untouched
  bool filling_ = false;
};

class CDebugSimPage : public CDebugPanel, private CStorageListCtrl::Events {
 public:
  using CDebugPanel::CDebugPanel;

 protected:
  bool OnInit() override;
  bool OnCommand(int code, int id, HWND control) override;
  bool OnNotify(int id, NMHDR* header, LRESULT& result) override;
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  void ShownOrHidden(bool visible) override;

 private:
  void StorageEdited(bool recordsChanged) override;
  void ShowValues();
  void SaveSfSim();

  SimOptions options_;
  CStorageListCtrl storage_;
};

class CDebugHwPage : public CDebugPanel {
 public:
  using CDebugPanel::CDebugPanel;

 protected:
  bool OnInit() override;
  bool OnCommand(int code, int id, HWND control) override;
  bool OnNotify(int id, NMHDR* header, LRESULT& result) override;
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  void ShowValues();
  void SaveHwSim();
  // Empties and refills the driver list from the registry (entries: an enumeration just made).
  void FillDriverList(const std::vector<DriverEntry>* entries = nullptr);
  void RowClicked(int row);
  void AddDriver();
  void DeleteDriver();
  void RunConfigXdi(int mode);

  HwOptions options_;
  std::string driverPath_;  // as shown: "\t\tis not ready! " after a library that does not load
  int driverType_ = 0;
  int driverNumber_ = -1;
  // The row a selection change just chose: a mouse click selects the row first and reports the
  // click after, and that click must not choose the row a second time.
  int chosenBySelection_ = -1;
  CSpListCtrl drivers_;
};

class CDebugPage : public CPropertyPage {
 public:
  // debug: the sheet's IAR_Debug copy (may be null); general: the working IAR_GENERAL record.
  CDebugPage(ISheetApply& sheet, CXmlElement* debug, const GeneralRecord& general);
  ~CDebugPage();

  // Writes DbgType into the copy: 1 when the hardware panel is chosen, else 0.
  void SaveDbgType();

 protected:
  bool OnInit() override;
  bool OnCommand(int code, int id, HWND control) override;
  bool OnApply() override;

 private:
  void ShowPanel(bool hardware);

  ISheetApply& sheet_;
  DebugPageState state_;
  std::unique_ptr<CDebugSimPage> sim_;
  std::unique_ptr<CDebugHwPage> hw_;
};
