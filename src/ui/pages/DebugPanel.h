// What the debug page's two panels share: the section copy they write, and the child dialog each
// is, placed over the page's frame.
#pragma once
#include <functional>
#include <string>

#include "project/XmlElement.h"
#include "settings/Sections.h"
#include "ui/window/Controls.h"
#include "ui/window/Dialog.h"
#include "ui/pages/ShownValue.h"

// What both panels share: the section copy they write and the page they mark modified.
struct DebugPageState {
  CXmlElement* debug = nullptr;  // the IAR_Debug copy; null when the configuration has none
  const GeneralRecord* general = nullptr;
  std::function<void()> modified;

  const char* Get(const char* name) const { return debug ? debug->Attribute(name) : nullptr; }
  void Set(const char* name, const std::string& value) const {
    if (debug) debug->SetAttribute(name, value.c_str());
  }
  void Modified() const {
    if (modified) modified();
  }
};

// A panel: a child dialog placed over the page's frame.
class CDebugPanel : public CDialog {
 public:
  explicit CDebugPanel(const DebugPageState& state) : state_(state) {}
  // Creates the panel hidden over frame (a child of page), after frame in the tab order.
  bool Create(HWND page, HWND frame, int templateId);
  void Show(bool visible);

 protected:
  // After the panel was shown or hidden.
  virtual void ShownOrHidden(bool /*visible*/) {}
  // The project-relative form of a chosen script, from a file dialog over the script filter.
  std::string BrowseScript(const std::string& current);
  void EditScriptInHost(const std::string& script);

  const DebugPageState& state_;
  ShownValue script_;  // the script field, read back whole when untouched
  bool filling_ = false;
};

// The check state of a panel's box as 0 or 1, and back.
inline int Checked(const CDialog& dialog, int id) { return CButton(dialog.Item(id).hwnd).GetCheck() == 1 ? 1 : 0; }
inline void SetChecked(const CDialog& dialog, int id, int value) { CButton(dialog.Item(id).hwnd).SetCheck(value ? 1 : 0); }
