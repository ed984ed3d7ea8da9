// Times loading and walking every element of .ewp documents with the plug-in's reader, pugixml and
// expat, side by side, and prints the median throughput of each with its spread, and the reader's
// ratios to pugixml. Every repetition runs each parser once, in an order that turns from repetition to
// repetition, so that drifts of the machine fall on all of them alike. Every parser counts the same
// things: elements, leaf elements (no element children) and the bytes of the leaves' text.
//
// Inputs: a generated document in the workbench's shape (CRLF, Latin-1 declared; about 50 MB, or
// --size MB), for each --project FILE a document of that size built by repeating the body of that
// real project as UTF-8 with LF line ends and the same with CJK characters in its group and file
// names (0.4% of the bytes, or --cjk-percent P), and every further argument as a file read as it
// is. --keep-inputs keeps the generated documents and prints where they are. Each
// is measured under every --locale given (default: C and zh_CN.GBK, the code page 936 locale).
#include <expat.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <utility>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "EwpGenerator.h"
#include "import/XmlReader.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

struct Counts {
  long elements = 0;
  long leaves = 0;     // elements without element children
  long leafText = 0;   // bytes of the text of the leaves
};

struct Run {
  double load = 0, walk = 0;  // seconds for one pass (the mean of a batch for small inputs)
  Counts counts;
};

// --- the plug-in's reader -------------------------------------------------------------------------

void WalkReader(CXmlReader& reader, Counts& c) {
  if (!reader.NextElement()) return;
  ++c.elements;
  int depth = 0;
  for (;;) {
    if (reader.NextChild()) {
      ++c.elements;
      if (reader.Record(reader.ChildPos()).firstChild == 0) {
        ++c.leaves;
        c.leafText += long(reader.ChildText().size());
      } else {
        reader.EnterChild();
        ++depth;
      }
    } else if (depth > 0) {
      reader.LeaveElement();
      --depth;
    } else {
      break;
    }
  }
}

void RunReader(const char* path, Run& r) {
  auto a = Clock::now();
  CXmlReader reader;
  if (!reader.LoadFile(path)) std::fprintf(stderr, "reader: %s: %s\n", path, reader.ResultText().c_str());
  auto b = Clock::now();
  Counts c;
  WalkReader(reader, c);
  auto d = Clock::now();
  r.load += Seconds(a, b);
  r.walk += Seconds(b, d);
  r.counts = c;
}

// --- pugixml ----------------------------------------------------------------------------------------

// Depth first through pugixml's own links (first child, next sibling, parent), each node visited once:
// an element is counted when the walk comes down to it and settled as a leaf or not when the walk
// leaves it; the text of an element is its first text or CDATA child, as child_value() gives it. The
// state of the open elements is a stack that keeps its memory from walk to walk.
void WalkPugi(const pugi::xml_node& top, Counts& c) {
  struct Open {
    bool hasElement;
    long text;  // -1 until a text child is seen
  };
  static std::vector<Open> open;
  open.clear();
  pugi::xml_node node = top.first_child();
  while (node) {
    const pugi::xml_node_type type = node.type();
    pugi::xml_node down;
    if (type == pugi::node_element) {
      ++c.elements;
      if (!open.empty()) open.back().hasElement = true;
      open.push_back(Open{false, -1});
      down = node.first_child();
      if (!down) {  // no children: a leaf without text
        open.pop_back();
        ++c.leaves;
      }
    } else if ((type == pugi::node_pcdata || type == pugi::node_cdata) && !open.empty() && open.back().text < 0) {
      open.back().text = long(std::strlen(node.value()));
    }
    if (down) {
      node = down;
      continue;
    }
    // Up through every element whose last child this was, settling each.
    while (!node.next_sibling()) {
      node = node.parent();
      if (node == top) {
        node = pugi::xml_node();
        break;
      }
      const Open done = open.back();
      open.pop_back();
      if (!done.hasElement) {
        ++c.leaves;
        c.leafText += done.text > 0 ? done.text : 0;
      }
    }
    if (node) node = node.next_sibling();
  }
}

