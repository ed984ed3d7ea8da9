#include "support/MessageBoxResponder.h"

#include <cstring>

const char* const kMessageBoxCaption = "IAR for ARM Setting";

static std::string WindowText(HWND window) {
  int length = GetWindowTextLengthA(window);
  std::string text(static_cast<size_t>(length) + 1, '\0');
  int got = GetWindowTextA(window, &text[0], length + 1);
  text.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return text;
}

static ChildWindowInfo ReadChild(HWND box, int id) {
  ChildWindowInfo info;
  HWND child = GetDlgItem(box, id);
  if (!child) return info;
  info.exists = true;
  info.visible = (GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE) != 0;
  GetWindowRect(child, &info.rect);
  MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&info.rect), 2);
  info.caption = WindowText(child);
  return info;
}

static MessageBoxSeen ReadBox(HWND box) {
  MessageBoxSeen seen;
  seen.found = true;
  seen.caption = WindowText(box);
  GetClientRect(box, &seen.client);
  seen.topmost = (GetWindowLongA(box, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  seen.owner = GetWindow(box, GW_OWNER);
  seen.iconControl = ReadChild(box, 2000);
  seen.textControl = ReadChild(box, 2001);
  seen.text = seen.textControl.caption;
  HWND icon = GetDlgItem(box, 2000);
  if (icon) seen.icon = reinterpret_cast<HICON>(SendMessageA(icon, STM_GETICON, 0, 0));
  for (int i = 0; i < 3; ++i) seen.buttons[i] = ReadChild(box, 2002 + i);
  return seen;
}

// The shown box of this process: tests of other processes may show theirs at the same time.
static BOOL CALLBACK MatchBox(HWND window, LPARAM found) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != GetCurrentProcessId() || !IsWindowVisible(window)) return TRUE;
  char caption[64] = "";
  GetWindowTextA(window, caption, sizeof caption);
  if (strcmp(caption, kMessageBoxCaption) != 0) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

static HWND FindOwnBox() {
  HWND found = nullptr;
  EnumWindows(MatchBox, reinterpret_cast<LPARAM>(&found));
  return found;
}

MessageBoxResponder::MessageBoxResponder(int buttonId, DWORD timeoutMs)
    : MessageBoxResponder(std::vector<int>{buttonId}, timeoutMs) {}

MessageBoxResponder::MessageBoxResponder(std::vector<int> presses, DWORD timeoutMs)
    : presses_(std::move(presses)), timeoutMs_(timeoutMs) {
  if (presses_.empty()) presses_.push_back(0);
  stop_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  thread_ = std::thread([this] { Run(); });
}

MessageBoxResponder::~MessageBoxResponder() {
  Wait();
  if (stop_) CloseHandle(stop_);
}

void MessageBoxResponder::Run() {
  DWORD idleSince = GetTickCount();
  while (WaitForSingleObject(stop_, 10) == WAIT_TIMEOUT) {
    // The box is shown once its layout is done; until then it is not ready to be read.
    HWND box = FindOwnBox();
    if (!box) {
      if (GetTickCount() - idleSince > timeoutMs_) return;
      continue;
    }
    seen_.push_back(ReadBox(box));
    size_t index = seen_.size() - 1;
    int id = presses_[index < presses_.size() ? index : presses_.size() - 1];
    if (id == 0)
      PostMessageA(box, WM_CLOSE, 0, 0);
    else
      PostMessageA(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, id)));
    // Wait for this box to go before looking for the next one; a box that ignores the press (a
    // hidden button) is seen again after a second and gets the next press.
    DWORD pressed = GetTickCount();
    while (IsWindow(box) && IsWindowVisible(box) && GetTickCount() - pressed < 1000 &&
           WaitForSingleObject(stop_, 10) == WAIT_TIMEOUT) {
    }
    idleSince = GetTickCount();
  }
}

const std::vector<MessageBoxSeen>& MessageBoxResponder::Wait() {
  if (!joined_) {
    joined_ = true;
    SetEvent(stop_);
    if (thread_.joinable()) thread_.join();
  }
  return seen_;
}

const MessageBoxSeen& MessageBoxResponder::First() {
  static const MessageBoxSeen none;
  const std::vector<MessageBoxSeen>& all = Wait();
  return all.empty() ? none : all.front();
}
