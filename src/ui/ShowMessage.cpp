// ShowMessage: the plug-in's messages in its own box, owned by the host's main window. A message
// that cannot be shown goes to the build output instead, so it is never lost.
#include "project/ShowMessage.h"

#include <windows.h>

#include <string>

#include "project/Host.h"
#include "ui/MessageBox.h"

static const char* const kMessageCaption = "IAR for ARM Setting";

static int ShowOwnedMessage(const char* text, unsigned style) {
  CMyMessageBox box(static_cast<HWND>(Context().mainWindow), kMessageCaption, text, style);
  int result = box.Show();
  if (result != CMyMessageBox::kNotShown) return result;
  std::string line = text ? text : "";
  if (line.size() < 2 || line.compare(line.size() - 2, 2, "\r\n") != 0) line += "\r\n";
  // Before the host has filled its slots (a message at load time) the debugger is the only listener.
  if (Interface().HostWriteOutput)
    Interface().HostWriteOutput(line.c_str(), 1);
  else
    OutputDebugStringA(line.c_str());
  return 0;
}

int ShowMessage(const char* text, unsigned style) { return ShowOwnedMessage(text, style); }

int FrameworkMessageBox(const char* text, unsigned style, unsigned) { return ShowOwnedMessage(text, style); }
