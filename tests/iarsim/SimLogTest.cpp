// OSTREVIN_SIM_LOG: one line per run, the tool's name and its whole command line.
#include <gtest/gtest.h>
#include <windows.h>

#include "SimTools.h"

// Each run feeds the next, main.o to the linker and app.out to the converter, so the log must list
// them in this order.
TEST(SimLog, EachRunAppendsItsCommandLine) {
  TempDir dir;
  std::string log = dir / "runs.log";
  SetEnvironmentVariableA("OSTREVIN_SIM_LOG", log.c_str());  // the children inherit it
  dir.Write("main.c", "int main;\n");
  // Q starts its piece with a blank, so the pieces join without separators.
  std::string compile = " \"--IDE2\"" + Q(dir / "main.c") + Q("-o") + Q(dir / "main.o");
  std::string link = " \"--IDE2\"" + Q(dir / "main.o") + Q("-o") + Q(dir / "app.out");
  std::string convert = Q("--bin") + Q("--verbose") + Q(dir / "app.out") + Q(dir / "app.bin");
  EXPECT_EQ(0, RunTool("iccarm", compile, dir.path()).exitCode);
  EXPECT_EQ(0, RunTool("ilinkarm", link, dir.path()).exitCode);
  EXPECT_EQ(0, RunTool("ielftool", convert, dir.path()).exitCode);
  // A null value deletes the variable, so tools started later from this process no longer inherit
  // it.
  SetEnvironmentVariableA("OSTREVIN_SIM_LOG", nullptr);
  EXPECT_EQ("iccarm " + Tool("iccarm") + compile + "\n" + "ilinkarm " + Tool("ilinkarm") + link + "\n" + "ielftool " +
                Tool("ielftool") + convert + "\n",
            ReadFileText(log));
}
