// config list/add/rename/remove/select: the host changes its tree and tells the plug-in through
// ElementAdded, ProjectChanged and SetActiveConfiguration, as an IDE does.
#include "Commands.h"
#include "Console.h"
#include "ProjectRun.h"
#include "ProjectTree.h"
#include "settings/ConfigurationName.h"

namespace {

// Why name cannot be a new configuration's name, or "" when it can. The name is also the name of the
// configuration's folder in the project folder and goes into the tools' command lines.
std::string NameRefusal(const std::string& name) {
  if (name.empty()) return "a configuration needs a name";
  if (!IsValidConfigurationName(name))
    return "\"" + name + "\" cannot be a configuration name: it must be one plain folder name (no \\ / : \" < > | ? * "
           "or control characters, not . or .., not ending in a dot or a blank, not a device name such as CON, "
           "NUL, COM1 or LPT1, with or without an extension)";
  return std::string();
}

}  // namespace

int RunConfigList(const Arguments& args) {
  int code = OpenProjectRun(args, ProjectAccess::kRead);
  if (code != kExitDone) return code;
  HostSession& s = Session();
  for (const std::string& name : ConfigurationNames(s.Root()))
    PrintLine((name == s.ActiveName() ? "* " : "  ") + name);
  return FinishProjectRun(kExitDone);
}

int RunConfigAdd(const Arguments& args) {
  int code = OpenProjectRun(args);
  if (code != kExitDone) return code;
  HostSession& s = Session();
  const std::string& name = args.positional[0];
  std::string refusal = NameRefusal(name);
  if (!refusal.empty()) return AbandonProjectRun(Refuse(kExitRefused, refusal));
  if (FindConfiguration(s.Root(), name)) return AbandonProjectRun(Refuse(kExitRefused, "the project already has a configuration " + name));
  CXmlElement* list = ConfigurationsElement(s.Root());
  if (!list) {
    list = new CXmlElement("Configurations");
    s.Root()->AppendChild(list);
  }
  CXmlElement* configuration = new CXmlElement("Configuration");
  configuration->SetAttribute("Name", name.c_str());
  list->AppendChild(configuration);
  s.changed = true;
  s.plugin->ElementAdded(configuration);
  return Done("added configuration " + name);
}

int RunConfigRename(const Arguments& args) {
  int code = OpenProjectRun(args);
  if (code != kExitDone) return code;
  HostSession& s = Session();
  const std::string& from = args.positional[0];
  const std::string& to = args.positional[1];
  CXmlElement* configuration = FindConfiguration(s.Root(), from);
  if (!configuration) return AbandonProjectRun(Refuse(kExitRefused, "the project has no configuration " + from));
  std::string refusal = NameRefusal(to);
  if (!refusal.empty()) return AbandonProjectRun(Refuse(kExitRefused, refusal));
  if (FindConfiguration(s.Root(), to)) return AbandonProjectRun(Refuse(kExitRefused, "the project already has a configuration " + to));
  bool wasActive = s.ActiveName() == from;
  configuration->SetAttribute("Name", to.c_str());
  s.changed = true;
  s.plugin->ProjectChanged(PC_CONFIGURATION_RENAMED, reinterpret_cast<uintptr_t>(to.c_str()));
  if (wasActive) s.SelectConfiguration(to);
  return Done("renamed configuration " + from + " to " + to);
}

int RunConfigRemove(const Arguments& args) {
  int code = OpenProjectRun(args);
  if (code != kExitDone) return code;
  HostSession& s = Session();
  const std::string& name = args.positional[0];
  CXmlElement* configuration = FindConfiguration(s.Root(), name);
  if (!configuration) return AbandonProjectRun(Refuse(kExitRefused, "the project has no configuration " + name));
  if (ConfigurationNames(s.Root()).size() == 1)
    return AbandonProjectRun(Refuse(kExitRefused, "cannot remove " + name + ", the project's only configuration"));
  bool wasActive = s.ActiveName() == name;
  s.plugin->ProjectChanged(PC_ELEMENT_REMOVING, reinterpret_cast<uintptr_t>(configuration));
  configuration->parent->RemoveChild(configuration);
  delete configuration;
  s.changed = true;
  if (wasActive) s.SelectConfiguration(ConfigurationNames(s.Root()).front());
  return Done("removed configuration " + name + (wasActive ? "; active configuration is now " + s.ActiveName() : ""));
}

int RunConfigSelect(const Arguments& args) {
  int code = OpenProjectRun(args);
  if (code != kExitDone) return code;
  HostSession& s = Session();
  const std::string& name = args.positional[0];
  if (!FindConfiguration(s.Root(), name)) return AbandonProjectRun(Refuse(kExitRefused, "the project has no configuration " + name));
  s.SelectConfiguration(name);
  return Done("active configuration: " + name);
}
