// The commands, their usage and help texts.
#include "CommandLine.h"
#include "Commands.h"

// A configuration's name is also the name of its folder in the project folder.
static const char kConfigurationNameRule[] =
    "The name is also the configuration's folder in the project folder, so it must be one plain\n"
    "folder name: not empty, none of \\ / : \" < > | ? * or control characters, not . or .., not\n"
    "ending in a dot or a blank, and not a device name (CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9,\n"
    "with or without an extension, in any letter case).";

static const char kBuildDetails[] =
    "-j N runs up to N compiles at once (default: the number of processors); the output, the\n"
    "project and the results are those of compiling one file after the other (-j 1).\n"
    "-v shows each tool's command line before its output. On a terminal each compile line\n"
    "starts with its place in the build, such as [12/304].\n"
    "Ctrl+C stops the build: the running tools end and the project is saved.\n"
    "Exit code 2 when the plug-in refuses to start (no toolchain, no configuration).";

const Command kCommands[] = {
    {"import", "EWP [-p PROJECT] [--profile NAME] [--force] [--dry-run]",
     "Create a project from an IAR Embedded Workbench project file (.ewp)",
     "The project file is written beside the .ewp (default: its name with .qvproj), because the\n"
     "file paths of the project are relative to that folder. An existing project file is kept\n"
     "unless --force is given. --profile names the toolchain profile (default \"IAR ARM\").\n"
     "--dry-run prints what the import would create (each configuration with its core, output\n"
     "kind and linker configuration file; the numbers of groups and files; the values imported\n"
     "as the nearest ones the settings hold) and writes nothing.",
     "project profile force dry-run", 1, 1, RunImport},
    {"build", "[-j N] [-v] [-p PROJECT] [--config NAME]", "Build the active configuration, compiling what is out of date",
     kBuildDetails, "project config jobs verbose", 0, 0, RunBuild},
    {"rebuild", "[-j N] [-v] [-p PROJECT] [--config NAME]", "Compile every source of the configuration, then link",
     kBuildDetails, "project config jobs verbose", 0, 0, RunRebuild},
    {"compile", "FILE [-v] [-p PROJECT] [--config NAME]", "Compile or assemble one source file",
     "FILE is the file's path (relative to the current folder or the project folder) or, when\n"
     "only one file of the project has it, its name. -v shows each tool's command line.",
     "project config verbose", 1, 1, RunCompile},
    {"clean", "[-p PROJECT] [--config NAME]", "Delete the build output of the configuration", "",
     "project config", 0, 0, RunClean},
    {"config list", "[-p PROJECT]", "List the configurations; * marks the active one", "", "project", 0, 0, RunConfigList},
    {"config add", "NAME [-p PROJECT]", "Add a configuration with default settings", kConfigurationNameRule, "project", 1,
     1, RunConfigAdd},
    {"config rename", "OLD NEW [-p PROJECT]", "Rename a configuration", kConfigurationNameRule, "project", 2, 2,
     RunConfigRename},
    {"config remove", "NAME [-p PROJECT]", "Remove a configuration", "", "project", 1, 1, RunConfigRemove},
    {"config select", "NAME [-p PROJECT]", "Make a configuration the active one", "", "project", 1, 1, RunConfigSelect},
    {"file list", "[-p PROJECT]", "List the files with their groups, exclusions and own options",
     "One column per configuration: built, or - when the file or a group above it is excluded\n"
     "there; * marks a file with its own compiler or assembler options in that configuration.",
     "project", 0, 0, RunFileList},
    {"file add", "PATH [--group GROUP] [-p PROJECT]", "Add a file to the project or to a group",
     "GROUP is a path of group names such as Drivers/Uart.", "project group", 1, 1, RunFileAdd},
    {"file remove", "FILE [-p PROJECT]", "Remove a file from the project", "", "project", 1, 1, RunFileRemove},
    {"group list", "[-p PROJECT]", "List the groups with their exclusions and own options",
     "One column per configuration: built, or - when the group or one above it is excluded\n"
     "there; * marks a group with its own compiler or assembler options in that configuration.",
     "project", 0, 0, RunGroupList},
    {"group add", "GROUP [-p PROJECT]", "Add a group (its parent groups must exist)",
     "GROUP is a path of group names such as Drivers/Uart.", "project", 1, 1, RunGroupAdd},
    {"group remove", "GROUP [-p PROJECT]", "Remove a group with everything in it", "", "project", 1, 1, RunGroupRemove},
    {"exclude", "FILE | --group GROUP [--config NAME] [-p PROJECT]",
     "Exclude a file or group from the build of a configuration (default: the active one)", "",
     "project config group", 0, 1, RunExclude},
    {"include", "FILE | --group GROUP [--config NAME] [-p PROJECT]",
     "Include a file or group in the build of a configuration again", "", "project config group", 0, 1, RunInclude},
    {"deps", "FILE [-p PROJECT]", "List the headers a source depends on, as last compiled", "", "project", 1, 1, RunDeps},
    {"includes", "[-p PROJECT] [--config NAME]", "List the include directories of the configuration",
     "A directory that does not resolve to an existing folder shows as (not found).", "project config", 0, 0, RunIncludes},
    {"compdb", "[--clangd] [-o FILE] [-p PROJECT] [--config NAME]",
     "Write compile_commands.json with the command line of every source",
     "Nothing is compiled: the plug-in composes each command and the host only records it.\n"
     "The default output is compile_commands.json in the project folder. --clangd writes it for\n"
     "clang-based tools on Linux (clangd): Linux paths, clang's arguments for the C and C++\n"
     "sources (--target=arm-none-eabi, -mcpu from the device's core, the toolkit's headers as\n"
     "system includes), the IAR compiler's own options left out.",
     "project config output clangd", 0, 0, RunCompdb},
    {"debug-info", "[-p PROJECT] [--config NAME]", "Show the debug launch settings the plug-in hands to a debugger", "",
     "project config", 0, 0, RunDebugInfo},
    {"toolchain", "[DIR] [--profile NAME | -p PROJECT]",
     "Show a toolchain profile, or record DIR as its first tool directory",
     "DIR is the toolkit folder (holding ARM\\bin) or the folder of iccarm.exe itself. The profile\n"
     "is --profile, else that of the project given with -p, else \"IAR ARM\".",
     "project profile", 0, 1, RunToolchain},
    {"device", "[NAME [--core CORE] [--property TEXT]...] [-p PROJECT]", "Show or set the project's device",
     "--core CORE adds the property CPU=CPUTYPE(CORE), from which the compiler gets --cpu.",
     "project core property", 0, 1, RunDevice},
    {"settings", "[-p PROJECT] [--config NAME] [--file RELPATH | --group GROUP]",
     "Open the plug-in's settings window on the configuration, a file or a group",
     "Without --file or --group the window shows the settings of the active configuration (or of\n"
     "--config); with them, the file's or group's own settings and whether it is built. OK or\n"
     "Apply writes the changes, and the project file is saved when the plug-in changed the tree.\n"
     "The window needs a display (a desktop, or xvfb-run); without one the command fails at once.",
     "project config file group", 0, 0, RunSettings},
    {nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, nullptr},
};
