/*
 * Opens real message boxes and compares what a responder saw in them, and the result that came
 * back, with fixed expectations. Show does the usual round: it sets up the responder, calls
 * ShowMessage, which returns once the box is answered, and then hands back the result with the
 * first snapshot. Tests that need several presses, the owner or the framework entry use the
 * responder directly. The owner test and the build output test change shared settings and set them
 * back to null at their end.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "project/Host.h"
#include "project/ShowMessage.h"
#include "support/MessageBoxResponder.h"
#include "ui/MessageBox.h"

namespace {

// The tests compute a button as kLeft + slot, so the three ids must be consecutive from left to
// right.
const int kLeft = kMsgLeftButtonId, kMiddle = kMsgMiddleButtonId, kRight = kMsgRightButtonId;

struct Shown {
  int result;
  MessageBoxSeen seen;
};

// The responder has to exist before ShowMessage is called, because the call does not return until
// the box is answered. A press of 0 closes the box without a button.
Shown Show(const char* text, unsigned style, int press) {
  MessageBoxResponder responder(press);
  int result = ShowMessage(text, style);
  return {result, responder.First()};
}

int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }

struct StyleCase {
  unsigned style;
  const char* captions[3];  // "" for a slot that is not shown
  // 0 marks a hidden slot. The style test skips it, since pressing a hidden button would leave the
  // box open.
  int results[3];
};

// A single button takes the middle slot and a pair takes the outer two. The results are the
// Windows button ids, for example 6 for IDYES and 11 for IDCONTINUE.
const StyleCase kStyles[] = {
    {0, {"", "OK", ""}, {0, 1, 0}},
    {1, {"OK", "", "CANCEL"}, {1, 0, 2}},
    {3, {"YES", "NO", "CANCEL"}, {6, 7, 2}},
    {4, {"YES", "", "NO"}, {6, 0, 7}},
    {6, {"CANCEL", "", "CONTINUE"}, {2, 0, 11}},
};

}  // namespace

// A new box is opened for each visible button, because one press ends it. The whole layout is
// checked each time.
TEST(PluginMessageBox, EachStyleShowsItsButtonsCentredAndReturnsTheirResults) {
  for (const StyleCase& c : kStyles) {
    for (int slot = 0; slot < 3; ++slot) {
      if (!c.results[slot]) continue;
      SCOPED_TRACE("style " + std::to_string(c.style) + " slot " + std::to_string(slot));
      Shown s = Show("Project saved", c.style, kLeft + slot);
      ASSERT_TRUE(s.seen.found);
      EXPECT_EQ(s.result, c.results[slot]);
      EXPECT_EQ(s.seen.caption, "IAR for ARM Setting");
      EXPECT_EQ(s.seen.text, "Project saved");
      EXPECT_TRUE(s.seen.topmost);

      int shown = 0;
      for (int i = 0; i < 3; ++i) {
        const ChildWindowInfo& b = s.seen.buttons[i];
        // All three buttons exist in every style; the unused ones are only hidden.
        ASSERT_TRUE(b.exists);
        EXPECT_EQ(b.visible, c.captions[i][0] != 0) << "button " << i;
        if (!b.visible) continue;
        ++shown;
        EXPECT_EQ(b.caption, c.captions[i]);
        EXPECT_EQ(Width(b.rect), 70);
        EXPECT_EQ(Height(b.rect), 20);
      }
      // The shown buttons form a row 80 apart, centred in the client area, 10 below the icon.
      int rowWidth = shown * 80 - 10;
      // The gap after the last button is not part of the row: two buttons take 2 * 80 - 10 = 150,
      // one takes 70.
      int clientWidth = Width(s.seen.client);
      int x = (clientWidth - rowWidth) / 2;
      for (int i = 0; i < 3; ++i) {
        const ChildWindowInfo& b = s.seen.buttons[i];
        if (!b.visible) continue;
        EXPECT_EQ(b.rect.left, x) << "button " << i;
        EXPECT_EQ(b.rect.top, 20 + 32 + 10);
        x += 80;
      }
      // From top to bottom: margin 20, icon 32, gap 10, button 20, bottom margin 15, together 97
      // for a one-line text.
      EXPECT_EQ(Height(s.seen.client), 20 + 32 + 10 + 20 + 15);
      int textWidth = Width(s.seen.textControl.rect);
      // The wider of the button row and the text decides. The text counts with the 42 that icon
      // and gap take beside it, and the 40 is a margin of 20 on both sides.
      EXPECT_EQ(clientWidth, std::max(rowWidth, textWidth + 42) + 40);
    }
  }
}

TEST(PluginMessageBox, IconAndTextSitAtTheMargins) {
  Shown s = Show("Short", 0, kMiddle);
  ASSERT_TRUE(s.seen.found);
  EXPECT_EQ(s.seen.iconControl.rect.left, 20);
  EXPECT_EQ(s.seen.iconControl.rect.top, 20);
  EXPECT_EQ(Width(s.seen.iconControl.rect), 32);
  EXPECT_EQ(Height(s.seen.iconControl.rect), 32);
  const RECT& text = s.seen.textControl.rect;
  EXPECT_EQ(text.left, 20 + 42);
  // One line is lower than the icon: centred against it.
  ASSERT_LT(Height(text), 32);
  EXPECT_EQ(text.top, 20 + (32 - Height(text)) / 2);
}

TEST(PluginMessageBox, EachLineMakesTheBoxTallerByOneLine) {
  Shown one = Show("first", 0, kMiddle);
  Shown two = Show("first\r\nsecond", 0, kMiddle);
  Shown four = Show("1\r\n2\r\n3\r\n4", 0, kMiddle);
  Shown five = Show("1\r\n2\r\n3\r\n4\r\n5", 0, kMiddle);
  ASSERT_TRUE(one.seen.found && two.seen.found && four.seen.found && five.seen.found);
  int line = Height(one.seen.textControl.rect);
  ASSERT_GT(line, 0);
  EXPECT_EQ(two.seen.text, "first\r\nsecond");
  EXPECT_EQ(Height(two.seen.textControl.rect), 2 * line);
  // 65 is everything but the text: 20 above, 10 between, 20 for the buttons and 15 below. Up to a
  // height of 32 the icon decides instead of the text.
  EXPECT_EQ(Height(two.seen.client), std::max(2 * line, 32) + 65);
  // Past the icon's height every further line adds one line to the box.
  ASSERT_GT(4 * line, 32);
  EXPECT_EQ(Height(five.seen.client) - Height(four.seen.client), line);
  EXPECT_EQ(five.seen.buttons[1].rect.top, 20 + 5 * line + 10);
  // Text taller than the icon is no longer centred against it and starts at the top margin.
  EXPECT_EQ(five.seen.textControl.rect.top, 20);
}

TEST(PluginMessageBox, ALongLineMakesTheBoxWider) {
  Shown shortText = Show("OK?", 1, kLeft);
  std::string longLine(120, 'W');
  Shown longText = Show(("short\r\n" + longLine).c_str(), 1, kLeft);
  ASSERT_TRUE(shortText.seen.found && longText.seen.found);
  // A short text leaves the button row as the widest part.
  EXPECT_EQ(Width(shortText.seen.client),
            std::max(2 * 80 - 10, Width(shortText.seen.textControl.rect) + 42) + 40);
  int longWidth = Width(longText.seen.textControl.rect);
  // The text must be wider than the two-button row of 150, or the next check would not show that
  // the text sets the width.
  EXPECT_GT(longWidth, 2 * 80);
  EXPECT_EQ(Width(longText.seen.client), longWidth + 42 + 40);
  EXPECT_GT(Width(longText.seen.client), Width(shortText.seen.client));
}

TEST(PluginMessageBox, IconFollowsBitsFourToSeven) {
  const struct {
    unsigned style;
    LPCSTR icon;
  } cases[] = {
      {16, IDI_HAND}, {48, IDI_EXCLAMATION}, {32, IDI_QUESTION}, {64, IDI_ASTERISK}, {0, IDI_EXCLAMATION},
      {16 | 1, IDI_HAND},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("style " + std::to_string(c.style));
    // Without low bits the only button is OK in the middle slot, so that one is pressed; style 1
    // has its OK at the left. The 16 | 1 case shows that the button bits leave the icon alone.
    Shown s = Show("icon", c.style, kLeft + ((c.style & 15) ? 0 : 1));
    ASSERT_TRUE(s.seen.found);
    // The system icons are shared, so loading one again gives the same handle and handles can be
    // compared.
    EXPECT_EQ(s.seen.icon, LoadIconA(nullptr, c.icon));
  }
}

TEST(PluginMessageBox, HiddenMiddleButtonOfStyleSixIgnoresAPress) {
  // Presses are made in this order: the hidden middle button first, then CONTINUE at the right,
  // which ends the box with 11.
  MessageBoxResponder responder(std::vector<int>{kMiddle, kRight});
  int result = ShowMessage("continue?", 6);
  const std::vector<MessageBoxSeen>& seen = responder.Wait();
  EXPECT_EQ(result, 11);
  EXPECT_GE(seen.size(), 2u);  // the press on the hidden button left the box open
}

// Closing counts as CANCEL where the box has that button, and as OK where OK is the only one.
TEST(PluginMessageBox, ClosingWithoutAButton) {
  EXPECT_EQ(Show("cancel me", 1, 0).result, 2);
  EXPECT_EQ(Show("only OK", 0, 0).result, 1);
}

TEST(PluginMessageBox, OwnedByTheHostMainWindow) {
  HWND host = CreateWindowExA(0, "STATIC", "host main window", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr,
                              nullptr, nullptr, nullptr);
  ASSERT_NE(host, nullptr);
  Context().mainWindow = host;
  MessageBoxResponder responder(kMiddle);
  EXPECT_EQ(ShowMessage("owned", 0), 1);
  EXPECT_EQ(responder.First().owner, host);
  // The context is shared by all tests in the process, so it must not keep the handle of a window
  // about to be destroyed.
  Context().mainWindow = nullptr;
  DestroyWindow(host);
}

TEST(PluginMessageBox, FrameworkDoorIsTheSameBox) {
  MessageBoxResponder responder(kRight);
  EXPECT_EQ(FrameworkMessageBox("framework text", 4, 0), 7);
  EXPECT_EQ(responder.First().caption, "IAR for ARM Setting");
  EXPECT_EQ(responder.First().text, "framework text");
}

// Run by its own test in a process without a display (tests/ui/CMakeLists.txt).
static std::string g_output;
// Starts at -1, so the expected 1 can only come from a call of RecordOutput.
static int g_outputFlag = -1;
static void OSTREVIN_CDECL RecordOutput(const char* text, int flag) {
  g_output += text;
  g_outputFlag = flag;
}

// The DISABLED_ prefix keeps GoogleTest from running this unless asked to. With no box to answer
// the result is 0, and a line end is added only if the text has none at its end.
TEST(PluginMessageBox, DISABLED_WithoutDisplayTheMessageGoesToTheBuildOutput) {
  HWND probe = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  ASSERT_EQ(probe, nullptr) << "this test needs a process without a display";
  Interface().HostWriteOutput = RecordOutput;
  EXPECT_EQ(ShowMessage("Not found key in the Registry Table!", 16), 0);
  EXPECT_EQ(g_output, "Not found key in the Registry Table!\r\n");
  EXPECT_EQ(g_outputFlag, 1);
  // RecordOutput appends, so the first message has to go before the second is compared.
  g_output.clear();
  EXPECT_EQ(ShowMessage("two\r\nlines\r\n", 0), 0);
  EXPECT_EQ(g_output, "two\r\nlines\r\n");
  Interface().HostWriteOutput = nullptr;
}
