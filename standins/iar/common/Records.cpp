/*
 * Prints a tool's banner, notes, diagnostics and closing summary to stdout, either as plain text
 * or as tagged records, depending on tagged_. Message passes every diagnostic through
 * CDiagnosticControl::Apply, which can drop it or change its severity, and counts what remains.
 * Finish reports those counts and derives the return code from them, so it belongs after the last
 * message. The banner has to come before the first record.
 */
#include "Records.h"

#include <cstdio>

#include "CommandLine.h"

// Shared part of every banner; with the title line it is longer than the 330 characters that
// the build engine skips before it looks for records.
static const char kBannerText[] =
    "   Simulated tool for the tests and demonstrations of the Ostrevin plug-in.\n"
    "   It accepts the options the plug-in passes, reads its inputs, writes its outputs\n"
    "   and reports in the tool's tagged format when \"--IDE2\" is given.\n"
    "   Directives in sources ask for messages: // sim: warning|remark|error|fatal TAG text,\n"
    "   and for link messages: // sim: link-warning|link-error TAG text.\n"
    "\n";

// Keeps a text inside one quoted field on one line: quotes and backslashes gain a backslash, a
// line feed becomes the two characters \n, and carriage returns are dropped.
std::string EscapeRecordText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c != '\r') {
      out += c;
    }
  }
  return out;
}

void CDiagnosticControl::Suppress(const std::string& tagList) {
  for (const std::string& tag : SplitAt(tagList, ',')) suppressed_.push_back(tag);
}

void CDiagnosticControl::Reclassify(const std::string& tagList, Severity to) {
  for (const std::string& tag : SplitAt(tagList, ',')) moved_.emplace_back(tag, to);
}

bool CDiagnosticControl::Apply(const std::string& tag, Severity& severity) const {
  // Fatal messages skip all the rules, so no option can hide or soften them.
  if (severity == Severity::Fatal) return true;
  // Suppression is tested against the tag before any move, so a suppressed tag stays silent even
  // if it was also reclassified.
  for (const std::string& t : suppressed_)
    if (t == tag) return false;
  for (const auto& m : moved_)  // the last option naming the tag wins
    if (m.first == tag) severity = m.second;
  // The blanket warning rules see the severity after reclassification: a warning moved to error
  // survives warningsOff, and a remark moved to warning does not. As this test comes first,
  // warningsOff wins over warningsAreErrors.
  if (severity == Severity::Warning && warningsOff) return false;
  if (severity == Severity::Warning && warningsAreErrors) severity = Severity::Error;
  return true;
}

int CToolOutput::TypeOf(Severity s) const {
  switch (s) {
    case Severity::Remark: return 3;
    case Severity::Warning: return 10;
    // The assembler family reports errors and fatal errors under one number; the other family
    // tells them apart.
    case Severity::Error: return family_ == ToolFamily::Assembler ? 14 : 11;
    case Severity::Fatal: return family_ == ToolFamily::Assembler ? 14 : 12;
  }
  return 11;
}

// Printed in tagged mode too, since the stretch that the engine skips must be filled before any
// record.
void CToolOutput::Banner(const std::string& title) {
  fputs("\n   ", stdout);
  fputs(title.c_str(), stdout);
  fputs("\n", stdout);
  fputs(kBannerText, stdout);
}

void CToolOutput::Note(const std::string& line) {
  // Plain lines are for a human reader and stay out of the tagged stream.
  if (tagged_) return;
  fputs(line.c_str(), stdout);
  fputs("\n", stdout);
}

void CToolOutput::FileRecord(const std::string& fullPath) {
  if (!tagged_) return;
  fprintf(stdout, "$$TOOL_BEGIN $$VERSION \"2\" $$FILEPATH \"%s\" $$TOOL_END\n", fullPath.c_str());
}

void CToolOutput::Message(Severity severity, const std::string& file, int line, int column, const std::string& tag,
                          const std::string& text) {
  // Runs before the counting because it may change severity: a warning raised to an error adds to
  // errors, and a dropped message adds to neither count.
  if (!control.Apply(tag, severity)) return;
  if (severity == Severity::Warning) ++warnings;
  if (severity == Severity::Error || severity == Severity::Fatal) ++errors;

  if (!tagged_) {
    // Indexed by the severity's numeric value, so the words must follow the order of the
    // enumerators.
    static const char* const kWords[] = {"Remark", "Warning", "Error", "Fatal error"};
    if (line > 0) fprintf(stdout, "\n\"%s\",%d  ", file.c_str(), line);
    fprintf(stdout, "%s[%s]: %s\n", kWords[static_cast<int>(severity)], tag.c_str(), text.c_str());
    return;
  }
  std::string record = "$$TOOL_BEGIN $$VERSION \"2\" $$MSG_BEGIN";
  if (!file.empty()) record += " $$FILEPATH \"" + file + "\"";
  // A line of 0 or less means no position, and the field is left out. A missing column is reported
  // as 1.
  if (line > 0) {
    record += family_ == ToolFamily::Assembler ? " $$COM_POS \"" : " $$MSG_POS \"";
    record += std::to_string(line) + "\" \"" + std::to_string(column > 0 ? column : 1) + "\"";
  }
  record += " $$TYPE \"" + std::to_string(TypeOf(severity)) + "\"";
  record += " $$TAG \"" + tag + "\"";
  record += " $$TXT_BEGIN \"" + EscapeRecordText(text) + "\" $$TOOL_END\n";
  fputs(record.c_str(), stdout);
}

int CToolOutput::Finish() {
  std::string summary = errors ? "Errors: " + std::to_string(errors) : std::string("Errors: none");
  summary += warnings ? "\nWarnings: " + std::to_string(warnings) : std::string("\nWarnings: none");
  summary += "\n";
  if (tagged_) {
    // The summary's line breaks are escaped to keep it in one record: "Errors: none\nWarnings:
    // none\n".
    fprintf(stdout, "$$TOOL_BEGIN $$VERSION \"2\" $$MSG_BEGIN $$TYPE \"2\" $$TXT_BEGIN \"%s\" $$TOOL_END\n",
            EscapeRecordText(summary).c_str());
    fputs(" $$TOOL_EXIT\n", stdout);
  } else {
    fputs("\n", stdout);
    fputs(summary.c_str(), stdout);
  }
  fflush(stdout);
  // Warnings alone still return 0; a single error or fatal error gives 2.
  return errors ? 2 : 0;
}
