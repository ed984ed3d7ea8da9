#include "CommandLine.h"

#include <cstring>

#include "Console.h"
#include "NearestName.h"

namespace {

struct OptionSpec {
  const char* name;   // long name, used as the key in Arguments::values
  char shortName;     // 0 when none
  bool takesValue;
};

const OptionSpec kOptions[] = {
    {"project", 'p', true}, {"config", 'c', true},  {"group", 'g', true},   {"output", 'o', true},
    {"profile", 0, true},   {"core", 0, true},      {"property", 0, true},  {"force", 0, false},
    {"file", 0, true},      {"clangd", 0, false},   {"dry-run", 0, false},  {"jobs", 'j', true},
    {"verbose", 'v', false},
    {"help", 'h', false},
};

const OptionSpec* FindOption(const std::string& word) {
  for (const OptionSpec& o : kOptions) {
    if (word.size() > 2 && word[0] == '-' && word[1] == '-' && word.compare(2, std::string::npos, o.name) == 0) return &o;
    if (word.size() == 2 && word[0] == '-' && o.shortName && word[1] == o.shortName) return &o;
  }
  return nullptr;
}

bool Accepts(const Command& c, const char* option) {
  if (!strcmp(option, "help")) return true;
  std::string list = std::string(" ") + c.options + " ";
  return list.find(std::string(" ") + option + " ") != std::string::npos;
}

const Command* FindCommand(const std::string& first, const std::string& second, int* words) {
  std::string two = first + " " + second;
  for (const Command* c = kCommands; c->name; ++c)
    if (two == c->name) { *words = 2; return c; }
  for (const Command* c = kCommands; c->name; ++c)
    if (first == c->name) { *words = 1; return c; }
  return nullptr;
}

// The command with its usage, and its summary beside it or, when the usage is long, below it.
void PrintCommandLine(const Command& c) {
  const size_t column = 40;
  std::string line = std::string("  ") + c.name + " " + c.usage;
  if (line.size() < column) {
    line.append(column - line.size(), ' ');
  } else {
    PrintLine(line);
    line.assign(column, ' ');
  }
  PrintLine(line + c.summary);
}

// The first words of the commands ("build", "config", ...), each once.
std::vector<std::string> CommandWords() {
  std::vector<std::string> words;
  for (const Command* c = kCommands; c->name; ++c) {
    std::string first = c->name;
    first = first.substr(0, first.find(' '));
    if (words.empty() || words.back() != first) words.push_back(first);
  }
  return words;
}

// The subcommands of a command group ("add", "list", ... of "config").
std::vector<std::string> Subcommands(const std::string& group) {
  std::vector<std::string> words;
  for (const Command* c = kCommands; c->name; ++c)
    if (strncmp(c->name, group.c_str(), group.size()) == 0 && c->name[group.size()] == ' ')
      words.push_back(c->name + group.size() + 1);
  return words;
}

// The options command accepts, as typed: "--config", ...
std::vector<std::string> AcceptedOptions(const Command& c) {
  std::vector<std::string> names;
  for (const OptionSpec& o : kOptions)
    if (Accepts(c, o.name)) names.push_back(std::string("--") + o.name);
  return names;
}

std::string Usage(const Command& c) { return std::string("qvhost ") + c.name + (*c.usage ? " " : "") + c.usage; }

// What is wrong with the number of positional arguments, or "" when it fits.
std::string ArgumentCountError(const Command& c, const std::vector<std::string>& positional) {
  int n = static_cast<int>(positional.size());
  if (n > c.maxArguments) {
    std::string extra;
    for (int i = c.maxArguments; i < n; ++i) extra += (extra.empty() ? "'" : " '") + positional[i] + "'";
    std::string takes = c.maxArguments == 0 ? "takes no arguments" : "takes at most " + std::to_string(c.maxArguments) +
                                                                         (c.maxArguments == 1 ? " argument" : " arguments");
    return std::string("'") + c.name + "' " + takes + ", not " + extra + " (usage: " + Usage(c) + ")";
  }
  if (n < c.minArguments)
    return std::string("'") + c.name + "' needs " + (c.minArguments - n == 1 && c.minArguments == 1 ? "an argument" : "more arguments") +
           " (usage: " + Usage(c) + ")";
  return "";
}

}  // namespace

bool IsCommandGroup(const std::string& word) {
  for (const Command* c = kCommands; c->name; ++c)
    if (strncmp(c->name, word.c_str(), word.size()) == 0 && c->name[word.size()] == ' ') return true;
  return false;
}

const Command* ParseCommandLine(int argc, char** argv, Arguments* args, std::string* error) {
  if (argc < 1) {
    *error = "no command given";
    return nullptr;
  }
  int words = 0;
  const Command* command = FindCommand(argv[0], argc > 1 ? argv[1] : "", &words);
  if (!command) {
    if (IsCommandGroup(argv[0]))
      *error = std::string("'") + argv[0] + "' needs a subcommand" +
               (argc > 1 ? std::string(", not '") + argv[1] + "'" + DidYouMean(argv[1], Subcommands(argv[0])) : "");
    else
      *error = std::string("unknown command '") + argv[0] + "'" + DidYouMean(argv[0], CommandWords());
    return nullptr;
  }
  for (int i = words; i < argc; ++i) {
    std::string word = argv[i];
    if (word.size() > 1 && word[0] == '-') {
      const OptionSpec* o = FindOption(word);
      if (!o || !Accepts(*command, o->name)) {
        *error = "'" + std::string(command->name) + "' has no option " + word + DidYouMean(word, AcceptedOptions(*command));
        return command;
      }
      if (!strcmp(o->name, "help")) { args->help = true; continue; }
      if (!strcmp(o->name, "force")) { args->force = true; continue; }
      if (!o->takesValue) { args->values[o->name] = ""; continue; }  // a switch: Has() tells
      if (i + 1 >= argc) {
        *error = "option " + word + " needs a value";
        return command;
      }
      std::string value = argv[++i];
      if (!strcmp(o->name, "property")) args->properties.push_back(value);
      else args->values[o->name] = value;
    } else {
      args->positional.push_back(word);
    }
  }
  if (!args->help) *error = ArgumentCountError(*command, args->positional);
  return command;
}

void PrintUsage() {
  PrintLine("usage: qvhost COMMAND [ARGUMENTS] [OPTIONS]   (qvhost COMMAND --help for more)");
  PrintLine("");
  for (const Command* c = kCommands; c->name; ++c) {
    PrintCommandLine(*c);
  }
  PrintLine("");
  PrintLine("Project commands take the project file with -p FILE (--project); without it, the one");
  PrintLine(".qvproj file of the current folder. Exit codes: 0 done, 1 failed, 2 refused or bad usage.");
  PrintLine("qvhost --version (-V) shows the versions of qvhost and of the plug-in.");
}

void PrintCommandHelp(const Command& c) {
  PrintLine(std::string("usage: qvhost ") + c.name + (*c.usage ? " " : "") + c.usage);
  PrintLine("");
  PrintLine(c.summary);
  if (*c.details) PrintLine(c.details);
}

void PrintGroupHelp(const std::string& word) {
  PrintLine("usage: qvhost " + word + " SUBCOMMAND ...");
  for (const Command* c = kCommands; c->name; ++c)
    if (strncmp(c->name, word.c_str(), word.size()) == 0 && c->name[word.size()] == ' ') {
      PrintCommandLine(*c);
    }
}