void RunPugi(const char* path, Run& r) {
  auto a = Clock::now();
  pugi::xml_document doc;
  pugi::xml_parse_result result = doc.load_file(path);
  if (!result) std::fprintf(stderr, "pugixml: %s: %s\n", path, result.description());
  auto b = Clock::now();
  Counts c;
  WalkPugi(doc, c);
  auto d = Clock::now();
  r.load += Seconds(a, b);
  r.walk += Seconds(b, d);
  r.counts = c;
}

// --- expat: its callbacks are the walk, so it has one phase -------------------------------------

struct ExpatState {
  Counts c;
  std::vector<char> hasChild;  // per open element: an element child was seen
  long text = 0;               // text of the innermost open element so far
};

void RunExpat(const char* path, Run& r) {
  auto a = Clock::now();
  std::string text;
  if (FILE* f = std::fopen(path, "rb")) {
    std::fseek(f, 0, SEEK_END);
    long n = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    text.resize(size_t(n > 0 ? n : 0));
    text.resize(std::fread(&text[0], 1, text.size(), f));
    std::fclose(f);
  }
  ExpatState state;
  XML_Parser parser = XML_ParserCreate(nullptr);
  XML_SetUserData(parser, &state);
  XML_SetElementHandler(
      parser,
      [](void* p, const XML_Char*, const XML_Char**) {
        ExpatState& s = *static_cast<ExpatState*>(p);
        ++s.c.elements;
        if (!s.hasChild.empty()) s.hasChild.back() = 1;
        s.hasChild.push_back(0);
        s.text = 0;
      },
      [](void* p, const XML_Char*) {
        ExpatState& s = *static_cast<ExpatState*>(p);
        if (!s.hasChild.back()) {
          ++s.c.leaves;
          s.c.leafText += s.text;
        }
        s.hasChild.pop_back();
        s.text = 0;
      });
  XML_SetCharacterDataHandler(parser, [](void* p, const XML_Char*, int len) { static_cast<ExpatState*>(p)->text += len; });
  if (XML_Parse(parser, text.data(), int(text.size()), 1) == XML_STATUS_ERROR)
    std::fprintf(stderr, "expat: %s: %s\n", path, XML_ErrorString(XML_GetErrorCode(parser)));
  XML_ParserFree(parser);
  auto b = Clock::now();
  r.load += Seconds(a, b);
  r.counts = state.c;
}

// --- measuring --------------------------------------------------------------------------------------

struct Parser {
  const char* name;
  void (*run)(const char*, Run&);
  bool hasWalk;
  std::vector<Run> runs;
};

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Half the interquartile range, in percent of the median.
double Spread(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  double q1 = v[v.size() / 4], q3 = v[(v.size() * 3) / 4];
  return 50.0 * (q3 - q1) / Median(v);
}

struct Figure {
  double median, spread;
};

Figure Throughput(const std::vector<Run>& runs, double mb, const std::function<double(const Run&)>& seconds) {
  std::vector<double> v;
  for (const Run& r : runs) v.push_back(mb / seconds(r));
  return Figure{Median(v), Spread(v)};
}

long FileSize(const char* path) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return -1;
  std::fseek(f, 0, SEEK_END);
  long n = std::ftell(f);
  std::fclose(f);
  return n;
}

