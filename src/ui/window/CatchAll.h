// The boundary of every procedure the system calls (window, dialog and subclass procedures, the
// sheet's callback): an exception is caught and reported to the debugger, and never unwinds through
// the system's code, which would end the host.
#pragma once
#include <exception>

// Sends the text of an exception caught at the boundary to the debugger's output.
void ReportCaughtException(const char* text);

// Runs body and returns its result; an exception is reported (its what(), or where for any other
// exception) and gives fallback.
template <typename R, typename F>
R CatchAll(R fallback, const char* where, F body) {
  try {
    return body();
  } catch (const std::exception& e) {
    ReportCaughtException(e.what());
  } catch (...) {
    ReportCaughtException(where);
  }
  return fallback;
}
