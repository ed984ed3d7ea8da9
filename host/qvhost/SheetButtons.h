// Which button closed the plug-in's settings sheet. EditSettings answers only whether something
// changed; the host watches the commands that reach the sheet (a property sheet owned by its main
// window) on its own thread while the sheet runs, to tell OK from Cancel.
#pragma once
#include <windows.h>

enum class SheetEnd { kUnknown, kOk, kCancel };

class SheetButtonWatch {
 public:
  // Watches the sheets owned by owner on the calling thread until destroyed.
  explicit SheetButtonWatch(HWND owner);
  ~SheetButtonWatch();
  SheetButtonWatch(const SheetButtonWatch&) = delete;
  SheetButtonWatch& operator=(const SheetButtonWatch&) = delete;

  // The last of OK and Cancel that reached a watched sheet.
  SheetEnd Last() const;

 private:
  HHOOK sent_ = nullptr, posted_ = nullptr;
};
