// The message sink: the plug-in's messages in its own box, owned by the host's main window.
#include "project/ShowMessage.h"

#include <windows.h>

#include "project/Host.h"
#include "ui/MessageBox.h"

static const char* const kMessageCaption = "IAR for ARM Setting";

int ShowMessageBox(const char* text, unsigned style) {
  CMyMessageBox box(static_cast<HWND>(Context().mainWindow), kMessageCaption, text, style);
  int result = box.Show();
  return result == CMyMessageBox::kNotShown ? kMessageNotShown : result;
}

int FrameworkMessageBox(const char* text, unsigned style, unsigned) { return ShowMessage(text, style); }
