// Drives real windows of this process from a helper thread while the test thread sits in a modal
// call (EditSettings, DoModal). Create the driver on the thread that will run the modal call, with
// a script; the script runs at once on the driver thread; call Finish() after the modal call.
//
// Every wait has a timeout. A timeout or a Fail() records the failure, destroys every window of the
// modal thread (on that thread, through a message hook), so the modal call returns, and ends the
// script. Finish() reports the recorded failures to the test.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <atomic>
#include <functional>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

// Standard sheet buttons and the Default button the settings sheet adds.
constexpr int kSheetOk = IDOK;
constexpr int kSheetCancel = IDCANCEL;
constexpr int kSheetApply = 0x3021;
constexpr int kSheetDefault = 0x3030;

class UiDriver {
 public:
  using Script = std::function<void(UiDriver&)>;

  explicit UiDriver(Script script, DWORD timeoutMs = 20000);
  ~UiDriver();
  UiDriver(const UiDriver&) = delete;
  UiDriver& operator=(const UiDriver&) = delete;

  // Joins the script and reports its failures (ADD_FAILURE). Returns whether the script passed.
  bool Finish();

  // ---- used by the script (driver thread) ----
  // A visible top-level window of this process with that title, or with that title followed by a
  // blank and what the window shows (a file's or group's sheet names the element and the
  // configuration); fails on timeout.
  HWND WaitWindow(const std::string& title);
  // Waits until no top-level window of this process has that title; fails on timeout.
  void WaitGone(HWND window);
  // Waits until predicate holds; fails with what on timeout.
  void WaitUntil(const std::function<bool()>& predicate, const std::string& what);

  // Property sheets.
  void SelectTab(HWND sheet, int index);     // PSM_SETCURSEL
  HWND CurrentPage(HWND sheet);              // PSM_GETCURRENTPAGEHWND
  std::vector<std::string> TabCaptions(HWND sheet);
  // Presses a sheet button by id (OK 1, Cancel 2, Apply 0x3021, or the Default button's id).
  void PressButton(HWND sheet, int id);
  // Presses a sheet button that ends the sheet and waits for the sheet to go.
  void CloseSheet(HWND sheet, int id);
  // The sheet's button with this caption (e.g. the Default button), or fails.
  HWND SheetButton(HWND sheet, const std::string& caption);

  // Controls: descendants of parent. Each Need* fails when there is none.
  // Access keys in captions are ignored: "&" and a "(&X)" mark.
  static HWND FindByCaption(HWND parent, const std::string& text);
  static HWND FindByLabel(HWND parent, const std::string& label);   // the control after the label
  static HWND FindById(HWND parent, int id);
  // The first visible top-level window of this process, or descendant of parent, that match accepts;
  // null for none.
  static HWND FindTopLevel(const std::function<bool(HWND)>& match);
  static HWND FindDescendant(HWND parent, const std::function<bool(HWND)>& match);
  // The folder chooser of this process (the window with a tree view), when it is open.
  static HWND FolderChooser();
  // A visible dialog of the sheet's thread other than the sheet (the list dialog once it opened).
  static HWND OtherDialogOf(HWND sheet);
  // Whether a child of window shows text (the chooser's status text and title are statics).
  static bool ShowsText(HWND window, const std::string& text);
  HWND NeedCaption(HWND parent, const std::string& text);
  HWND NeedLabel(HWND parent, const std::string& label);
  HWND NeedId(HWND parent, int id);

  // Real key input (SendInput, which sets the key state as a keyboard does) to the foreground
  // window: the keys of chord go down in order and up in reverse order, e.g. {VK_CONTROL, VK_TAB}.
  void PressKeys(std::initializer_list<WORD> chord);
  // Makes window (a top-level window of the modal thread) the foreground window and waits until
  // one of its controls has the focus.
  void BringToFront(HWND window);
  // The window with the keyboard focus on the modal thread, or null.
  HWND Focus();

  void Click(HWND control);                          // BM_CLICK
  void SetEditText(HWND edit, const std::string& text);  // WM_SETTEXT (the edit sends EN_CHANGE)
  void SelectCombo(HWND combo, int index);           // CB_SETCURSEL + CBN_SELCHANGE to the parent
  int Check(HWND box);                               // 0, 1, 2
  static std::string Text(HWND window);
  // A caption without its access key: "(&X)" marks dropped, "&&" kept as "&", other "&" dropped.
  static std::string WithoutAccessKey(const std::string& caption);
  // Sends a message with a timeout; fails when the window does not answer.
  LRESULT Send(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

  // Dialogs the plug-in opens. Each waits for the dialog, answers it and waits for it to go.
  // The plug-in's message box: presses the button with that id (2002-2004) and returns the text.
  std::string AnswerMessageBox(int buttonId);
  // A file-open or file-save dialog: types fullPath (a path on C:) and presses Open/OK; an empty
  // path cancels it.
  void AnswerFileDialog(const std::string& fullPath);
  // The folder chooser: selects folder in the tree and presses OK; an empty folder cancels it.
  void AnswerFolderChooser(const std::string& folder);

  // Checks inside the script: Expect records a failure and goes on; Fail records, tears the
  // windows down and ends the script.
  void Expect(bool condition, const std::string& what);
  [[noreturn]] void Fail(const std::string& what);

  DWORD timeoutMs() const { return timeoutMs_; }

 private:
  struct Abort {};
  void Run();
  void DestroyModalWindows();
  // Waits until dialog is the modal thread's active window with the focus on one of its controls.
  void WaitSettled(HWND dialog, const std::string& what);
  // The text of a tree view's item, "" for none.
  std::string TreeItemText(HWND tree, HTREEITEM item);
  HWND WaitDialogOwnedByModalThread(const std::function<bool(HWND)>& match, const std::string& what);

  Script script_;
  DWORD timeoutMs_;
  DWORD modalThread_;
  HHOOK hook_ = nullptr;
  std::vector<std::string> failures_;
  std::thread thread_;
  bool finished_ = false;
};
