#include <gtest/gtest.h>
#include <windows.h>

#include "support/RecordingHost.h"

TEST(Interface, GetInterfaceTwiceKeepsHostSlots) {
  RecordingHost host;
  ASSERT_TRUE(host.loaded());
  auto get = reinterpret_cast<GetInterfaceFunc>(
      reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(host.module), "GetInterface")));
  PluginInterface* again = get();
  EXPECT_EQ(again, host.plugin);
  EXPECT_NE(again->HostUpdateElement, nullptr);
  EXPECT_NE(again->HostRunTool, nullptr);
  EXPECT_NE(again->Initialize, nullptr);
}

TEST(Interface, InitializeNullReturnsZeroThenValidWorks) {
  RecordingHost host;
  ASSERT_TRUE(host.loaded());
  EXPECT_EQ(host.plugin->Initialize(nullptr), 0);
  host.NewProject();
  EXPECT_EQ(host.Initialize("C:\\P\\motor.qvproj"), 1);
}

TEST(Interface, EnumExtraItemsGivesEmptyText) {
  RecordingHost host;
  ASSERT_TRUE(host.loaded());
  char buffer[8] = "abcdefg";
  EXPECT_EQ(host.plugin->EnumExtraItems(buffer), 0);
  EXPECT_EQ(buffer[0], 0);
}
