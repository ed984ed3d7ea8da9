// ShowMessage: hands the message to the installed sink. A message that the sink cannot show, or that
// comes before any sink, goes to the build output instead, so it is never lost.
#include "project/ShowMessage.h"

#include <string>

#include "project/Host.h"
#include "win32/DebugOutput.h"

// Constant-initialised, so a sink installed by an early constructor is never overwritten.
static MessageSink g_sink = nullptr;

void SetMessageSink(MessageSink sink) { g_sink = sink; }

int ShowMessage(const char* text, unsigned style) {
  int result = g_sink ? g_sink(text, style) : kMessageNotShown;
  if (result != kMessageNotShown) return result;
  std::string line = text ? text : "";
  if (line.size() < 2 || line.compare(line.size() - 2, 2, "\r\n") != 0) line += "\r\n";
  // Before the host has filled its slots (a message at load time) the debugger is the only listener.
  if (Interface().HostWriteOutput)
    Interface().HostWriteOutput(line.c_str(), 1);
  else
    WriteDebuggerOutput(line.c_str());
  return 0;
}
