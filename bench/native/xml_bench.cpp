// Times loading and walking every element of .ewp documents with the plug-in's reader, pugixml and
// expat, in one run, and prints throughputs and ratios. The first document is generated (about 50 MB,
// or the size given with --size MB); every further argument names a file to measure as well.
#include <expat.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "EwpGenerator.h"
#include "import/XmlReader.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Walked {
  long elements = 0;
  long textBytes = 0;  // bytes of the text of leaf elements
};

struct Timing {
  double load = 1e30, walk = 1e30;  // best seconds of each phase
  Walked walked;
  double Total() const { return load + walk; }
};

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// Repeats run until at least minSeconds have passed and at least minRuns were made; keeps the best.
Timing Measure(const std::function<void(Timing&)>& run, double minSeconds, int minRuns) {
  Timing best;
  Timing warm;
  run(warm);  // caches and allocator warmed before anything counts
  auto start = Clock::now();
  for (int i = 0; i < minRuns || Seconds(start, Clock::now()) < minSeconds; ++i) {
    Timing t;
    run(t);
    if (t.load < best.load) best.load = t.load;
    if (t.walk < best.walk) best.walk = t.walk;
    best.walked = t.walked;
  }
  return best;
}

void WalkReader(CXmlReader& reader, Walked& w) {
  while (reader.NextChild()) {
    ++w.elements;
    w.textBytes += long(reader.ChildText().size());
    if (reader.EnterChild()) {
      WalkReader(reader, w);
      reader.LeaveElement();
    }
  }
}

void RunReader(const char* path, Timing& t) {
  auto a = Clock::now();
  CXmlReader reader;
  if (!reader.LoadFile(path)) std::fprintf(stderr, "reader: %s: %s\n", path, reader.ResultText().c_str());
  auto b = Clock::now();
  Walked w;
  if (reader.NextElement()) {
    ++w.elements;
    WalkReader(reader, w);
  }
  auto c = Clock::now();
  t.load = Seconds(a, b);
  t.walk = Seconds(b, c);
  t.walked = w;
}

void WalkPugi(const pugi::xml_node& node, Walked& w) {
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    ++w.elements;
    w.textBytes += long(std::strlen(child.child_value()));
    WalkPugi(child, w);
  }
}

void RunPugi(const char* path, Timing& t) {
  auto a = Clock::now();
  pugi::xml_document doc;
  pugi::xml_parse_result r = doc.load_file(path);
  if (!r) std::fprintf(stderr, "pugixml: %s: %s\n", path, r.description());
  auto b = Clock::now();
  Walked w;
  WalkPugi(doc, w);
  auto c = Clock::now();
  t.load = Seconds(a, b);
  t.walk = Seconds(b, c);
  t.walked = w;
}

struct ExpatState {
  Walked w;
  int depth = 0;
};

void RunExpat(const char* path, Timing& t) {
  auto a = Clock::now();
  FILE* f = std::fopen(path, "rb");
  std::string text;
  if (f) {
    std::fseek(f, 0, SEEK_END);
    long n = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    text.resize(size_t(n > 0 ? n : 0));
    size_t got = std::fread(&text[0], 1, text.size(), f);
    text.resize(got);
    std::fclose(f);
  }
  ExpatState state;
  XML_Parser parser = XML_ParserCreate(nullptr);
  XML_SetUserData(parser, &state);
  XML_SetElementHandler(
      parser, [](void* s, const XML_Char*, const XML_Char**) { static_cast<ExpatState*>(s)->w.elements++; },
      [](void*, const XML_Char*) {});
  XML_SetCharacterDataHandler(parser, [](void* s, const XML_Char*, int len) {
    static_cast<ExpatState*>(s)->w.textBytes += len;
  });
  if (XML_Parse(parser, text.data(), int(text.size()), 1) == XML_STATUS_ERROR)
    std::fprintf(stderr, "expat: %s: %s\n", path, XML_ErrorString(XML_GetErrorCode(parser)));
  XML_ParserFree(parser);
  auto b = Clock::now();
  t.load = Seconds(a, b);  // expat delivers the walk while it parses
  t.walk = 0;
  t.walked = state.w;
}

long FileSize(const char* path) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return -1;
  std::fseek(f, 0, SEEK_END);
  long n = std::ftell(f);
  std::fclose(f);
  return n;
}

void Report(const char* label, const char* path) {
  long size = FileSize(path);
  if (size <= 0) {
    std::printf("%s: cannot read %s\n", label, path);
    return;
  }
  double mb = double(size) / 1e6;
  double minSeconds = 1.0;
  int minRuns = size > 10000000 ? 3 : 20;
  Timing ours = Measure([&](Timing& t) { RunReader(path, t); }, minSeconds, minRuns);
  Timing pugi = Measure([&](Timing& t) { RunPugi(path, t); }, minSeconds, minRuns);
  Timing expat = Measure([&](Timing& t) { RunExpat(path, t); }, minSeconds, minRuns);
  std::printf("%s (%.2f MB)\n", label, mb);
  std::printf("  %-10s load %8.1f MB/s  walk %8.1f MB/s  total %8.1f MB/s  elements %ld  text %ld\n", "reader",
              mb / ours.load, mb / ours.walk, mb / ours.Total(), ours.walked.elements, ours.walked.textBytes);
  std::printf("  %-10s load %8.1f MB/s  walk %8.1f MB/s  total %8.1f MB/s  elements %ld  text %ld\n", "pugixml",
              mb / pugi.load, mb / pugi.walk, mb / pugi.Total(), pugi.walked.elements, pugi.walked.textBytes);
  std::printf("  %-10s parse and walk                          total %8.1f MB/s  elements %ld  text %ld\n",
              "expat", mb / expat.Total(), expat.walked.elements, expat.walked.textBytes);
  std::printf("  ratio      reader/pugixml %.2f   reader/expat %.2f   (total throughput; > 1 is faster)\n",
              pugi.Total() / ours.Total(), expat.Total() / ours.Total());
}

}  // namespace

int main(int argc, char** argv) {
  // Keep freed memory in the heap: repeated runs then measure the parsers, not page faults, and no
  // measurement depends on what the runs before it allocated.
  mallopt(M_MMAP_THRESHOLD, 256 << 20);
  mallopt(M_TRIM_THRESHOLD, 512 << 20);
  double sizeMb = 50;
  std::vector<const char*> files;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) sizeMb = std::atof(argv[++i]);
    else files.push_back(argv[i]);
  }
  const char* tmp = std::getenv("TMPDIR");
  std::string generated = std::string(tmp && *tmp ? tmp : "/tmp") + "/ostrevin-xml-bench.ewp";
  {
    std::string text = GenerateEwp(ShapeOfSize(size_t(sizeMb * 1e6)));
    FILE* f = std::fopen(generated.c_str(), "wb");
    if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size()) {
      std::fprintf(stderr, "cannot write %s\n", generated.c_str());
      return 1;
    }
    std::fclose(f);
  }
  Report("generated", generated.c_str());
  std::remove(generated.c_str());
  for (const char* path : files) {
    const char* slash = std::strrchr(path, '/');
    Report(slash ? slash + 1 : path, path);
  }
  return 0;
}
