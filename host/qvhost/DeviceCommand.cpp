// device: shows or sets the project's device, the description the plug-in reads through HostContext
// field 6 (its "CPU" property names the core the compiler and assembler are given).
#include "Commands.h"
#include "Console.h"
#include "CoreNames.h"
#include "NearestName.h"
#include "ProjectRun.h"

int RunDevice(const Arguments& args) {
  if (args.positional.empty() && (args.Has("core") || !args.properties.empty()))
    return Refuse(kExitRefused, std::string(args.Has("core") ? "--core" : "--property") +
                                    " sets a property of the device and needs its name: qvhost device NAME " +
                                    (args.Has("core") ? "--core " + args.Value("core") : "--property TEXT"));
  std::string core = args.Value("core");
  if (args.Has("core")) {
    const CoreName* known = FindCore(core);
    if (!known) {
      std::string nearest = NearestName(core, CoreNames());
      std::string list;
      for (const std::string& n : CoreNames()) list += (list.empty() ? "" : " ") + n;
      return Refuse(kExitRefused, "unknown core '" + core + "'" +
                                      (nearest.empty() ? "; the compiler's cores are: " + list
                                                       : "; did you mean '" + nearest + "'?"));
    }
    core = known->name;
  }
  int code = OpenProjectRun(args, args.positional.empty() ? ProjectAccess::kRead : ProjectAccess::kChange);
  if (code != kExitDone) return code;
  HostSession& s = Session();
  if (!args.positional.empty()) {
    std::vector<std::string> properties;
    if (args.Has("core")) properties.push_back("CPU=CPUTYPE(" + core + ")");
    for (const std::string& p : args.properties) properties.push_back(p);
    std::vector<const char*> pointers;
    for (const std::string& p : properties) pointers.push_back(p.c_str());
    pointers.push_back(nullptr);
    DeviceRecord record = {};
    record.name = args.positional[0].c_str();
    record.properties = pointers.data();
    record.toolchain = s.document.host.profileName.c_str();
    s.SetDevice(&record);
  }
  const DeviceData& d = s.document.host.device;
  if (!d.present) {
    PrintLine("no device");
  } else {
    PrintLine("device: " + d.name);
    for (const std::string& p : d.properties) PrintLine("  " + p);
  }
  return FinishProjectRun(kExitDone);
}
