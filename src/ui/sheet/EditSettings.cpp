#include "ui/sheet/EditSettings.h"

#include <windows.h>

#include <memory>

#include "cmdline/CompilerArguments.h"
#include "project/Host.h"
#include "project/Language.h"
#include "project/ProjectModel.h"
#include "project/ShowMessage.h"
#include "settings/Sections.h"
#include "ui/sheet/SettingsSheet.h"

namespace {

HWND SheetOwner() {
  HWND main = static_cast<HWND>(Context().mainWindow);
  return main ? main : GetActiveWindow();
}

}  // namespace

int EditSettings(CXmlElement* element) {
  if (!element) return 0;
  if (!Model().ActiveConfiguration()) {
    ShowMessage(kNoConfigurationMessage, MB_OK);
    return 0;
  }
  SheetMode mode;
  CXmlElement* edited = element;
  if (!element->HasTag(kTagRoot)) {
    mode = ModeOf(element);
  } else {
    // A Configuration without Name would count as named "" here; it never decides: the model's
    // ActiveConfiguration above is null when one comes before the match.
    edited = Model().FindConfigChild(element->FirstChild(kTagConfigurations), kTagConfiguration);
    if (!edited) return 0;
    if (!edited->FirstChild(kSecGeneral)) {
      ShowMessage(Localized("该工程不是iar-arm的工程，或工程文件已损坏！！",
                            "This is not a iar-arm project. or the project is corrupt."),
                  MB_OK);
      return -1;
    }
    mode = kModeConfiguration;
  }
  std::string title = SheetTitle(mode, Model().activeName, mode == kModeConfiguration ? "" : EditedName(edited));

  std::unique_ptr<COstrevinDlg> sheet(new COstrevinDlg(mode, edited, title));
  if (!sheet->Show(SheetOwner())) return 0;
  ChangeResult changed = sheet->WhatChanged();
  if (!changed.any) return 0;
  // The host reads only the copy's attributes.
  bool updated = UpdateAttributes(edited, [&](CXmlElement& copy) {
    if (changed.c) copy.SetAttributeInt("cModify", 1);
    if (changed.assembler) copy.SetAttributeInt("asModify", 1);
  });
  return updated ? 1 : 0;
}
