// Two guards of a console run.
#pragma once
#include <string>

// The plug-in's dialogs (its message boxes) are not created: with no window to show, the plug-in
// writes each message to the build output, which this host prints. So a message always reaches the
// console user and never waits for a button nobody can press, with or without a display.
void KeepDialogsOffScreen();
// Lets the plug-in's dialogs show again, for a command that has a window for them (settings).
void AllowDialogs();

// The handler of Ctrl+C is in place from the start of the process; a Ctrl+C before the command
// starts (InstallCtrlCHandler) ends qvhost with exit code 1, saying that nothing was done.
// Ctrl+C or Ctrl+Break while an entry point that runs tools is active (StopGuard) asks the plug-in to
// stop (StopBuild) and ends the running tool; the build then ends cleanly and the project is saved.
// No tool starts after it, and one that was just starting is ended too.
// A second Ctrl+C, or one at any other moment (an import, the save after a build), interrupts the
// command: a file replacement in progress (CommitGuard) is completed first, none starts after it,
// the registered InterruptionUndo runs, and qvhost ends at once with exit code 1, saying so. The
// tools it started end with it.
// An interruption after a file was replaced names that file as saved.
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
  // path is replaced: what the command made before it is recorded now, so an interruption undoes
  // nothing of it (the InterruptionUndo registered is dropped) and says that path was saved.
  void Completed(const std::string& path);
};

// Called by the host callbacks on the command's thread: once the command is interrupted, that
// thread stops here for good, so that the plug-in changes nothing more while qvhost ends.
void StopHereIfInterrupted();

// Registered while a command makes things that no saved file records yet (an import's
// configuration folders): an interruption runs it before qvhost ends, unless a file replacement
// has completed since. It runs on the Ctrl+C thread once the command's thread has stopped at a host
// callback (or a second has passed, outside a FolderMakerScope), so it must not touch what that
// thread changes. One at a time.
class InterruptionUndo {
 public:
  using Action = void (*)(void* context);
  InterruptionUndo(Action action, void* context);
  ~InterruptionUndo();
  InterruptionUndo(const InterruptionUndo&) = delete;
  InterruptionUndo& operator=(const InterruptionUndo&) = delete;
};

// Held around a plug-in call that makes what the registered InterruptionUndo removes (the import's
// configuration folders): an interruption meanwhile runs the undo only once the command's thread
// has stopped at a host callback, or has left the call.
class FolderMakerScope {
 public:
  FolderMakerScope();
  ~FolderMakerScope();
  FolderMakerScope(const FolderMakerScope&) = delete;
  FolderMakerScope& operator=(const FolderMakerScope&) = delete;
};
