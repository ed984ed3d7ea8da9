// The host-editor message: the block's encoding both ways, and the message a host window receives.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "project/Host.h"
#include "project/HostEditorMessage.h"
#include "ui/HostEditor.h"

namespace {

TEST(HostEditorBlock, RoundTripsPathsAndCutsAtTheBlockSize) {
  // 407 characters: 3 for the drive, 400 for the name and 4 for the extension. The decoded text is
  // expected to be cut at the block size, without a byte given up for a terminator.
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
    // Left uninitialized, so the encoder has to mark the end of a short path itself; leftover
    // bytes would otherwise show up in the decoded text.
    uint8_t block[kHostEditorBlockSize];
    EncodeHostEditorBlock(c.path, block);
    EXPECT_EQ(DecodeHostEditorBlock(block, sizeof block), c.decoded);
  }
  // The bytes are not sent in the clear: 'C' (0x43) rotated left by the fixed count.
  uint8_t block[kHostEditorBlockSize];
  EncodeHostEditorBlock("C", block);
  EXPECT_EQ(block[0], RotateLeft8(0x43, kHostEditorRotation));
  EXPECT_NE(block[0], 0x43);
  // A zero byte stays zero under rotation, so the end of the path is a plain zero in the encoded
  // block as well.
  EXPECT_EQ(block[1], 0);
}

TEST(HostEditorBlock, DecodingNeverReadsPastTheBlock) {
  // No byte decodes to zero, so the size passed in is the one thing that can stop the decoder.
  uint8_t block[5];
  for (uint8_t& b : block) b = RotateLeft8('x', kHostEditorRotation);
  EXPECT_EQ(DecodeHostEditorBlock(block, sizeof block), "xxxxx");
}

std::string g_received;
// Starts at a value other than the expected 0, so the check on the type fails if no message
// arrives.
ULONG_PTR g_type = 99;
DWORD g_size = 0;

LRESULT CALLBACK ReceiverProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_COPYDATA) {
    // The data of WM_COPYDATA is valid only while the message is handled, so the path is decoded
    // into a string of its own here.
    const COPYDATASTRUCT* data = reinterpret_cast<const COPYDATASTRUCT*>(lp);
    g_type = data->dwData;
    g_size = data->cbData;
    g_received = DecodeHostEditorBlock(data->lpData, data->cbData);
    return wp == 0 ? TRUE : FALSE;
  }
  return DefWindowProcA(w, m, wp, lp);
}

TEST(HostEditor, HostWindowReceivesTheFullPath) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = ReceiverProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "HostEditorReceiver";
  RegisterClassA(&wc);
  HWND host = CreateWindowExA(0, wc.lpszClassName, "host", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                              nullptr, wc.hInstance, nullptr);
  ASSERT_NE(host, nullptr);
  // The context is shared with the other tests, so the whole of it is put back before the window
  // is destroyed and its handle goes stale.
  HostContext saved = Context();
  Context().mainWindow = host;
  // No message loop is needed: a message sent to a window of the same thread runs ReceiverProc
  // before the call returns.
  OpenInHostEditor("C:\\p\\config\\generic.icf");
  Context() = saved;
  DestroyWindow(host);
  EXPECT_EQ(g_received, "C:\\p\\config\\generic.icf");
  EXPECT_EQ(g_type, 0u);
  // The full block is sent whatever the length of the path.
  EXPECT_EQ(g_size, kHostEditorBlockSize);
}

TEST(HostEditor, NoHostWindowSendsNothing) {
  HostContext saved = Context();
  Context().mainWindow = nullptr;
  OpenInHostEditor("C:\\x");  // must simply return
  Context() = saved;
}

}  // namespace
