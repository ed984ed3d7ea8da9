// Projects saved by EWARM 6 to 9, and the reasons a project is refused, through the real boundary.
// The fixture is the 5.x project of ImportTest, changed as the newer versions write it.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "support/MessageBoxResponder.h"
#include "support/RecordingHost.h"
#include "support/TempDir.h"
#include "support/Text.h"

namespace {

std::string Fixture(const char* name) { return ReadFileText(std::string(OSTREVIN_IMPORT_FIXTURES) + name); }

std::string Replaced(const std::string& text, const std::string& from, const std::string& to) {
  EXPECT_NE(text.find(from), std::string::npos) << from;
  return ReplaceFirst(text, from, to);
}

// The text without its first <settings> block named name.
std::string WithoutBlock(const std::string& text, const std::string& name) {
  size_t at = text.find("<name>" + name + "</name>");
  EXPECT_NE(at, std::string::npos) << name;
  if (at == std::string::npos) return text;
  size_t start = text.rfind("<settings>", at);
  size_t end = text.find("</settings>", at) + std::string("</settings>").size();
  return text.substr(0, start) + text.substr(end);
}

// The fixture's first configuration (Debug) as EWARM 8.50 saves it: the version named, FPU2 in place
// of FPU, no CCMultibyteSupport, IInterwork2 or AMultibyteSupport, and no BICOMP block.
std::string SavedBy850() {
  std::string text = Fixture("two-configurations.ewp");
  text = Replaced(text, "<name>ExePath</name>",
                  "<name>OGLastSavedByProductVersion</name><state>8.50.1.24770</state>"
                  "</option><option><name>ExePath</name>");
  text = Replaced(text, "<name>FPU</name>\n          <version>2</version>\n          <state>5</state>",
                  "<name>FPU2</name><version>0</version><state>7</state></option>"
                  "<option><name>NrRegs</name><version>0</version><state>1</state>");
  text = Replaced(text, "<name>CCMultibyteSupport</name>", "<name>CCMultibyteSupportGone</name>");
  text = Replaced(text, "<name>IInterwork2</name>", "<name>IInterwork2Gone</name>");
  text = Replaced(text, "<name>AMultibyteSupport</name>", "<name>AMultibyteSupportGone</name>");
  return WithoutBlock(text, "BICOMP");
}

int CountOf(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class NewerProject : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.loaded());
    host.root = new CXmlElement("QuorvaneProject");
    ASSERT_EQ(host.Initialize(dir / "host.qvproj"), 1);
    host.plugin->SetActiveConfiguration(host.root, "Debug");
  }
  // Imports text as project.ewp; the message box it showed ("" for none) in *message.
  const char* Import(const std::string& text, std::string* message, DWORD waitMs = 20000) {
    std::string path = dir.Write("project.ewp", text);
    MessageBoxResponder responder(kMessageBoxOk, waitMs);
    const char* result = host.plugin->ImportProject(host.root, path.c_str());
    const std::vector<MessageBoxSeen>& seen = responder.Wait();
    *message = seen.empty() ? std::string() : seen.front().text;
    return result;
  }
  std::string Attribute(const char* configuration, const char* section, const char* name) {
    CXmlElement* all = host.root->FirstChild("Configurations");
    for (CXmlElement* c = all ? all->firstChild : nullptr; c; c = c->nextSibling) {
      if (std::string(c->Attribute("Name")) != configuration) continue;
      CXmlElement* s = c->FirstChild(section);
      const char* value = s ? s->Attribute(name) : nullptr;
      return value ? value : "<none>";
    }
    return "<no configuration>";
  }

  TempDir dir;
  RecordingHost host;
};

