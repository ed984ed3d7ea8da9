// A stand-in simulator library. ConfigXDI shows the driver options of the block in a small modal
// dialog; OK writes the edited text back into the block's options field (bounded, terminated),
// Cancel leaves the field as it was. The dialog's title says whether it configures or flashes.
//
// For tests, OSTREVIN_SARM_FILL=1 makes ConfigXDI fill the whole options field with 'x' and no
// terminator instead of showing the dialog, as a careless library might.
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "ConfigXdiIds.h"
#include "debug/XdiConfigBlock.h"

namespace {

struct DialogState {
  XdiConfigBlock* block;
  int mode;
};

HINSTANCE ThisModule() {
  HMODULE module = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCSTR>(&ThisModule), &module);
  return module;
}

// The options field as a text, never reading past the field.
std::string OptionsText(const XdiConfigBlock& block) {
  size_t n = 0;
  while (n < sizeof block.driverOptions && block.driverOptions[n]) ++n;
  return std::string(block.driverOptions, n);
}

std::string BoundedText(const char* text, size_t size) {
  size_t n = 0;
  while (n < size && text[n]) ++n;
  return std::string(text, n);
}

INT_PTR CALLBACK OptionsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  DialogState* state = reinterpret_cast<DialogState*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG: {
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      state = reinterpret_cast<DialogState*>(lParam);
      std::string title = std::string(SIM_LIBRARY_NAME) + (state->mode == 1 ? " flash options" : " options");
      SetWindowTextA(dialog, title.c_str());
      SetDlgItemTextA(dialog, IDC_XDI_DRIVER, BoundedText(state->block->driverPath, kXdiDriverPathSize).c_str());
      SetDlgItemTextA(dialog, IDC_XDI_CONFIG, state->block->configFile ? state->block->configFile : "");
      SetDlgItemTextA(dialog, IDC_XDI_OPTIONS, OptionsText(*state->block).c_str());
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK && state) {
        GetDlgItemTextA(dialog, IDC_XDI_OPTIONS, state->block->driverOptions,
                        static_cast<int>(sizeof state->block->driverOptions));
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

}  // namespace

extern "C" __declspec(dllexport) int __attribute__((cdecl)) ConfigXDI(int32_t driverType, int32_t mode,
                                                                       XdiConfigBlock* block) {
  (void)driverType;
  if (!block) return 0;
  char fill[4] = "";
  if (GetEnvironmentVariableA("OSTREVIN_SARM_FILL", fill, sizeof fill) == 1 && fill[0] == '1') {
    std::memset(block->driverOptions, 'x', sizeof block->driverOptions);
    return 1;
  }
  DialogState state = {block, mode};
  INT_PTR result = DialogBoxParamA(ThisModule(), MAKEINTRESOURCEA(IDD_XDI_OPTIONS),
                                   static_cast<HWND>(block->hostWindow), OptionsProc,
                                   reinterpret_cast<LPARAM>(&state));
  return result == IDOK ? 1 : 0;
}
