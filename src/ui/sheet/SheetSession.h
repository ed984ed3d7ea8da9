// What the settings sheet edits, apart from its window: the sections of the edited element, the
// working records the pages edit and their values at opening, the inheritance chains, and the
// commit of all of it through the host.
#pragma once
#include <memory>
#include <vector>

#include "project/XmlElement.h"
#include "settings/Sections.h"
#include "ui/sheet/RecordBaseline.h"
#include "ui/sheet/SheetLogic.h"

class ICoreDisplay;

class SheetSession {
 public:
  // element: the active Configuration in mode 0, else the File or Filter. Reads the records at once.
  SheetSession(SheetMode mode, CXmlElement* element);
  ~SheetSession();
  SheetSession(const SheetSession&) = delete;
  SheetSession& operator=(const SheetSession&) = delete;

  SheetMode mode() const { return mode_; }
  CXmlElement* element() const { return element_; }

  // Working records (the pages edit these); their values at opening are kept by the baselines.
  CParamRecord cParam;
  AsmParamRecord asmParam;
  GeneralRecord general;
  LinkerRecord linker;
  // Nearest first, the configuration's section last; empty in mode 0.
  std::vector<const CXmlElement*> cChain, asmChain;

  // Mode 0: the configuration's sections (null when missing) and the copies the pages edit. A copy
  // holds the section's tag from the start and its content once FillCopiesFor a page that edits it
  // ran (the sheet calls it before it creates the page) or a commit needs it.
  CXmlElement* generalSection = nullptr;
  CXmlElement* cParamSection = nullptr;
  CXmlElement* asmParamSection = nullptr;
  CXmlElement* linkerSection = nullptr;
  CXmlElement* userSection = nullptr;
  CXmlElement* outputSection = nullptr;
  CXmlElement* debugSection = nullptr;
  std::unique_ptr<CXmlElement> userCopy, outputCopy, debugCopy;

  // Modes 1, 2, 5: the element's own overrides for the active configuration, null when it has none.
  CXmlElement* cParamOverride = nullptr;
  CXmlElement* asmParamOverride = nullptr;

  bool deviceChanged = false;  // set by the device page when another device was chosen
  bool outputChanged = false;  // set when the IAR_Output copy reached the host
  // Mode 0: the general page, once built, which shows the core of a device chosen on the device page.
  ICoreDisplay* generalPage = nullptr;

  // Mode 0: fills the copies the page of kind edits from their sections, once.
  void FillCopiesFor(PageKind kind);

  // Mode 0: hands changed copies to the host, then commits linker, general, C/C++ and assembler.
  void CommitConfiguration();
  // Modes 1, 2, 5: removes the overrides and clears "LocalConfigure" when the records are the
  // defaults and inclusionAsParent; otherwise creates missing overrides, commits the records into
  // them and sets "LocalConfigure" 1.
  void CommitOverrides(bool inclusionAsParent);
  // Whether the file-mode records of this mode all equal the default records.
  bool RecordsAreDefaults() const;

  // The facts what-changed needs, except the file page's.
  ChangeFacts Facts() const;

 private:
  CXmlElement*& OverrideFor(const char* tag);
  void CommitRecord(const char* tag);
  // Keeps the values at opening of the record whose override is about to be removed.
  void BeforeRemoving(const char* tag);

  SheetMode mode_;
  CXmlElement* element_;
  bool userFilled_ = false, outputFilled_ = false, debugFilled_ = false;
  RecordBaseline<CParamRecord> cParamBaseline_;
  RecordBaseline<AsmParamRecord> asmParamBaseline_;
  RecordBaseline<GeneralRecord> generalBaseline_;
  RecordBaseline<LinkerRecord> linkerBaseline_;
};