TEST_F(NewerProject, ImportsWithFixedValuesTheLinkerBlockByNameAndOneLinePerApproximation) {
  dir.Write("config\\app.icf", "define symbol x = 1;\n");
  std::string message;
  ASSERT_NE(Import(SavedBy850(), &message, 1000), nullptr) << host.output;
  EXPECT_EQ(message, "");
  EXPECT_EQ(Attribute("Debug", "IAR_GENERAL", "Fpu"), "VFPv2");
  EXPECT_EQ(Attribute("Debug", "IAR_CParam", "MultitypeSupport"), "--enable_multibytes");
  EXPECT_EQ(Attribute("Debug", "IAR_CParam", "Interwork"), "--interwork");
  EXPECT_EQ(Attribute("Debug", "IAR_AsmParam", "Multibyte"), "-n");
  // The ILINK block, found by its name after the missing BICOMP, gives what it gives in 5.x.
  EXPECT_EQ(Attribute("Debug", "IAR_Linker", "Config"), "$PROJ_DIR$config\\app.icf");
  EXPECT_EQ(Attribute("Debug", "IAR_Linker", "Entry"), "Reset_Handler");
  // Release names no version: it keeps Debug's saving version. Its FPU without a <version> is the
  // 5.x option; IccLang 1 is C++ there, without a dialect standard C++, nearest as EEC++.
  EXPECT_EQ(Attribute("Release", "IAR_GENERAL", "Fpu"), "VFPv1");
  EXPECT_EQ(Attribute("Release", "IAR_CParam", "Language"), "--eec++");
  EXPECT_EQ(Attribute("Debug", "IAR_Output", "OutExe"), "1");
  const std::string path = dir / "project.ewp";
  EXPECT_NE(host.output.find(path + ": configuration Debug, option FPU2 state 7 (VFPv5 double precision, 16 D "
                                    "registers): the 5.11 tools cannot express it; imported as VFPv2"),
            std::string::npos)
      << host.output;
  EXPECT_NE(
      host.output.find(path + ": configuration Release, option IccCppDialect state not written (C++): the 5.11 tools "
                              "cannot express it; imported as --eec++"),
      std::string::npos)
      << host.output;
  EXPECT_EQ(CountOf(host.output, "cannot express it"), 2);
}

TEST_F(NewerProject, TheSameFileSavedBy5xImportsByThePartsNumbering) {
  // Without a saving version the states keep their 5.x meaning and nothing is reported.
  std::string message;
  std::string text = Fixture("two-configurations.ewp");
  ASSERT_NE(Import(text, &message, 1000), nullptr);
  EXPECT_EQ(Attribute("Debug", "IAR_GENERAL", "Fpu"), "VFP9-S");
  EXPECT_EQ(host.output, "");
}

struct RefusalCase {
  const char* label;
  std::string text;
  const char* reason;  // what the output line ends with
};

TEST_F(NewerProject, ARefusalNamesTheConfigurationTheBlockAndTheMissingOption) {
  const std::string fixture = Fixture("two-configurations.ewp");
  const RefusalCase cases[] = {
      {"missing option", Replaced(fixture, "<name>CCDefines</name>", "<name>CCDefinesGone</name>"),
       "configuration \"Debug\", block ICCARM: the option CCDefines is missing"},
      {"no FPU under either name", Replaced(fixture, "<name>FPU</name>", "<name>FPUGone</name>"),
       "configuration \"Debug\", block General: the option FPU (or FPU2) is missing"},
      {"5.x numbering: fixed values do not apply",
       Replaced(fixture, "<name>AMultibyteSupport</name>", "<name>AMultibyteSupportGone</name>"),
       "configuration \"Debug\", block AARM: the option AMultibyteSupport is missing"},
      {"state outside the mapping",
       Replaced(fixture, "<name>MacroChars</name>\n          <version>0</version>\n          <state>2</state>",
                "<name>MacroChars</name><version>0</version><state>7</state>"),
       "configuration \"Debug\", block AARM: the option MacroChars has the state \"7\", which the import does not "
       "take"},
      {"EWARM 4.x", Replaced(fixture, "<name>ILINK</name>", "<name>XLINK</name>"),
       "configuration \"Debug\", block ILINK: the project links with XLINK, as projects of EWARM 4.x do; the import "
       "takes ILINK projects only"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.label);
    RecordingHost other;
    TempDir folder;
    ASSERT_TRUE(other.loaded());
    other.root = new CXmlElement("QuorvaneProject");
    ASSERT_EQ(other.Initialize(folder / "host.qvproj"), 1);
    std::string path = folder.Write("p.ewp", c.text);
    MessageBoxResponder responder(kMessageBoxOk, 20000);
    EXPECT_EQ(other.plugin->ImportProject(other.root, path.c_str()), nullptr);
    ASSERT_EQ(responder.Wait().size(), 1u);
    const std::string reason = c.reason;
    ASSERT_GE(other.output.size(), reason.size()) << other.output;
    EXPECT_EQ(other.output.substr(other.output.size() - reason.size()), reason) << other.output;
    EXPECT_EQ(other.output.find(path + ": line "), 0u) << other.output;
  }
}

}  // namespace
