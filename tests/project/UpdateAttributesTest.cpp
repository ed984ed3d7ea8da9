#include <gtest/gtest.h>

#include <memory>

#include "project/Host.h"
#include "support/InProcessHost.h"
#include "support/TreeBuilder.h"

namespace {

TEST(UpdateAttributes, HandsTheEditedCopyToTheHostOnce) {
  InProcessHost host;
  std::unique_ptr<CXmlElement> file(AddNode(nullptr, "File", {{"RelativePath", "a.c"}, {"cModify", "1"}}));
  EXPECT_TRUE(UpdateAttributes(file.get(), [](CXmlElement& copy) {
    copy.SetAttribute("cModify", "0");
    copy.SetAttribute("Output", "a.o");
  }));
  std::vector<HostCall> updates = host.CallsNamed("HostUpdateElement");
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_EQ(updates[0].element, file.get());
  EXPECT_EQ(updates[0].detail, "RelativePath=a.c;cModify=0;Output=a.o;");
}

TEST(UpdateAttributes, AnEditAnsweringFalseLeavesTheHostUncalled) {
  InProcessHost host;
  std::unique_ptr<CXmlElement> file(AddNode(nullptr, "File", {{"RelativePath", "a.c"}}));
  EXPECT_FALSE(UpdateAttributes(file.get(), [](CXmlElement& copy) {
    copy.SetAttribute("RelativePath", "b.c");
    return false;
  }));
  EXPECT_FALSE(UpdateAttributes(nullptr, [](CXmlElement&) { ADD_FAILURE() << "edit of no element"; }));
  EXPECT_EQ(host.Count("HostUpdateElement"), 0u);
  EXPECT_STREQ(file->Attribute("RelativePath"), "a.c");
}

}  // namespace
