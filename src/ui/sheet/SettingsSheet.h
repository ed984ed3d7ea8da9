// COstrevinDlg: the modal settings sheet. It owns the session (records, sections) and the pages of
// its mode, adds the Default button beside OK, keeps Escape from closing it, and commits when its
// commit page applies.
#pragma once
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/pages/SheetApply.h"
#include "ui/sheet/SheetSession.h"
#include "ui/window/PropertyPage.h"
#include "ui/window/Subclass.h"

class CFileCfgPage;

// Control id of the Default button the sheet adds.
constexpr int kDefaultButtonId = 0x3030;

class COstrevinDlg : public ISheetApply, private CSubclass {
 public:
  COstrevinDlg(SheetMode mode, CXmlElement* element, std::string title);
  COstrevinDlg(const COstrevinDlg&) = delete;
  COstrevinDlg& operator=(const COstrevinDlg&) = delete;

  // Shows the sheet modally over owner; true when it closed with OK. False at once for a mode
  // without pages.
  bool Show(HWND owner);
  // After OK: which settings changed.
  ChangeResult WhatChanged() const;

  void ApplyFromPage(const char* pageClassName) override;

  SheetSession& session() { return session_; }
  const std::string& title() const { return title_; }
  // The file page of file and group modes (set by its page factory).
  void SetFilePage(CFileCfgPage* page) { filePage_ = page; }

 private:
  // The sheet's own messages: the Default button, and whether it closes with OK.
  bool OnHookedMessage(HWND sheet, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  void OnUnhooked() override;
  static int CALLBACK SheetCallback(HWND sheet, UINT message, LPARAM lParam);
  static UINT CALLBACK PageCallback(HWND window, UINT message, PROPSHEETPAGEA* page);
  static LRESULT CALLBACK KeyHook(int code, WPARAM wParam, LPARAM lParam);
  void OnSheetStart(HWND sheet);
  void CreateDefaultButton(HWND sheet);
  void StorePagesCommittedWithTheConfiguration();

  // The members' order matters: the pages (declared after the session) are destroyed before it,
  // and the file page's destructor removes a config child left as-the-parent.
  SheetSession session_;
  std::string title_;
  const char* commitPage_;
  int startPage_;
  std::vector<std::unique_ptr<CPropertyPage>> pages_;
  std::vector<PageKind> kinds_;  // the kind of each page, in tab order
  CFileCfgPage* filePage_ = nullptr;
  bool okPressed_ = false;
  HWND sheet_ = nullptr;  // the sheet's window while it exists
};
