// Two guards of a console run.
#pragma once

// The plug-in's dialogs (its message boxes) are not created: with no window to show, the plug-in
// writes each message to the build output, which this host prints. So a message always reaches the
// console user and never waits for a button nobody can press, with or without a display.
void KeepDialogsOffScreen();
// Lets the plug-in's dialogs show again, for a command that has a window for them (settings).
void AllowDialogs();

// Ctrl+C or Ctrl+Break while an entry point that runs tools is active (StopGuard) asks the plug-in to
// stop (StopBuild) and ends the running tool; the build then ends cleanly and the project is saved.
// No tool starts after it, and one that was just starting is ended too.
// A second Ctrl+C, or one at any other moment (an import, the save after a build), interrupts the
// command: a file replacement in progress (CommitGuard) is completed first, none starts after it,
// the registered InterruptionUndo runs, and qvhost ends at once with exit code 1, saying so. The
// tools it started end with it.
void InstallCtrlCHandler();
class StopGuard {
 public:
  StopGuard();
  ~StopGuard();
  static bool Stopped();  // Ctrl+C arrived during the guarded call
};

// Held while a file the command writes is replaced, so that an interruption never cuts it short.
// Once the command has been interrupted, constructing one ends qvhost instead.
class CommitGuard {
 public:
  CommitGuard();
  ~CommitGuard();
  CommitGuard(const CommitGuard&) = delete;
  CommitGuard& operator=(const CommitGuard&) = delete;
  // The file is replaced: what the command made before it is recorded now, so an interruption
  // undoes nothing of it (the InterruptionUndo registered is dropped).
  void Completed();
};

// Called by the host callbacks on the command's thread: once the command is interrupted, that
// thread stops here for good, so that the plug-in changes nothing more while qvhost ends.
void StopHereIfInterrupted();

// Registered while a command makes things that no saved file records yet (an import's
// configuration folders): an interruption runs it before qvhost ends, unless a file replacement
// has completed since. It runs on the Ctrl+C thread once the command's thread has stopped at a host
// callback (or a second has passed), so it must not touch what that thread changes. One at a time.
class InterruptionUndo {
 public:
  using Action = void (*)(void* context);
  InterruptionUndo(Action action, void* context);
  ~InterruptionUndo();
  InterruptionUndo(const InterruptionUndo&) = delete;
  InterruptionUndo& operator=(const InterruptionUndo&) = delete;
};
