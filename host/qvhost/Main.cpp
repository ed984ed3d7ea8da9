// qvhost: the reference host. It loads the Ostrevin plug-in, owns the project tree and its file,
// answers the plug-in's callbacks and drives its entry points from the command line.
#include <exception>

#include "BuildPlan.h"
#include "CRuntimeLocale.h"
#include "CommandLine.h"
#include "Commands.h"
#include "Console.h"
#include "ConsoleGuards.h"
#include "HostSession.h"

int main(int argc, char** argv) {
  UseAnsiCodePageInCRuntime();
  try {
    if (IsBuildPlanRun(argc, argv)) return RunBuildPlan(argc, argv);
    if (argc < 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h" || std::string(argv[1]) == "help") {
      if (argc >= 3) {
        Arguments ignored;
        std::string error;
        if (const Command* c = ParseCommandLine(argc - 2, argv + 2, &ignored, &error)) {
          PrintCommandHelp(*c);
          return kExitDone;
        }
      }
      PrintUsage();
      return argc < 2 ? kExitRefused : kExitDone;
    }
    if (std::string(argv[1]) == "--version" || std::string(argv[1]) == "-V") {
      if (argc == 2) return RunVersion();
      PrintReason(std::string(argv[1]) + " takes no arguments");
      return kExitRefused;
    }
    Arguments args;
    std::string error;
    const Command* command = ParseCommandLine(argc - 1, argv + 1, &args, &error);
    if (!command) {
      if (IsCommandGroup(argv[1]) && (argc == 2 || std::string(argv[2]) == "--help")) {
        PrintGroupHelp(argv[1]);
        return argc == 2 ? kExitRefused : kExitDone;
      }
      PrintReason(error + " (qvhost --help lists the commands)");
      return kExitRefused;
    }
    if (args.help) {
      PrintCommandHelp(*command);
      return kExitDone;
    }
    if (!error.empty()) {
      PrintReason(error);
      return kExitRefused;
    }
    KeepDialogsOffScreen();
    InstallCtrlCHandler();
    return command->run(args);
  } catch (const std::exception& e) {
    PrintReason(std::string("internal error: ") + e.what());
  } catch (...) {
    PrintReason("internal error");
  }
  return kExitFailed;
}
