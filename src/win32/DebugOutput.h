// Text for an attached debugger: the last listener when nothing else can take a message.
#pragma once

// Sends text to the debugger's output; nothing happens when no debugger listens.
void WriteDebuggerOutput(const char* text);
