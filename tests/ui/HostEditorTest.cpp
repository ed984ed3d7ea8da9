// The host-editor message: the block's encoding both ways, and the message a host window receives.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "project/Host.h"
#include "project/HostEditorMessage.h"
#include "ui/HostEditor.h"

namespace {

TEST(HostEditorBlock, RoundTripsPathsAndCutsAtTheBlockSize) {
  const std::string longPath = "C:\\" + std::string(400, 'a') + ".icf";
  const struct {
    std::string path, decoded;
  } cases[] = {
      {"C:\\p\\config\\generic.icf", "C:\\p\\config\\generic.icf"},
      {"C:\\p\\\xd6\xd0\xce\xc4\\a.icf", "C:\\p\\\xd6\xd0\xce\xc4\\a.icf"},  // double-byte name
      {"", ""},
      {longPath, longPath.substr(0, kHostEditorBlockSize)},
  };
  for (const auto& c : cases) {
    uint8_t block[kHostEditorBlockSize];
    EncodeHostEditorBlock(c.path, block);
    EXPECT_EQ(DecodeHostEditorBlock(block, sizeof block), c.decoded);
  }
  // The bytes are not sent in the clear: 'C' (0x43) rotated left by three bits.
  uint8_t block[kHostEditorBlockSize];
  EncodeHostEditorBlock("C", block);
  EXPECT_EQ(block[0], 0x1A);
  EXPECT_EQ(block[1], 0);
}

TEST(HostEditorBlock, DecodingNeverReadsPastTheBlock) {
  uint8_t block[5];
  for (uint8_t& b : block) b = 0xC3;  // 'x' as the block carries it
  EXPECT_EQ(DecodeHostEditorBlock(block, sizeof block), "xxxxx");
}

std::string g_received;
ULONG_PTR g_type = 99;
DWORD g_size = 0;
int g_copies = 0;

LRESULT CALLBACK ReceiverProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_COPYDATA) {
    ++g_copies;
    const COPYDATASTRUCT* data = reinterpret_cast<const COPYDATASTRUCT*>(lp);
    g_type = data->dwData;
    g_size = data->cbData;
    g_received = DecodeHostEditorBlock(data->lpData, data->cbData);
    return wp == 0 ? TRUE : FALSE;
  }
  return DefWindowProcA(w, m, wp, lp);
}

// A top-level window that records the copy-data messages it receives.
HWND CreateReceiver() {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = ReceiverProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "HostEditorReceiver";
  RegisterClassA(&wc);
  g_received.clear();
  g_copies = 0;
  return CreateWindowExA(0, wc.lpszClassName, "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100, nullptr,
                         nullptr, wc.hInstance, nullptr);
}

TEST(HostEditor, HostWindowReceivesTheFullPath) {
  HWND host = CreateReceiver();
  ASSERT_NE(host, nullptr);
  HostContext saved = Context();
  Context().mainWindow = host;
  OpenInHostEditor("C:\\p\\config\\generic.icf");
  Context() = saved;
  DestroyWindow(host);
  EXPECT_EQ(g_received, "C:\\p\\config\\generic.icf");
  EXPECT_EQ(g_type, 0u);
  EXPECT_EQ(g_size, kHostEditorBlockSize);
}

TEST(HostEditor, NoHostWindowSendsNothing) {
  // A window that would take the message, were it sent to any window but the host's.
  HWND other = CreateReceiver();
  ASSERT_NE(other, nullptr);
  SetForegroundWindow(other);
  HostContext saved = Context();
  Context().mainWindow = nullptr;
  OpenInHostEditor("C:\\x");
  Context() = saved;
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  DestroyWindow(other);
  EXPECT_EQ(g_copies, 0);
  EXPECT_EQ(g_received, "");
}

}  // namespace
