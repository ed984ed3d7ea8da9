// The run log for tests: when the environment variable OSTREVIN_SIM_LOG names a file, every run
// appends one line "<tool> <whole command line as received>" and a line feed, in one write.
#pragma once

void AppendSimLog(const char* toolName);
