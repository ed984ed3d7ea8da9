#include "ImportDryRun.h"

#include <map>

#include "Console.h"
#include "import/NewerVersions.h"
#include "import/XmlReader.h"

namespace {

struct EwpTarget {
  std::string core;    // "" when the file names none the import knows
  std::string device;  // "" when none
};

// The first state of each option of the current <data> element, with the options' versions.
void ReadData(CXmlReader& reader, OptionTable* options, OptionVersions* versions) {
  while (reader.NextChild("option")) {
    reader.EnterChild();
    if (reader.NextChild("name")) {
      std::string name = reader.ChildText();
      (*versions)[name] = reader.NextChild("version") ? reader.ChildText() : std::string();
      (*options)[name] =
          reader.NextChild("state") ? std::vector<std::string>{reader.ChildText()} : std::vector<std::string>{};
    }
    reader.LeaveElement();
  }
}

// Per configuration name: the core and device its General block (the first <settings>) names.
std::map<std::string, EwpTarget> ReadTargets(const std::string& ewp) {
  std::map<std::string, EwpTarget> targets;
  CXmlReader reader;
  if (!reader.LoadFile(ewp.c_str()) || !reader.NextElement("project")) return targets;
  int saved = 0;
  while (reader.NextChild("configuration")) {
    reader.EnterChild();
    std::string name = reader.NextChild("name") ? reader.ChildText() : std::string();
    OptionTable options;
    OptionVersions versions;
    if (reader.NextChild("settings")) {
      reader.EnterChild();
      if (reader.NextChild("data")) {
        reader.EnterChild();
        ReadData(reader, &options, &versions);
        reader.LeaveElement();
      }
      reader.LeaveElement();
    }
    if (int major = SavedByMajor(options)) saved = major;  // as the import: carried when none is named
    std::vector<Approximation> notes;                      // the import reports them
    EwpTarget& t = targets[name];
    if (saved >= 6) t.core = NewerCoreName(options, versions, &notes);
    t.device = DeviceName(options);
    reader.LeaveElement();
  }
  return targets;
}

std::string Attribute(const CXmlElement* e, const char* name) {
  const char* value = e ? e->Attribute(name) : nullptr;
  return value ? value : "";
}

int Count(const CXmlElement* top, const char* tag) {
  int n = 0;
  std::vector<const CXmlElement*> pending{top};
  while (!pending.empty()) {
    const CXmlElement* e = pending.back();
    pending.pop_back();
    if (!e) continue;
    if (std::string(e->Tag()) == tag) ++n;
    for (const CXmlElement* c = e->firstChild; c; c = c->nextSibling) pending.push_back(c);
  }
  return n;
}

}  // namespace

void PrintImportSummary(const std::string& ewp, const CXmlElement* root) {
  std::map<std::string, EwpTarget> targets = ReadTargets(ewp);
  const CXmlElement* configurations = root->FirstChild("Configurations");
  for (const CXmlElement* c = configurations ? configurations->firstChild : nullptr; c; c = c->nextSibling) {
    std::string name = Attribute(c, "Name");
    const EwpTarget& t = targets[name];
    std::string core = t.core.empty() ? "the device's" : t.core;
    if (!t.device.empty()) core += ", device " + t.device;
    std::string output = Attribute(c->FirstChild("IAR_Output"), "OutExe") == "0" ? "library" : "executable";
    std::string icf = Attribute(c->FirstChild("IAR_Linker"), "Config");
    PrintLine("configuration " + name + ": core " + core + ", output " + output + ", linker configuration file " +
              (icf.empty() ? "none" : icf));
  }
  const CXmlElement* files = root->FirstChild("Files");
  PrintLine(std::to_string(Count(files, "Filter")) + " groups, " + std::to_string(Count(files, "File")) + " files");
}
