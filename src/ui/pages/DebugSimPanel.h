// CDebugSimPanel: the debug page's simulation panel: run to main, debug information, the init
// script and the memory map (the storage list, whose edits it writes to SfMem at once).
#pragma once
#include "debug/DebugValues.h"
#include "ui/pages/DebugPanel.h"
#include "ui/pages/StorageListCtrl.h"

class CDebugSimPanel : public CDebugPanel, private CStorageListCtrl::Events {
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
