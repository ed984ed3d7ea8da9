// Two guards of a console run.
#pragma once

// The plug-in's dialogs (its message boxes) are not created: with no window to show, the plug-in
// writes each message to the build output, which this host prints. So a message always reaches the
// console user and never waits for a button nobody can press, with or without a display.
void KeepDialogsOffScreen();

// Ctrl+C or Ctrl+Break while an entry point that runs tools is active (StopGuard) asks the plug-in to
// stop (StopBuild) and ends the running tool; the build then ends cleanly and the project is saved.
// No tool starts after it, and one that was just starting is ended too. A second Ctrl+C, or one
// outside a build, ends qvhost the usual way.
void InstallCtrlCHandler();
class StopGuard {
 public:
  StopGuard();
  ~StopGuard();
  static bool Stopped();  // Ctrl+C arrived during the guarded call
};
