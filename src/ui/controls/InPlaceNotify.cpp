#include "ui/controls/InPlaceNotify.h"

UINT InPlaceMessage() {
  static const UINT message = RegisterWindowMessageA("ipc_CtrlMsg");
  return message;
}

bool SendInPlaceNotify(HWND owner, HWND sender, int kind, WPARAM detail) {
  DWORD position = GetMessagePos();
  InPlaceNotify record = {sender, kind, detail, {(short)LOWORD(position), (short)HIWORD(position)}};
  return SendMessageA(owner, InPlaceMessage(), 0, reinterpret_cast<LPARAM>(&record)) != 0;
}