// Whether every byte of the file is below 0x80.
bool AsciiFile(const char* path) {
  bool ascii = true;
  if (FILE* f = std::fopen(path, "rb")) {
    unsigned char buffer[65536];
    size_t n;
    while (ascii && (n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
      for (size_t i = 0; i < n && ascii; ++i) ascii = buffer[i] < 0x80;
    std::fclose(f);
  }
  return ascii;
}

// One pass of a parser, repeated batch times and averaged.
Run Pass(const Parser& p, const char* path, int batch) {
  Run r;
  for (int i = 0; i < batch; ++i) p.run(path, r);
  r.load /= batch;
  r.walk /= batch;
  return r;
}

void Report(const char* label, const char* locale, const char* path, int repetitions) {
  long size = FileSize(path);
  if (size <= 0) {
    std::printf("%s: cannot read %s\n", label, path);
    return;
  }
  double mb = double(size) / 1e6;
  std::vector<Parser> parsers = {{"reader", RunReader, true, {}}, {"pugixml", RunPugi, true, {}},
                                 {"expat", RunExpat, false, {}}};
  // Warm caches and the allocator, and size a batch so that one pass takes at least 20 ms.
  int batch = 1;
  for (Parser& p : parsers) {
    auto a = Clock::now();
    Pass(p, path, 1);
    double once = Seconds(a, Clock::now());
    batch = std::max(batch, int(0.02 / std::max(once, 1e-6)) + 1);
  }
  for (int rep = 0; rep < repetitions; ++rep) {
    for (size_t k = 0; k < parsers.size(); ++k) {
      Parser& p = parsers[(k + size_t(rep)) % parsers.size()];
      p.runs.push_back(Pass(p, path, batch));
    }
  }
  std::printf("%s, locale %s (%.2f MB, %d repetitions of %d passes)\n", label, locale, mb, repetitions, batch);
  std::printf("  %-8s %-18s %-18s %-18s %s\n", "", "load MB/s", "walk MB/s", "load+walk MB/s", "elements / leaves / leaf text");
  auto load = [](const Run& r) { return r.load; };
  auto walk = [](const Run& r) { return r.walk; };
  auto total = [](const Run& r) { return r.load + r.walk; };
  for (const Parser& p : parsers) {
    const Counts& c = p.runs.back().counts;
    Figure l = Throughput(p.runs, mb, load), t = Throughput(p.runs, mb, total);
    char walked[32] = "(in load)";
    if (p.hasWalk) {
      Figure w = Throughput(p.runs, mb, walk);
      std::snprintf(walked, sizeof walked, "%8.1f ±%4.1f%%", w.median, w.spread);
    }
    std::printf("  %-8s %8.1f ±%4.1f%%   %-18s %8.1f ±%4.1f%%   %ld / %ld / %ld\n", p.name, l.median, l.spread, walked,
                t.median, t.spread, c.elements, c.leaves, c.leafText);
  }
  // Ratios within each repetition (the parsers ran side by side), then their median.
  std::vector<double> loadRatio, totalRatio;
  for (int rep = 0; rep < repetitions; ++rep) {
    const Run& ours = parsers[0].runs[size_t(rep)];
    const Run& pugi = parsers[1].runs[size_t(rep)];
    loadRatio.push_back(pugi.load / ours.load);
    totalRatio.push_back((pugi.load + pugi.walk) / (ours.load + ours.walk));
  }
  std::printf("  reader/pugixml: load %.2f ±%.1f%%, load+walk %.2f ±%.1f%%   (> 1 is faster)\n", Median(loadRatio),
              Spread(loadRatio), Median(totalRatio), Spread(totalRatio));
  // The leaves' text is in the locale's character set for the reader and in UTF-8 for the peers: its
  // bytes agree only where the text is ASCII.
  const Counts& ours = parsers[0].runs.back().counts;
  const bool ascii = AsciiFile(path);
  for (size_t k = 1; k < parsers.size(); ++k) {
    const Counts& theirs = parsers[k].runs.back().counts;
    if (theirs.elements != ours.elements || theirs.leaves != ours.leaves || (ascii && theirs.leafText != ours.leafText))
      std::printf("  note: %s counts differ from the reader's\n", parsers[k].name);
  }
}

std::string ReadFile(const char* path) {
  std::string text;
  if (FILE* f = std::fopen(path, "rb")) {
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    std::fclose(f);
  }
  return text;
}

// A document of about bytes built from a real project: its text as UTF-8 with LF line ends (Latin-1
// converted, the declaration saying UTF-8), the body of its <project> element repeated.
std::string RepeatedProject(const std::string& original, size_t bytes) {
  std::string text;
  text.reserve(original.size());
  const size_t declarationEnd = original.find("?>");
  const bool latin1 = declarationEnd != std::string::npos &&
                      original.substr(0, declarationEnd).find("iso-8859-1") != std::string::npos;
  for (char ch : original) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c == '\r') continue;
    if (latin1 && c >= 0x80) {
      text += char(0xC0 | (c >> 6));
      text += char(0x80 | (c & 0x3F));
    } else {
      text += ch;
    }
  }
  size_t declared = text.find("iso-8859-1");
  if (latin1 && declared != std::string::npos && declared < text.find("?>")) text.replace(declared, 10, "UTF-8");
  size_t open = text.find("<project>");
  size_t close = text.rfind("</project>");
  if (open == std::string::npos || close == std::string::npos || close < open) return text;
  open += 9;
  const std::string body = text.substr(open, close - open);
  std::string out = text.substr(0, open);
  while (out.size() + body.size() < bytes) out += body;
  return out + text.substr(close);
}

