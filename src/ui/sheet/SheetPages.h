// The page classes behind each page kind of the sheet's layout table.
#pragma once
#include <memory>
#include <string>

#include "ui/sheet/SheetLogic.h"
#include "ui/window/PropertyPage.h"

class COstrevinDlg;

// A new page of kind for the sheet, with its tab caption.
std::unique_ptr<CPropertyPage> MakePage(COstrevinDlg& sheet, PageKind kind, const std::string& caption);
