// The command line as the simulated tools receive it, split by the Windows rules, and a cursor
// over the arguments for the option loops of the tools.
#pragma once
#include <string>
#include <vector>

// Splits a whole command line (GetCommandLineA) into arguments by the rules of the C runtime:
// characters of the ANSI code page (a double-byte character is copied whole, whatever its second
// byte); blanks and tabs separate arguments outside double quotes; 2n backslashes before a double quote
// give n backslashes and the quote opens or closes quoting; 2n+1 backslashes before a double quote
// give n backslashes and a literal quote; other backslashes are literal; inside quotes, two double
// quotes give one literal quote. The first element is the program name, which ends at the next
// blank, or at the closing quote when it starts with one, with no backslash rules.
std::vector<std::string> SplitCommandLine(const char* line);
// The arguments of text that holds no program name, by the same rules. With lineBreaksAreBlanks,
// carriage returns and line feeds count as blanks too (the text of a response file).
std::vector<std::string> SplitArguments(const char* text, bool lineBreaksAreBlanks);

// Walks the arguments after the program name.
class CArgCursor {
 public:
  explicit CArgCursor(std::vector<std::string> args) : args_(std::move(args)) {}

  // The next argument, false at the end. An argument of the form "--name=value" is returned as
  // "--name", its value kept for Value().
  bool Next(std::string& arg);
  // The value of the option last read: its "=value", else the next argument. False, with nothing
  // consumed, when there is no next argument or it begins with "--" (an option, not a value).
  bool Value(std::string& value);

 private:
  std::vector<std::string> args_;
  size_t next_ = 0;
  bool hasInline_ = false;
  std::string inline_;
};

// True when arg is one of the names of table (a null-terminated list).
bool IsOneOf(const std::string& arg, const char* const* table);
// Splits text at each separator; empty pieces are dropped.
std::vector<std::string> SplitAt(const std::string& text, char separator);