// The same text with CJK characters in the names of its groups and files, as a project made on a
// Chinese system has them: each group name becomes CJK characters, each file's base name gets CJK
// characters before it ("main.c" -> "主程序main.c"), so many that about share (a fraction) of the
// bytes are non-ASCII. The characters come from a fixed list, picked by the name, so every
// repetition of a body names the same files the same way.
std::string WithCjkNames(const std::string& text, double share) {
  static const char* const kCharacters[] = {"驱", "动", "程", "序", "串", "口", "主", "函", "数", "配", "置", "文",
                                            "件", "系", "统", "时", "钟", "中", "断", "定", "器", "网", "络", "协",
                                            "议", "内", "存", "管", "理", "任", "务", "调", "度", "外", "设", "库"};
  const size_t kCount = sizeof kCharacters / sizeof kCharacters[0];
  // Where each name of a group or file is: the content of the <name> right after <group> or <file>.
  std::vector<std::pair<size_t, size_t>> names;
  for (size_t at = 0; (at = text.find('<', at)) != std::string::npos; ++at) {
    if (text.compare(at, 7, "<group>") != 0 && text.compare(at, 6, "<file>") != 0) continue;
    size_t open = text.find("<name>", at);
    size_t close = open == std::string::npos ? open : text.find("</name>", open);
    if (close == std::string::npos) break;
    names.push_back({open + 6, close});
    at = close;
  }
  if (names.empty()) return text;
  const double wanted = share * double(text.size()) / 3;  // CJK characters are three bytes in UTF-8
  const size_t perName = std::max<size_t>(1, size_t(wanted / double(names.size()) + 0.5));
  std::string out;
  out.reserve(text.size() + names.size() * perName * 3);
  size_t done = 0;
  for (const auto& n : names) {
    std::string name = text.substr(n.first, n.second - n.first);
    size_t hash = 5381;
    for (char c : name) hash = hash * 33 + static_cast<unsigned char>(c);
    std::string cjk;
    for (size_t k = 0; k < perName; ++k) cjk += kCharacters[(hash >> (k % 8)) % kCount], hash = hash * 31 + k;
    const bool group = text.compare(text.rfind('<', n.first - 7), 7, "<group>") == 0;
    size_t base = name.find_last_of("\\/");
    base = base == std::string::npos ? 0 : base + 1;
    out.append(text, done, n.first - done);
    out += group ? cjk : name.substr(0, base) + cjk + name.substr(base);
    done = n.second;
  }
  out.append(text, done, std::string::npos);
  return out;
}

// Percent of the bytes of text that are not ASCII.
double NonAsciiPercent(const std::string& text) {
  size_t high = 0;
  for (char c : text) high += static_cast<unsigned char>(c) >= 0x80;
  return text.empty() ? 0 : 100.0 * double(high) / double(text.size());
}

bool WriteFile(const std::string& path, const std::string& text) {
  FILE* f = std::fopen(path.c_str(), "wb");
  bool ok = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
  if (f) std::fclose(f);
  return ok;
}

