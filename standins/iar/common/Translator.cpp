#include "Translator.h"

#include <windows.h>

#include <cstdio>

#include "Files.h"
#include "ObjectFile.h"
#include "SourceScan.h"

std::string OutputPath(const std::string& given, const std::string& source, const std::string& extension) {
  if (given.empty()) return StemOf(source) + extension;
  if (NamesFolder(given)) return JoinPath(given, StemOf(source) + extension);
  return given;
}

// The listing: a head naming the source, its numbered lines and the counts.
static std::string ListingText(const TranslateRequest& request, const std::string& source, const CToolOutput& out,
                               bool assembly) {
  const char* mark = assembly ? ";" : "#";
  std::string text;
  text += std::string(mark) + " Listing of " + source + " by the simulated " + request.tool + "\n";
  text += std::string(mark) + " Options:";
  for (const std::string& o : request.options) text += " " + o;
  text += "\n\n";
  std::string data;
  ReadWholeFile(source, data);
  size_t pos = 0;
  int number = 0;
  char head[32];
  while (pos < data.size()) {
    size_t end = data.find('\n', pos);
    if (end == std::string::npos) end = data.size();
    std::string line = data.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    snprintf(head, sizeof head, assembly ? "; %6d  " : "%6d  ", ++number);
    text += head + line + "\n";
    pos = end + 1;
  }
  text += "\n" + std::string(mark) + " Errors: " + std::to_string(out.errors) + "\n";
  text += std::string(mark) + " Warnings: " + std::to_string(out.warnings) + "\n";
  return text;
}

int Translate(const TranslateRequest& request) {
  CToolOutput out(request.family, request.tagged);
  out.control = request.control;
  out.Banner(request.title);
  for (const CommandProblem& p : request.problems) out.Message(Severity::Error, "", 0, 0, p.tag, p.text);
  if (request.source.empty()) {
    out.Message(Severity::Fatal, "", 0, 0, "Ms002", "no source file given");
    return out.Finish();
  }
  const std::string object = OutputPath(request.object, request.source, ".o");
  const bool assembler = request.family == ToolFamily::Assembler;
  ScanResult scan = ScanSource(request.source, request.includeDirs, assembler);
  if (!scan.sourceFound) {
    out.Message(Severity::Fatal, "", 0, 0, "Pe1696", "cannot open source file \"" + request.source + "\"");
    RemoveFile(object);
    return out.Finish();
  }
  out.Note("   Source file  =  " + scan.source);

  for (const ScanEvent& e : scan.events) {
    switch (e.kind) {
      case ScanEvent::FileOpened: out.FileRecord(e.file); break;
      case ScanEvent::Message: out.Message(e.severity, e.file, e.line, e.column, e.tag, e.text); break;
      case ScanEvent::Sleep:
        if (e.flush) fflush(stdout);
        Sleep(e.milliseconds);
        break;
    }
  }

  for (const ListingRequest& l : request.listings) {
    std::string path = OutputPath(l.target, scan.source, l.extension);
    if (!WriteWholeFile(path, ListingText(request, scan.source, out, l.assembly)))
      out.Message(Severity::Error, "", 0, 0, "Ms003", "could not create listing file \"" + path + "\"");
  }

  if (out.errors == 0) {
    ObjectText text;
    text.tool = request.tool;
    text.source = scan.source;
    text.options = request.options;
    text.includes = scan.includes;
    text.link = scan.link;
    if (!WriteWholeFile(object, FormatObject(text)))
      out.Message(Severity::Fatal, "", 0, 0, "Ms003", "could not create output file \"" + object + "\"");
  }
  if (out.errors) RemoveFile(object);
  out.Note("   Object file  =  " + FullPath(object));
  return out.Finish();
}
