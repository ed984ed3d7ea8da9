/*
 * Splits command lines and response text into arguments and steps through them for option loops.
 * SplitCommandLine takes off the program name by its own simpler rule, then shares AppendArguments
 * with SplitArguments. CArgCursor works on the finished list: Next fetches an argument and sets
 * aside an inline "=value", which a following Value call hands out before it looks at the next
 * argument.
 */
#include "CommandLine.h"

#include <windows.h>

#include <cstring>

static bool IsBlank(char c) { return c == ' ' || c == '\t'; }
static bool IsBlankOrLineBreak(char c) { return IsBlank(c) || c == '\r' || c == '\n'; }

// Appends the arguments of p to args.
static void AppendArguments(const char* p, bool lineBreaksAreBlanks, std::vector<std::string>& args) {
  bool (*isBlank)(char) = lineBreaksAreBlanks ? IsBlankOrLineBreak : IsBlank;
  for (;;) {
    while (isBlank(*p)) ++p;
    if (!*p) break;
    std::string arg;
    bool quoted = false;
    while (*p && (quoted || !isBlank(*p))) {
      if (*p == '\\') {
        // The run of backslashes is counted first because its meaning depends on what follows.
        // Three before a quote give one backslash and a literal quote; three before a letter stay
        // three.
        size_t n = 0;
        while (p[n] == '\\') ++n;
        if (p[n] == '"') {
          arg.append(n / 2, '\\');
          p += n;
          if (n % 2) {
            arg += '"';
            ++p;
          }
          // An even count leaves the quote for the next turn, which toggles quoting.
        } else {
          arg.append(n, '\\');
          p += n;
        }
      } else if (*p == '"') {
        if (quoted && p[1] == '"') {
          arg += '"';
          p += 2;
        } else {
          // The quote itself is not copied, and quoting may start or stop in the middle of an
          // argument: a" "b gives one argument, "a b".
          quoted = !quoted;
          ++p;
        }
      } else if (IsDBCSLeadByte(static_cast<BYTE>(*p)) && p[1]) {
        // A double-byte character whose second byte is "\" or a quote is neither.
        arg.append(p, 2);
        p += 2;
      } else {
        arg += *p++;
      }
    }
    // Pushed even when empty, so "" on the command line yields an empty argument.
    args.push_back(arg);
  }
}

std::vector<std::string> SplitCommandLine(const char* line) {
  std::vector<std::string> args;
  if (!line) return args;
  const char* p = line;

  // The program name: up to the closing quote, or the first blank.
  std::string program;
  if (*p == '"') {
    ++p;
    while (*p && *p != '"') program += *p++;
    if (*p == '"') ++p;
  } else {
    while (*p && !IsBlank(*p)) program += *p++;
  }
  args.push_back(program);
  AppendArguments(p, false, args);
  return args;
}

std::vector<std::string> SplitArguments(const char* text, bool lineBreaksAreBlanks) {
  std::vector<std::string> args;
  if (text) AppendArguments(text, lineBreaksAreBlanks, args);
  return args;
}

bool CArgCursor::Next(std::string& arg) {
  // Drops an inline value that the previous option did not ask for, so it cannot leak into this
  // one.
  hasInline_ = false;
  if (next_ >= args_.size()) return false;
  arg = args_[next_++];
  if (arg.compare(0, 2, "--") == 0) {
    size_t eq = arg.find('=');
    if (eq != std::string::npos) {
      inline_ = arg.substr(eq + 1);
      hasInline_ = true;
      arg.resize(eq);
    }
  }
  return true;
}

bool CArgCursor::Value(std::string& value) {
  if (hasInline_) {
    value = inline_;
    // The inline value is handed out once; a second call moves on to the next argument.
    hasInline_ = false;
    return true;
  }
  if (next_ >= args_.size() || args_[next_].compare(0, 2, "--") == 0) return false;
  value = args_[next_++];
  return true;
}

bool IsOneOf(const std::string& arg, const char* const* table) {
  for (; *table; ++table)
    if (arg == *table) return true;
  return false;
}

std::vector<std::string> SplitAt(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  // With a separator of ",", the text "a,,b" gives "a" and "b". At the last piece end is the
  // text's size, so start passes it and the loop stops.
  while (start <= text.size()) {
    size_t end = text.find(separator, start);
    if (end == std::string::npos) end = text.size();
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}
