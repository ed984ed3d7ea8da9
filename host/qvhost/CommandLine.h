// The command line of qvhost: "qvhost COMMAND [SUBCOMMAND] [ARGUMENTS] [OPTIONS]".
#pragma once
#include <map>
#include <string>
#include <vector>

struct Arguments {
  std::vector<std::string> positional;           // after the command words
  std::map<std::string, std::string> values;     // option name without dashes -> value
  std::vector<std::string> properties;           // every --property, in order
  bool help = false;
  bool force = false;

  std::string Value(const std::string& name) const {
    auto it = values.find(name);
    return it == values.end() ? "" : it->second;
  }
  bool Has(const std::string& name) const { return values.count(name) != 0; }
};

struct Command {
  const char* name;        // "build", "config add"
  const char* usage;       // the arguments after the name
  const char* summary;     // one line for the command list
  const char* details;     // more lines for --help, may be ""
  const char* options;     // accepted options, blank-separated, e.g. "project config"
  int minArguments, maxArguments;
  int (*run)(const Arguments&);
};

// All commands, in the order the help lists them; ends with a null name.
extern const Command kCommands[];

// Parses argv after the program name. Returns the command (null with *error when there is none or
// the words name none) and fills args; *error is also set for an unknown or incomplete option.
const Command* ParseCommandLine(int argc, char** argv, Arguments* args, std::string* error);
void PrintUsage();                       // the command list
void PrintCommandHelp(const Command& c);
void PrintGroupHelp(const std::string& word);  // "config", "file", "group": their subcommands
bool IsCommandGroup(const std::string& word);
