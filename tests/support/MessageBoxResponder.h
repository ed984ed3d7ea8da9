// Answers the plug-in's message box from a helper thread: waits for the window captioned
// "IAR for ARM Setting" of this process to be shown, records its text, owner, icon and the geometry
// of its children, and presses a chosen button. Create it before the call that shows the box; Wait() after that call.
#pragma once
#include <windows.h>

#include <string>
#include <thread>
#include <vector>

// The box's middle button (control 2003): the only button, OK, of a box with an OK button alone.
constexpr int kMessageBoxOk = 2003;

struct ChildWindowInfo {
  bool exists = false;
  bool visible = false;
  RECT rect = {0, 0, 0, 0};  // in the box's client coordinates
  std::string caption;
};

struct MessageBoxSeen {
  bool found = false;
  std::string text;        // the message text (control 2001)
  std::string caption;     // the box's own caption
  RECT client = {0, 0, 0, 0};
  bool topmost = false;
  HWND owner = nullptr;
  HICON icon = nullptr;    // the icon control's icon (control 2000)
  ChildWindowInfo iconControl, textControl;
  ChildWindowInfo buttons[3];  // controls 2002, 2003, 2004: left, middle, right
};

class MessageBoxResponder {
 public:
  // buttonId: the control id to press (2002-2004), or 0 to close the box through its close box.
  // Each box that appears takes the next id of presses; after the last one the last id repeats.
  // The watch gives up after timeoutMs without any box.
  explicit MessageBoxResponder(int buttonId, DWORD timeoutMs = 20000);
  MessageBoxResponder(std::vector<int> presses, DWORD timeoutMs = 20000);
  ~MessageBoxResponder();

  // Stops watching and returns every box seen, in order.
  const std::vector<MessageBoxSeen>& Wait();
  // The first box seen (found is false when none appeared).
  const MessageBoxSeen& First();

 private:
  void Run();
  std::vector<int> presses_;
  DWORD timeoutMs_;
  std::vector<MessageBoxSeen> seen_;
  HANDLE stop_ = nullptr;
  std::thread thread_;
  bool joined_ = false;
};

// The caption every plug-in message box carries.
extern const char* const kMessageBoxCaption;
