// The host's main window for the commands that show the plug-in's windows: a hidden top-level
// window, HostContext field 0, which owns the settings sheet and the plug-in's message boxes. It
// also takes the plug-in's request to open a file in the host's editor (the WM_COPYDATA block of
// HostEditorMessage.h); this host has no editor and prints "would open: PATH" instead.
#pragma once
#include <windows.h>

#include <string>

class MainWindow {
 public:
  MainWindow() = default;
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Creates the window, hidden. False when no window can be made at all: there is no display.
  bool Create();
  HWND hwnd() const { return hwnd_; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND hwnd_ = nullptr;
};

// The line printed for a received editor request (decoded, bounded by the block's size).
std::string EditorRequestLine(const void* data, size_t size);
