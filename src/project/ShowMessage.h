// The plug-in's one modal message box, captioned "IAR for ARM Setting" and owned by the host's main
// window (HostContext field 0). Declared here so that every folder can report to the user; the box
// itself is built in src/ui, and the plug-in installs it as the message sink at start-up.
#pragma once

// Shows a message as ShowMessage describes and returns the pressed button's result, or
// kMessageNotShown when no window could be shown.
using MessageSink = int (*)(const char* text, unsigned style);
constexpr int kMessageNotShown = -1;

// Makes sink the receiver of every later ShowMessage; nullptr removes it.
void SetMessageSink(MessageSink sink);

// Styles as the system message box: low four bits the buttons (0 OK, 1 OK/CANCEL, 2 ABORT/RETRY/IGNORE,
// 3 YES/NO/CANCEL, 4 YES/NO, 5 RETRY/CANCEL, 6 CANCEL/TRY/CONTINUE), bits 4-7 the icon.
// Returns the pressed button's result (1 OK, 2 CANCEL, 3 ABORT, 4 RETRY, 5 IGNORE, 6 YES, 7 NO, 11 CONTINUE).
// When no window can be shown, or no sink is installed, the text goes to the build output (flag 1)
// and the result is 0.
int ShowMessage(const char* text, unsigned style);