struct Input {
  std::string label, path;
  bool temporary;
};

}  // namespace

int main(int argc, char** argv) {
  // Keep freed memory in the heap: repeated runs then measure the parsers, not page faults, and no
  // measurement depends on what the runs before it allocated.
  mallopt(M_MMAP_THRESHOLD, 256 << 20);
  mallopt(M_TRIM_THRESHOLD, 512 << 20);
  double sizeMb = 50;
  int repetitions = 11;
  double cjkShare = 0.004;
  bool keepInputs = false;
  std::vector<const char*> projects, files, locales;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) sizeMb = std::atof(argv[++i]);
    else if (std::strcmp(argv[i], "--project") == 0 && i + 1 < argc) projects.push_back(argv[++i]);
    else if (std::strcmp(argv[i], "--locale") == 0 && i + 1 < argc) locales.push_back(argv[++i]);
    else if (std::strcmp(argv[i], "--repetitions") == 0 && i + 1 < argc) repetitions = std::max(3, std::atoi(argv[++i]));
    else if (std::strcmp(argv[i], "--cjk-percent") == 0 && i + 1 < argc) cjkShare = std::atof(argv[++i]) / 100;
    else if (std::strcmp(argv[i], "--keep-inputs") == 0) keepInputs = true;
    else files.push_back(argv[i]);
  }
  if (locales.empty()) locales = {"C", "zh_CN.GBK"};
  const size_t bytes = size_t(sizeMb * 1e6);
  const char* tmp = std::getenv("TMPDIR");
  const std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/";

  std::vector<Input> inputs;
  inputs.push_back({"generated (CRLF, Latin-1)", folder + "ostrevin-xml-bench.ewp", true});
  if (!WriteFile(inputs.back().path, GenerateEwp(ShapeOfSize(bytes)))) {
    std::fprintf(stderr, "cannot write %s\n", inputs.back().path.c_str());
    return 1;
  }
  for (size_t i = 0; i < projects.size(); ++i) {
    std::string original = ReadFile(projects[i]);
    if (original.empty()) {
      std::fprintf(stderr, "cannot read %s\n", projects[i]);
      continue;
    }
    const char* slash = std::strrchr(projects[i], '/');
    const std::string name = slash ? slash + 1 : projects[i];
    const std::string repeated = RepeatedProject(original, bytes);
    std::string path = folder + "ostrevin-xml-bench-project" + std::to_string(i) + ".ewp";
    if (!WriteFile(path, repeated)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      continue;
    }
    inputs.push_back({"repeated " + name + " (UTF-8, LF)", path, true});
    // The same body with CJK names in its groups and files.
    const std::string cjk = WithCjkNames(repeated, cjkShare);
    path = folder + "ostrevin-xml-bench-project" + std::to_string(i) + "-cjk.ewp";
    if (!WriteFile(path, cjk)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      continue;
    }
    char percent[32];
    std::snprintf(percent, sizeof percent, "%.2f%%", NonAsciiPercent(cjk));
    inputs.push_back({"repeated " + name + " with CJK names (UTF-8, LF, " + percent + " non-ASCII bytes)", path, true});
  }
  for (const char* path : files) {
    const char* slash = std::strrchr(path, '/');
    inputs.push_back({slash ? slash + 1 : path, path, false});
  }

  for (const char* locale : locales) {
    if (!std::setlocale(LC_ALL, locale)) {
      std::printf("locale %s is not installed: skipped (see README.md)\n\n", locale);
      continue;
    }
    for (const Input& input : inputs) {
      Report(input.label.c_str(), locale, input.path.c_str(), repetitions);
      std::printf("\n");
      std::fflush(stdout);
    }
  }
  std::setlocale(LC_ALL, "C");
  for (const Input& input : inputs) {
    if (!input.temporary) continue;
    if (keepInputs) std::printf("kept %s: %s\n", input.label.c_str(), input.path.c_str());
    else std::remove(input.path.c_str());
  }
  return 0;
}
