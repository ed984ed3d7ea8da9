#include "ui/support/UiDriver.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <prsht.h>
#include <shlobj.h>

#include <cstring>

#include "support/MessageBoxResponder.h"

namespace {

const DWORD kPollMs = 15;
const UINT kSendTimeoutMs = 10000;

// Messages the hook acts on when the modal thread takes them from its queue.
UINT DestroyMessage() {
  static UINT m = RegisterWindowMessageA("UiDriver.Destroy");
  return m;
}
UINT SyncMessage() {
  static UINT m = RegisterWindowMessageA("UiDriver.Sync");
  return m;
}

// Runs on the modal thread: destroys windows and answers syncs there, where only it can.
LRESULT CALLBACK GetMessageHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION && wParam == PM_REMOVE) {
    MSG* msg = reinterpret_cast<MSG*>(lParam);
    if (msg->message == DestroyMessage()) {
      if (IsWindow(msg->hwnd)) DestroyWindow(msg->hwnd);
      msg->message = WM_NULL;
    } else if (msg->message == SyncMessage()) {
      SetEvent(reinterpret_cast<HANDLE>(msg->lParam));
      msg->message = WM_NULL;
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

bool OwnVisibleTopLevel(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process == GetCurrentProcessId() && IsWindowVisible(window);
}

std::string WithoutAmpersands(const std::string& text) { return UiDriver::WithoutAccessKey(text); }

bool ExtendedKey(WORD key) {
  switch (key) {
    case VK_PRIOR: case VK_NEXT: case VK_END: case VK_HOME: case VK_LEFT: case VK_UP: case VK_RIGHT:
    case VK_DOWN: case VK_INSERT: case VK_DELETE: case VK_RMENU: case VK_RCONTROL:
      return true;
    default:
      return false;
  }
}

INPUT KeyInput(WORD key, bool up) {
  INPUT in = {};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = key;
  in.ki.wScan = static_cast<WORD>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
  in.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (ExtendedKey(key) ? KEYEVENTF_EXTENDEDKEY : 0);
  return in;
}

std::string ClassOf(HWND window) {
  char name[64] = "";
  GetClassNameA(window, name, sizeof name);
  return name;
}

struct ChildSearch {
  std::function<bool(HWND)> match;
  HWND found = nullptr;
};

BOOL CALLBACK SearchChild(HWND window, LPARAM param) {
  ChildSearch* s = reinterpret_cast<ChildSearch*>(param);
  if (s->match(window)) {
    s->found = window;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

HWND UiDriver::FindDescendant(HWND parent, const std::function<bool(HWND)>& match) {
  if (!parent) return nullptr;
  ChildSearch s{match};
  EnumChildWindows(parent, SearchChild, reinterpret_cast<LPARAM>(&s));
  return s.found;
}

namespace {

struct TopSearch {
  std::function<bool(HWND)> match;
  HWND found = nullptr;
};

BOOL CALLBACK SearchTop(HWND window, LPARAM param) {
  TopSearch* s = reinterpret_cast<TopSearch*>(param);
  if (OwnVisibleTopLevel(window) && s->match(window)) {
    s->found = window;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

HWND UiDriver::FindTopLevel(const std::function<bool(HWND)>& match) {
  TopSearch s{match};
  EnumWindows(SearchTop, reinterpret_cast<LPARAM>(&s));
  return s.found;
}

namespace {

struct OtherDialogSearch {
  HWND sheet, found;
};

BOOL CALLBACK MatchOtherDialog(HWND w, LPARAM l) {
  OtherDialogSearch* s = reinterpret_cast<OtherDialogSearch*>(l);
  char name[16] = "";
  GetClassNameA(w, name, sizeof name);
  if (w == s->sheet || !IsWindowVisible(w) || strcmp(name, "#32770") != 0) return TRUE;
  s->found = w;
  return FALSE;
}

}  // namespace

HWND UiDriver::OtherDialogOf(HWND sheet) {
  OtherDialogSearch search = {sheet, nullptr};
  EnumThreadWindows(GetWindowThreadProcessId(sheet, nullptr), MatchOtherDialog, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND UiDriver::FolderChooser() {
  return FindTopLevel([](HWND w) { return FindWindowExA(w, nullptr, "SysTreeView32", nullptr) != nullptr; });
}

bool UiDriver::ShowsText(HWND window, const std::string& text) {
  if (!window) return false;
  for (HWND c = GetWindow(window, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
    if (Text(c) == text) return true;
  return false;
}

namespace {

BOOL CALLBACK CollectThreadWindow(HWND window, LPARAM param) {
  reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
  return TRUE;
}

}  // namespace

UiDriver::UiDriver(Script script, DWORD timeoutMs)
    : script_(std::move(script)), timeoutMs_(timeoutMs), modalThread_(GetCurrentThreadId()) {
  DestroyMessage();
  SyncMessage();
  hook_ = SetWindowsHookExA(WH_GETMESSAGE, GetMessageHook, nullptr, modalThread_);
  thread_ = std::thread([this] { Run(); });
}

UiDriver::~UiDriver() { Finish(); }

bool UiDriver::Finish() {
  if (finished_) return failures_.empty();
  finished_ = true;
  if (thread_.joinable()) thread_.join();
  // Windows the script left open would block the next modal call.
  if (!failures_.empty()) {
    std::vector<HWND> left;
    EnumThreadWindows(modalThread_, CollectThreadWindow, reinterpret_cast<LPARAM>(&left));
    for (HWND w : left)
      if (IsWindow(w) && GetCurrentThreadId() == modalThread_) DestroyWindow(w);
  }
  if (hook_) UnhookWindowsHookEx(hook_);
  hook_ = nullptr;
  for (const std::string& f : failures_) ADD_FAILURE() << f;
  return failures_.empty();
}

void UiDriver::Run() {
  try {
    script_(*this);
  } catch (const Abort&) {
  } catch (const std::exception& e) {
    failures_.push_back(std::string("script threw: ") + e.what());
    DestroyModalWindows();
  }
}

void UiDriver::Expect(bool condition, const std::string& what) {
  if (!condition) failures_.push_back(what);
}

// The visible top-level windows of this process, for failure messages.
static std::string OpenWindows() {
  std::string list;
  UiDriver::FindTopLevel([&](HWND w) {
    list += " [" + ClassOf(w) + " \"" + UiDriver::Text(w) + "\"]";
    return false;
  });
  return list.empty() ? " none" : list;
}

void UiDriver::Fail(const std::string& what) {
  failures_.push_back(what + "; open windows:" + OpenWindows());
  DestroyModalWindows();
  throw Abort();
}

void UiDriver::DestroyModalWindows() {
  // Message boxes and file dialogs first, the sheet last; each goes on the modal thread.
  for (int round = 0; round < 50; ++round) {
    std::vector<HWND> windows;
    EnumThreadWindows(modalThread_, CollectThreadWindow, reinterpret_cast<LPARAM>(&windows));
    bool any = false;
    for (HWND w : windows) {
      if (!IsWindow(w) || !IsWindowVisible(w)) continue;
      any = true;
      PostMessageA(w, DestroyMessage(), 0, 0);
    }
    // A modal loop whose window is gone already leaves only when its GetMessage returns.
    PostThreadMessageA(modalThread_, WM_NULL, 0, 0);
    if (!any) return;
    Sleep(50);
  }
}

void UiDriver::WaitUntil(const std::function<bool()>& predicate, const std::string& what) {
  DWORD start = GetTickCount();
  while (!predicate()) {
    if (GetTickCount() - start > timeoutMs_) Fail("timed out waiting for " + what);
    Sleep(kPollMs);
  }
}

HWND UiDriver::WaitWindow(const std::string& title) {
  HWND found = nullptr;
  WaitUntil([&] {
    found = FindTopLevel([&](HWND w) {
      std::string text = Text(w);
      return text == title || text.compare(0, title.size() + 1, title + " ") == 0;
    });
    return found != nullptr;
  }, "the window \"" + title + "\"");
  return found;
}

void UiDriver::WaitGone(HWND window) {
  WaitUntil([&] { return !IsWindow(window) || !IsWindowVisible(window); }, "a window to close");
}

LRESULT UiDriver::Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, kSendTimeoutMs, &result))
    Fail("no answer to message " + std::to_string(message));
  return static_cast<LRESULT>(result);
}

// Posts the action, then waits until the modal thread has taken it from its queue and handled it
// (or entered a nested modal loop because of it).
static bool PostAndSync(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD timeoutMs) {
  if (!PostMessageA(window, message, wParam, lParam)) return false;
  HANDLE done = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  bool ok = false;
  if (PostMessageA(window, SyncMessage(), 0, reinterpret_cast<LPARAM>(done))) {
    // A window that goes away with the action (OK closing the sheet) never takes the sync.
    for (DWORD waited = 0; !ok && waited < timeoutMs; waited += kPollMs)
      ok = WaitForSingleObject(done, kPollMs) == WAIT_OBJECT_0 || !IsWindow(window);
  }
  CloseHandle(done);
  return ok;
}

void UiDriver::SelectTab(HWND sheet, int index) {
  if (!Send(sheet, PSM_SETCURSEL, static_cast<WPARAM>(index), 0))
    Fail("the sheet refused tab " + std::to_string(index));
}

HWND UiDriver::CurrentPage(HWND sheet) {
  HWND page = reinterpret_cast<HWND>(Send(sheet, PSM_GETCURRENTPAGEHWND));
  if (!page) Fail("the sheet has no current page");
  return page;
}

std::vector<std::string> UiDriver::TabCaptions(HWND sheet) {
  std::vector<std::string> captions;
  HWND tab = reinterpret_cast<HWND>(Send(sheet, PSM_GETTABCONTROL));
  if (!tab) Fail("the sheet has no tab control");
  int count = static_cast<int>(Send(tab, TCM_GETITEMCOUNT));
  for (int i = 0; i < count; ++i) {
    char text[256] = "";
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    Send(tab, TCM_GETITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    captions.push_back(text);
  }
  return captions;
}

void UiDriver::PressButton(HWND sheet, int id) {
  HWND button = GetDlgItem(sheet, id);
  if (!button) Fail("the sheet has no button " + std::to_string(id));
  if (!IsWindowEnabled(button)) Fail("the sheet's button " + std::to_string(id) + " is disabled");
  Click(button);
}

void UiDriver::CloseSheet(HWND sheet, int id) {
  PressButton(sheet, id);
  WaitGone(sheet);
}

HWND UiDriver::SheetButton(HWND sheet, const std::string& caption) {
  for (HWND w = GetWindow(sheet, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
    if (ClassOf(w) == "Button" && WithoutAmpersands(Text(w)) == WithoutAmpersands(caption)) return w;
  Fail("the sheet has no button \"" + caption + "\"");
}

HWND UiDriver::FindByCaption(HWND parent, const std::string& text) {
  std::string wanted = WithoutAmpersands(text);
  return FindDescendant(parent, [&](HWND w) { return WithoutAmpersands(Text(w)) == wanted; });
}

HWND UiDriver::FindByLabel(HWND parent, const std::string& label) {
  HWND found = FindDescendant(parent, [&](HWND w) {
    return ClassOf(w) == "Static" && WithoutAmpersands(Text(w)) == WithoutAmpersands(label);
  });
  return found ? GetWindow(found, GW_HWNDNEXT) : nullptr;
}

HWND UiDriver::FindById(HWND parent, int id) {
  return FindDescendant(parent, [&](HWND w) { return GetDlgCtrlID(w) == id; });
}

HWND UiDriver::NeedCaption(HWND parent, const std::string& text) {
  HWND w = FindByCaption(parent, text);
  if (!w) Fail("no control captioned \"" + text + "\"");
  return w;
}

HWND UiDriver::NeedLabel(HWND parent, const std::string& label) {
  HWND w = FindByLabel(parent, label);
  if (!w) Fail("no control labelled \"" + label + "\"");
  return w;
}

HWND UiDriver::NeedId(HWND parent, int id) {
  HWND w = FindById(parent, id);
  if (!w) Fail("no control with id " + std::to_string(id));
  return w;
}

std::string UiDriver::WithoutAccessKey(const std::string& caption) {
  std::string r;
  for (size_t i = 0; i < caption.size(); ++i) {
    char c = caption[i];
    if (c == '(' && i + 3 < caption.size() && caption[i + 1] == '&' && caption[i + 3] == ')') {
      i += 3;
    } else if (c == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') r += caption[++i];
    } else {
      r += c;
    }
  }
  return r;
}

void UiDriver::PressKeys(std::initializer_list<WORD> chord) {
  std::vector<INPUT> inputs;
  for (WORD key : chord) inputs.push_back(KeyInput(key, false));
  for (auto it = chord.end(); it != chord.begin();) inputs.push_back(KeyInput(*--it, true));
  UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  if (sent != inputs.size()) Fail("SendInput took " + std::to_string(sent) + " of the key events");
}

HWND UiDriver::Focus() {
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(modalThread_, &info)) return nullptr;
  return info.hwndFocus;
}

void UiDriver::BringToFront(HWND window) {
  WaitUntil([&] {
    if (GetForegroundWindow() != window) SetForegroundWindow(window);
    HWND focus = Focus();
    return GetForegroundWindow() == window && focus && IsChild(window, focus);
  }, "the window to take the keyboard");
}

void UiDriver::Click(HWND control) {
  if (!control) Fail("click on no control");
  if (!PostAndSync(control, BM_CLICK, 0, 0, timeoutMs_)) Fail("a click was not handled");
}

void UiDriver::SetEditText(HWND edit, const std::string& text) {
  if (!edit) Fail("typing into no control");
  Send(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void UiDriver::SelectCombo(HWND combo, int index) {
  if (!combo) Fail("selecting in no combo box");
  Send(combo, CB_SETCURSEL, static_cast<WPARAM>(index));
  WPARAM command = MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE);
  if (!PostAndSync(GetParent(combo), WM_COMMAND, command, reinterpret_cast<LPARAM>(combo), timeoutMs_))
    Fail("a selection change was not handled");
}

int UiDriver::Check(HWND box) {
  LRESULT state = Send(box, BM_GETCHECK);
  return state == BST_CHECKED ? 1 : state == BST_INDETERMINATE ? 2 : 0;
}

std::string UiDriver::Text(HWND window) {
  DWORD_PTR length = 0;
  if (!window || !SendMessageTimeoutA(window, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, kSendTimeoutMs, &length))
    return std::string();
  std::string text(length + 1, '\0');
  DWORD_PTR got = 0;
  SendMessageTimeoutA(window, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(&text[0]), SMTO_NORMAL,
                      kSendTimeoutMs, &got);
  text.resize(got <= length ? got : 0);
  return text;
}

HWND UiDriver::WaitDialogOwnedByModalThread(const std::function<bool(HWND)>& match, const std::string& what) {
  HWND found = nullptr;
  WaitUntil([&] {
    found = FindTopLevel([&](HWND w) {
      return GetWindowThreadProcessId(w, nullptr) == modalThread_ && ClassOf(w) == "#32770" && match(w);
    });
    return found != nullptr;
  }, what);
  return found;
}

std::string UiDriver::AnswerMessageBox(int buttonId) {
  HWND box = WaitWindow(kMessageBoxCaption);
  std::string text = Text(GetDlgItem(box, 2001));
  HWND button = GetDlgItem(box, buttonId);
  if (!PostAndSync(box, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED), reinterpret_cast<LPARAM>(button),
                   timeoutMs_))
    Fail("the message box did not take the press");
  WaitGone(box);
  return text;
}

void UiDriver::AnswerFileDialog(const std::string& fullPath) {
  const int kFileNameCombo = 0x47C, kFileNameEdit = 0x480;
  HWND dialog = WaitDialogOwnedByModalThread(
      [&](HWND w) { return GetDlgItem(w, kFileNameCombo) || GetDlgItem(w, kFileNameEdit); }, "a file dialog");
  WaitSettled(dialog, "the file dialog to take the focus");
  if (fullPath.empty()) {
    Click(NeedId(dialog, IDCANCEL));
  } else {
    HWND name = GetDlgItem(dialog, kFileNameCombo);
    if (!name) name = GetDlgItem(dialog, kFileNameEdit);
    SetEditText(name, fullPath);
    Expect(Text(name) == fullPath, "file name typed: " + Text(name));
    if (!PostAndSync(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)), timeoutMs_))
      Fail("the file dialog did not take OK");
  }
  WaitGone(dialog);
}

void UiDriver::AnswerFolderChooser(const std::string& folder) {
  HWND dialog = WaitDialogOwnedByModalThread(
      [&](HWND w) { return FindDescendant(w, [](HWND c) { return ClassOf(c) == "SysTreeView32"; }) != nullptr; },
      "the folder chooser");
  if (folder.empty()) {
    Click(NeedId(dialog, IDCANCEL));
    WaitGone(dialog);
    return;
  }
  // The chooser selects an item of its own when its tree first takes the focus (the desktop), and
  // the plug-in's chooser selects its start folder from a message it posts to itself: wait until
  // the chooser is active with the focus inside, and select until the selection holds once every
  // message queued before has been handled.
  //
  // A selection by path compares the shell's item ids, which carry each folder's time: a folder
  // on the way that changed after the tree listed it (the shared temporary folder, while other
  // tests create theirs) makes it fail and leave the desktop selected. So only the drive is
  // selected by path; the folders below it are found in the tree by their names.
  WaitSettled(dialog, "the folder chooser to take the focus");
  HWND tree = FindDescendant(dialog, [](HWND c) { return ClassOf(c) == "SysTreeView32"; });
  std::vector<std::string> parts;
  for (size_t at = 0; at < folder.size();) {
    size_t cut = folder.find_first_of("\\/", at);
    if (cut == std::string::npos) cut = folder.size();
    if (cut > at) parts.push_back(folder.substr(at, cut - at));
    at = cut + 1;
  }
  if (parts.empty() || parts[0].size() != 2 || parts[0][1] != ':') Fail("not a folder on a drive: " + folder);
  std::string drive = parts[0] + "\\";
  Send(dialog, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(drive.c_str()));
  HTREEITEM item = reinterpret_cast<HTREEITEM>(Send(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
  if (!item) Fail("the folder chooser did not select " + drive);
  for (size_t i = 1; i < parts.size(); ++i) {
    Send(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(item));
    HTREEITEM child = reinterpret_cast<HTREEITEM>(Send(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(item)));
    while (child && _stricmp(TreeItemText(tree, child).c_str(), parts[i].c_str()) != 0)
      child = reinterpret_cast<HTREEITEM>(Send(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(child)));
    if (!child) Fail("the folder chooser shows no " + parts[i] + " in " + TreeItemText(tree, item));
    item = child;
  }
  WaitUntil([&] {
    if (reinterpret_cast<HTREEITEM>(Send(tree, TVM_GETNEXTITEM, TVGN_CARET, 0)) != item)
      Send(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
    if (!PostAndSync(dialog, WM_NULL, 0, 0, timeoutMs_)) Fail("the folder chooser stopped answering");
    return reinterpret_cast<HTREEITEM>(Send(tree, TVM_GETNEXTITEM, TVGN_CARET, 0)) == item;
  }, "the folder chooser to keep " + folder + " selected");
  Click(NeedId(dialog, IDOK));
  WaitGone(dialog);
}

void UiDriver::WaitSettled(HWND dialog, const std::string& what) {
  WaitUntil([&] {
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(modalThread_, &info)) return false;
    return info.hwndActive == dialog && info.hwndFocus && IsChild(dialog, info.hwndFocus);
  }, what);
}

std::string UiDriver::TreeItemText(HWND tree, HTREEITEM item) {
  if (!item) return std::string();
  char text[MAX_PATH] = "";
  TVITEMA tv = {};
  tv.mask = TVIF_TEXT;
  tv.hItem = item;
  tv.pszText = text;
  tv.cchTextMax = sizeof text;
  Send(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&tv));
  return text;
}
