#include "DisplaySession.h"

#include <windows.h>
#include <tlhelp32.h>

#include <cstring>

namespace {

// Wine's own programs, which every session runs and which end with it.
const char* const kSessionServices[] = {"services.exe", "winedevice.exe", "plugplay.exe", "svchost.exe",
                                        "rpcss.exe",    "explorer.exe",   "conhost.exe",  "start.exe",
                                        "wineboot.exe", "tabtip.exe"};

bool IsSessionService(const char* name) {
  for (const char* s : kSessionServices)
    if (_stricmp(name, s) == 0) return true;
  return false;
}

std::string Environment(const char* name) {
  char value[512] = "";
  DWORD n = GetEnvironmentVariableA(name, value, sizeof value);
  return n > 0 && n < sizeof value ? std::string(value, n) : std::string();
}

// The programs of this Wine session other than this one and Wine's services, as "name (pid N)".
std::string OtherPrograms() {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return std::string();
  std::string list;
  PROCESSENTRY32 entry = {};
  entry.dwSize = sizeof entry;
  DWORD self = GetCurrentProcessId();
  for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
    if (entry.th32ProcessID == self || IsSessionService(entry.szExeFile)) continue;
    if (!list.empty()) list += ", ";
    list += std::string(entry.szExeFile) + " (pid " + std::to_string(entry.th32ProcessID) + ")";
  }
  CloseHandle(snapshot);
  return list;
}

}  // namespace

std::string NoWindowReason(const std::string& command) {
  std::string display = Environment("DISPLAY");
  if (display.empty())
    return command + " needs a display to show its window, and there is none (no DISPLAY, or the X server "
                     "cannot be reached); run it on a desktop or under xvfb-run";
  std::string prefix = Environment("WINEPREFIX");
  std::string others = OtherPrograms();
  std::string held =
      "the Wine session of this prefix was started by an earlier program without a display or on another "
      "one, and keeps that display until all its programs have ended";
  std::string reason = others.empty() ? "either the X server cannot be reached, or " + held +
                                            " (a few seconds after the last one)"
                                      : held + " (still running: " + others + ")";
  return command + " cannot open a window on DISPLAY=" + display + ": " + reason +
         "; wait for the session to end with 'wineserver -w' or end it with 'wineserver -k'" +
         (prefix.empty() ? std::string() : " (WINEPREFIX=" + prefix + ")") + ", then run " + command + " again";
}
