#include "Console.h"

#include <windows.h>

#include "TextCodec.h"

namespace {

bool g_outAtLineStart = true;

// "\r\n" becomes "\n": the texts are shown, not kept, and a pipe reader on either system copes with "\n".
std::string NormaliseLineEnds(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i)
    if (!(s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')) out += s[i];
  return out;
}

// A console wraps at its buffer's width; the terminal around it wraps by itself, so a line is
// handed over whole.
void WidenConsole(HANDLE h) {
  static bool done = false;
  if (done) return;
  done = true;
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(h, &info) || info.dwSize.X >= 1024) return;
  COORD size = {1024, info.dwSize.Y};
  SetConsoleScreenBufferSize(h, size);
}

void Write(DWORD which, const std::string& ansi) {
  if (ansi.empty()) return;
  HANDLE h = GetStdHandle(which);
  if (h == INVALID_HANDLE_VALUE || h == nullptr) return;
  std::string text = NormaliseLineEnds(ansi);
  DWORD mode = 0;
  if (GetConsoleMode(h, &mode)) {
    WidenConsole(h);
    std::wstring wide = AnsiToWide(text);
    DWORD written = 0;
    WriteConsoleW(h, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    return;
  }
  std::string utf8 = AnsiToUtf8(text);
  size_t done = 0;
  while (done < utf8.size()) {
    DWORD wrote = 0;
    if (!WriteFile(h, utf8.data() + done, static_cast<DWORD>(utf8.size() - done), &wrote, nullptr) || wrote == 0) break;
    done += wrote;
  }
}

}  // namespace

bool OutputIsTerminal() {
  HANDLE h = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  return h && h != INVALID_HANDLE_VALUE && GetConsoleMode(h, &mode);
}

void PrintOut(const std::string& ansi) {
  if (ansi.empty()) return;
  Write(STD_OUTPUT_HANDLE, ansi);
  g_outAtLineStart = ansi.back() == '\n';
}

void PrintLine(const std::string& ansi) { PrintOut(ansi + "\n"); }

void PrintReason(const std::string& ansi) {
  if (!g_outAtLineStart) PrintOut("\n");
  Write(STD_ERROR_HANDLE, "qvhost: " + ansi + "\n");
}

void PrintPluginOutput(const char* text, int flag) {
  std::string s = text ? text : "";
  if (flag == 0) {
    PrintOut(s);
    return;
  }
  if (!g_outAtLineStart) PrintOut("\n");
  if (s.empty() || s.back() != '\n') s += "\n";
  PrintOut(s);
}
