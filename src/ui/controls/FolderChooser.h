// The system's folder chooser around one call: the component system is initialised for the call,
// the chooser opens with the start folder selected and shows the selected folder's path as its
// status text.
#pragma once
#include <windows.h>

#include <shlobj.h>

#include <string>

class CFolderChooser {
 public:
  CFolderChooser(HWND owner, const char* title);

  // Runs the chooser: root null is the desktop; flags are added to BIF_NEWDIALOGSTYLE |
  // BIF_EDITBOX | BIF_STATUSTEXT. An empty initialFolder starts at the process's current
  // directory. False when cancelled, when the chosen item has no path, or when the component system
  // cannot be initialised.
  bool Run(const std::string& initialFolder, PCIDLIST_ABSOLUTE root = nullptr, UINT flags = 0);
  // The chosen folder after a successful Run.
  const std::string& Path() const { return path_; }

 private:
  static int CALLBACK Callback(HWND window, UINT message, LPARAM lParam, LPARAM self);

  HWND owner_;
  std::string title_;
  std::string start_;
  std::string path_;
};
