#include "ConsoleGuards.h"

#include <windows.h>

#include <string>

#include "Console.h"
#include "HostSession.h"
#include "PreRuns.h"
#include "ToolRunner.h"

namespace {

volatile LONG g_guarded = 0;
volatile LONG g_stopped = 0;
volatile LONG g_interrupted = 0;
volatile LONG g_halted = 0;  // the command's thread has stopped for good (StopHereIfInterrupted)
volatile LONG g_commandStarted = 0;
volatile LONG g_inFolderMaker = 0;  // the command's thread is in a plug-in call that makes folders (FolderMakerScope)  // main has handed over to the command (InstallCtrlCHandler)
SRWLOCK g_commit = SRWLOCK_INIT;  // held by CommitGuard, and for good by an interruption
// The registered InterruptionUndo, guarded by g_commit.
InterruptionUndo::Action g_undo = nullptr;
void* g_undoContext = nullptr;
// The last file a CommitGuard saw replaced, guarded by g_commit: an interruption after it says so.
std::string* g_savedFile = nullptr;

// Ends the interrupted command; called with g_commit held, so no file is being replaced. The
// process ends without unloading anything (other threads may be anywhere); the job objects of the
// tools close with it, which ends them. Called on the Ctrl+C thread, it lets the command's thread
// come to a halt at its next host callback (for a second at most) before the undo runs, so that
// nothing is made after the undo.
[[noreturn]] void EndInterrupted(bool onCommandThread) {
  if (g_undo) {
    // Inside a plug-in call that makes folders, the undo waits for the thread to halt, however
    // long that takes: a folder made after the undo would stay.
    for (int i = 0; !onCommandThread && !g_halted && (g_inFolderMaker || i < 100); ++i) Sleep(10);
    g_undo(g_undoContext);
  }
  g_undo = nullptr;
  if (!g_commandStarted)
    PrintReason("interrupted by Ctrl+C before the command started; nothing was done");
  else if (g_savedFile)
    PrintReason("interrupted by Ctrl+C after " + *g_savedFile + " was saved, before the command finished; what it "
                "saved is kept");
  else
    PrintReason("interrupted by Ctrl+C before the command finished; what it had not saved yet was not saved");
  TerminateProcess(GetCurrentProcess(), kExitFailed);
  ExitProcess(kExitFailed);
}

void Interrupt() {
  InterlockedExchange(&g_interrupted, 1);
  AcquireSRWLockExclusive(&g_commit);
  EndInterrupted(false);
}

bool IsDialogClass(LPCSTR name) {
  if (IS_INTRESOURCE(name)) return LOWORD(reinterpret_cast<ULONG_PTR>(name)) == 0x8002;  // WC_DIALOG
  return lstrcmpiA(name, "#32770") == 0;
}

LRESULT CALLBACK RefuseTopLevelDialogs(int code, WPARAM w, LPARAM l) {
  if (code == HCBT_CREATEWND) {
    const CBT_CREATEWNDA* create = reinterpret_cast<const CBT_CREATEWNDA*>(l);
    if (create && create->lpcs && !(create->lpcs->style & WS_CHILD) && IsDialogClass(create->lpcs->lpszClass))
      return 1;
  }
  return CallNextHookEx(nullptr, code, w, l);
}

BOOL WINAPI OnCtrlC(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
  if (!g_guarded || g_stopped) Interrupt();
  // The plug-in learns of the stop before any tool ends or is refused (the tools ignore the
  // console's Ctrl+C), so its parsers take the cut or empty output of that tool for what it is.
  PluginInterface* plugin = Session().plugin;
  if (plugin) plugin->StopBuild();
  InterlockedExchange(&g_stopped, 1);
  // No tool starts after this (RunTool); one that was starting just now is ended as soon as it runs.
  for (int i = 0; g_guarded && i < 3000; ++i) {
    StopRunningTool();
    StopPreRuns();
    Sleep(20);
  }
  return TRUE;
}

}  // namespace

static HHOOK g_dialogHook = nullptr;

void KeepDialogsOffScreen() {
  if (!g_dialogHook) g_dialogHook = SetWindowsHookExA(WH_CBT, RefuseTopLevelDialogs, nullptr, GetCurrentThreadId());
}

void AllowDialogs() {
  if (g_dialogHook) UnhookWindowsHookEx(g_dialogHook);
  g_dialogHook = nullptr;
}

namespace {

volatile LONG g_handlerInstalled = 0;

void InstallHandlerOnce() {
  if (InterlockedExchange(&g_handlerInstalled, 1) == 0) SetConsoleCtrlHandler(OnCtrlC, TRUE);
}

// The handler is in place before any code of the program runs (a TLS callback precedes the C
// runtime's start-up): the default one would end the process with exit code 0.
void NTAPI InstallAtProcessStart(PVOID, DWORD reason, PVOID) {
  if (reason == DLL_PROCESS_ATTACH) InstallHandlerOnce();
}

}  // namespace

extern "C" __attribute__((section(".CRT$XLB"), used)) const PIMAGE_TLS_CALLBACK qvhost_install_ctrl_c_handler =
    InstallAtProcessStart;

void InstallCtrlCHandler() {
  InstallHandlerOnce();
  InterlockedExchange(&g_commandStarted, 1);
}

StopGuard::StopGuard() {
  InterlockedExchange(&g_stopped, 0);
  InterlockedExchange(&g_guarded, 1);
}

StopGuard::~StopGuard() { InterlockedExchange(&g_guarded, 0); }

bool StopGuard::Stopped() { return g_stopped != 0; }

void StopHereIfInterrupted() {
  if (!g_interrupted) return;
  InterlockedExchange(&g_halted, 1);
  for (;;) Sleep(INFINITE);  // qvhost ends from the Ctrl+C thread
}

CommitGuard::CommitGuard() {
  AcquireSRWLockExclusive(&g_commit);
  if (g_interrupted) EndInterrupted(true);
}

CommitGuard::~CommitGuard() { ReleaseSRWLockExclusive(&g_commit); }

void CommitGuard::Completed(const std::string& path) {  // g_commit is held
  g_undo = nullptr;
  static std::string saved;
  saved = path;
  g_savedFile = &saved;
}

FolderMakerScope::FolderMakerScope() { InterlockedExchange(&g_inFolderMaker, 1); }
FolderMakerScope::~FolderMakerScope() { InterlockedExchange(&g_inFolderMaker, 0); }

InterruptionUndo::InterruptionUndo(Action action, void* context) {
  AcquireSRWLockExclusive(&g_commit);
  if (g_interrupted) EndInterrupted(true);
  g_undo = action;
  g_undoContext = context;
  ReleaseSRWLockExclusive(&g_commit);
}

InterruptionUndo::~InterruptionUndo() {
  AcquireSRWLockExclusive(&g_commit);  // an interruption that runs the action keeps it for good
  g_undo = nullptr;
  ReleaseSRWLockExclusive(&g_commit);
}
