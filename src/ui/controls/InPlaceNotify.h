// The record the in-place editor and browse button send their owner, with the registered window
// message "ipc_CtrlMsg" (wParam 0, lParam the record's address). A non-zero answer makes the sender
// hide itself; after a key it also gives the focus back to the owner.
#pragma once
#include <windows.h>

struct InPlaceNotify {
  HWND window;      // the sending control
  int kind;         // kInPlaceKey, kInPlaceBrowse or kInPlaceLostFocus (ListBoxRules.h)
  WPARAM detail;    // kind 1: the key code (13 Enter, 27 Escape); kind 3: the window taking the focus
  POINT point;      // the message's mouse position, in screen coordinates
};

UINT InPlaceMessage();

// Sends the record to owner; true when the owner answered non-zero.
bool SendInPlaceNotify(HWND owner, HWND sender, int kind, WPARAM detail);
