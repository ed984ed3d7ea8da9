// Fuzz target: parse the input with SetText and with LoadFile (UTF-8 conversion included), check the
// element index's invariants, and walk every element with ChildText, ChildName and Attribute.
#include <unistd.h>

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "import/XmlReader.h"

namespace {

std::string g_file;

#define CHECK(c) \
  do {           \
    if (!(c)) __builtin_trap(); \
  } while (0)

// Every record lies inside the document, its tags inside the record, its links inside the index.
void CheckIndex(const CXmlReader& r) {
  const int32_t size = int32_t(r.Document().size());
  const int32_t count = r.ElementCount();
  CHECK(count < r.AllocatedRecords());
  CHECK(r.Record(0).length == size);
  for (int32_t i = 1; i <= count; ++i) {
    const ElemRecord& e = r.Record(i);
    CHECK(e.start >= 0 && e.length > 0 && e.start + e.length <= size);
    CHECK(e.StartTagLength() + e.EndTagLength() <= e.length);
    CHECK(e.parent >= 0 && e.parent < i);
    CHECK(e.firstChild == 0 || (e.firstChild > i && e.firstChild <= count));
    CHECK(e.nextSibling == 0 || (e.nextSibling > i && e.nextSibling <= count));
    CHECK(e.prevSibling > 0 && e.prevSibling <= count);
    CHECK(r.Document()[size_t(e.start)] == '<');
    if (e.firstChild) CHECK(r.Record(e.firstChild).parent == i);
  }
}

// Depth first over every element, without recursion.
void Walk(CXmlReader& r) {
  size_t bytes = 0;
  long visited = 0;
  while (r.NextElement()) {
    bytes += r.Attribute("a").size() + r.Attribute("encoding").size();
    for (;;) {
      if (r.NextChild()) {
        ++visited;
        bytes += r.ChildText().size() + r.ChildName().size();
        CHECK(r.EnterChild());
        bytes += r.Attribute("a").size() + r.Attribute("b").size();
      } else if (!r.LeaveElement()) {
        break;
      }
      CHECK(visited <= r.ElementCount());
    }
  }
  CHECK(visited < r.ElementCount() + 1);
  if (bytes == size_t(-1)) std::abort();  // keeps the reads
}

// The bytes below 0x80 that are not "?", in order.
std::string AsciiOf(const char* s, size_t n) {
  std::string out;
  for (size_t i = 0; i < n; ++i)
    if (static_cast<unsigned char>(s[i]) < 0x80 && s[i] != '?') out += s[i];
  return out;
}

// The conversion from UTF-8 never makes nor swallows a byte below 0x80 (so never markup): apart from
// the "?" it puts for what it cannot convert, those bytes are the input's, in order.
void CheckAsciiKept(const uint8_t* data, size_t size, const std::string& document) {
  CHECK(AsciiOf(reinterpret_cast<const char*>(data), size) == AsciiOf(document.data(), document.size()));
}

// Every character the conversion lost is a "?" of the document, listed once, in document order.
void CheckLost(const CXmlReader& r) {
  int32_t previous = -1;
  for (const XmlLostCharacter& l : r.LostCharacters()) {
    CHECK(l.offset > previous && size_t(l.offset) < r.Document().size());
    CHECK(r.Document()[size_t(l.offset)] == '?');
    CHECK(l.code == XmlLostCharacter::kMalformed || l.code >= 0x80);
    previous = l.offset;
  }
}

void Steps(CXmlReader& r) {
  for (int i = 0; i < 64 && r.NextNode(0) != NODE_END; ++i) r.Attribute("encoding");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // FUZZ_LOCALE=zh_CN.utf8 runs the multibyte paths (characters of up to four bytes).
  if (const char* locale = std::getenv("FUZZ_LOCALE")) std::setlocale(LC_ALL, locale);
  g_file = "/tmp/xml-reader-fuzz-" + std::to_string(getpid()) + ".xml";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* text = reinterpret_cast<const char*>(data);
  {
    CXmlReader r;
    if (size && (data[0] & 1)) r.SetDocFlags(XR_DOC_NOCASE);
    r.SetText(text, size);
    CheckIndex(r);
    Walk(r);
    Steps(r);
  }
  {
    FILE* f = std::fopen(g_file.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    CXmlReader r;
    r.LoadFile(g_file.c_str());
    CheckAsciiKept(data, size, r.Document());
    CheckLost(r);
    CheckIndex(r);
    Walk(r);
  }
  return 0;
}
