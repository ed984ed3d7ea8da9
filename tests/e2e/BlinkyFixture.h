// Workspaces with the simulated toolchain recorded: the blinky sample imported, or the slow project of
// MakeSlowProject.
#pragma once
#include <gtest/gtest.h>

#include "Qvhost.h"

class QvhostBlinky : public ::testing::Test {
 protected:
  // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test runs on a
  // half-prepared workspace.
  void SetUp() override {
    ws.CopySample("blinky");
    ASSERT_TRUE(ws.RecordToolchain());
    QvhostResult r = ws.Run({"import", "blinky.ewp"});
    ASSERT_EQ(0, r.exitCode) << r.out << r.err;
  }
  QvhostResult Qv(const std::vector<std::string>& args) { return ws.Run(args); }

  // Each test has its own, so it may change files freely.
  Workspace ws;
};

class QvhostSlowProject : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ws.RecordToolchain());
    ASSERT_TRUE(MakeSlowProject(ws));
  }
  QvhostResult Qv(const std::vector<std::string>& args) { return ws.Run(args); }

  Workspace ws;
};

// A wrong exit code prints both outputs of the command.
#define EXPECT_RUN(code, result) EXPECT_EQ(code, (result).exitCode) << (result).out << (result).err
