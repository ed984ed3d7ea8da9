/*
 * Converts a ProjectDocument to the XML text of a project file and back. Formatting builds a small
 * element for the host data and one for the device, then writes them and the project tree between
 * hand-written root tags. Parsing looks the same elements up by tag, so their order in the file
 * does not matter. Both directions work on local values and hand over the result at the end, so a
 * failure leaves the caller's output as it was.
 */
#include "ProjectFile.h"

#include <cstdio>
#include <cstdlib>

#include "XmlDocument.h"

namespace {

const char* const kFileRoot = "QuorvaneHostProject";
const char* const kFileVersion = "1";
const char* const kTreeRoot = "QuorvaneProject";

// Lets a missing attribute read as an empty text, since constructing a std::string from null is
// undefined.
std::string Text(const char* s) { return s ? s : ""; }

std::unique_ptr<CXmlElement> HostElement(const HostProjectData& host) {
  std::unique_ptr<CXmlElement> e(new CXmlElement("Host"));
  e->SetAttribute("ActiveConfiguration", host.activeConfiguration.c_str());
  e->SetAttribute("ToolchainProfile", host.profileName.c_str());
  char clock[40];
  // Seventeen significant digits are enough for strtod to get the same double back; 72000000 is
  // written as "72000000".
  snprintf(clock, sizeof clock, "%.17g", host.targetClock);
  e->SetAttribute("TargetClock", clock);
  return e;
}

std::unique_ptr<CXmlElement> DeviceElement(const DeviceData& device) {
  std::unique_ptr<CXmlElement> e(new CXmlElement("Device"));
  e->SetAttribute("Name", device.name.c_str());
  char value[16];
  snprintf(value, sizeof value, "%u", device.value);
  e->SetAttribute("Value", value);
  e->SetAttribute("Toolchain", device.toolchain.c_str());
  for (const std::string& p : device.properties) {
    CXmlElement* property = new CXmlElement("Property");
    property->SetAttribute("Text", p.c_str());
    e->AppendChild(property);
  }
  return e;
}

}  // namespace

bool FormatProjectFile(const ProjectDocument& document, std::string* text, std::string* error) {
  if (!document.tree) {
    *error = "there is no project tree";
    return false;
  }
  // Collected in a local string because WriteXmlElement can refuse an element after part of the
  // text is already there.
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<";
  out += kFileRoot;
  out += " version=\"";
  out += kFileVersion;
  out += "\">\n";
  if (!WriteXmlElement(HostElement(document.host).get(), 2, out, error)) return false;
  if (document.host.device.present && !WriteXmlElement(DeviceElement(document.host.device).get(), 2, out, error))
    return false;
  if (!WriteXmlElement(document.tree.get(), 2, out, error)) return false;
  out += "</";
  out += kFileRoot;
  out += ">\n";
  *text = std::move(out);
  return true;
}

bool ParseProjectFile(const std::string& text, ProjectDocument* document, std::string* error) {
  std::unique_ptr<CXmlElement> root(ParseXmlDocument(text, error));
  if (!root) return false;
  if (!root->HasTag(kFileRoot)) {
    *error = std::string("the root element is <") + root->Tag() + ">, not <" + kFileRoot + ">";
    return false;
  }
  const char* version = root->Attribute("version");
  // The comparison is by text, not by number: "1" is accepted, while "1.0" and "01" are refused.
  if (!version || Text(version) != kFileVersion) {
    *error = "unsupported project file version \"" + Text(version) + "\" (this host reads version 1)";
    return false;
  }
  CXmlElement* tree = root->FirstChild(kTreeRoot);
  // Catches both no tree and a second one; only the first could be kept, and the other would be
  // lost at the next save.
  if (!tree || tree->NextSibling(kTreeRoot)) {
    *error = std::string("the file must hold exactly one <") + kTreeRoot + "> element";
    return false;
  }
  // Starts with the defaults of HostProjectData, so a file without a Host element gives the
  // profile "IAR ARM" and a clock of 0.
  HostProjectData host;
  if (const CXmlElement* h = root->FirstChild("Host")) {
    host.activeConfiguration = Text(h->Attribute("ActiveConfiguration"));
    // A missing attribute keeps the default profile, but an empty one replaces it with an empty
    // name.
    if (const char* profile = h->Attribute("ToolchainProfile")) host.profileName = profile;
    if (const char* clock = h->Attribute("TargetClock")) {
      char* end = nullptr;
      host.targetClock = strtod(clock, &end);
      // strtod stops at the first character it cannot use: "72000000Hz" leaves end at "H" and is
      // refused. An empty text leaves end at its terminator, so it needs the test of its own.
      if (!*clock || *end) {
        *error = "the target clock \"" + Text(clock) + "\" is not a number";
        return false;
      }
    }
  }
  if (const CXmlElement* d = root->FirstChild("Device")) {
    host.device.present = true;
    host.device.name = Text(d->Attribute("Name"));
    // A missing Value, or one that does not start with a number, reads as 0.
    host.device.value = static_cast<unsigned>(strtoul(Text(d->Attribute("Value")).c_str(), nullptr, 10));
    host.device.toolchain = Text(d->Attribute("Toolchain"));
    for (const CXmlElement* p = d->FirstChild("Property"); p; p = p->NextSibling("Property"))
      host.device.properties.push_back(Text(p->Attribute("Text")));
  }
  // The tree is unlinked first because root is destroyed on return, while document->tree becomes
  // the tree's owner.
  root->RemoveChild(tree);
  document->host = host;
  document->tree.reset(tree);
  return true;
}
