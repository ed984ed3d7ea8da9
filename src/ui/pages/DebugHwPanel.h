// CDebugHwPanel: the debug page's hardware panel: run to main, debug information, download, the
// init script and the registered driver libraries. What it decides is DebugHwLogic's.
#pragma once
#include <string>
#include <vector>

#include "ui/controls/SpListCtrl.h"
#include "ui/pages/DebugHwLogic.h"
#include "ui/pages/DebugPanel.h"

class CDebugHwPanel : public CDebugPanel {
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
  // Empties and refills the driver list (DebugHwLogic::ReadDriverRows).
  void FillDriverList();
  void RowClicked(int row);
  void AddDriver();
  void DeleteDriver();
  void RunConfigXdi(int mode);

  DebugHwLogic logic_;
  // The row a selection change just chose: a mouse click selects the row first and reports the
  // click after, and that click must not choose the row a second time.
  int chosenBySelection_ = -1;
  CSpListCtrl drivers_;
};
