// Loading a document from a file: reading it, the declared encoding, and the conversion from UTF-8 to
// the process's multibyte character set.
#include <cerrno>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "import/XmlReader.h"
#include "win32/AsciiFold.h"

namespace {

const long kMaxFile = 0x7FFFFFF0L;  // offsets are 32-bit signed

// The standard library's text for an error number, cut before its first line break.
std::string ErrorText(int error) {
  std::string text = std::strerror(error);
  size_t cut = text.find_first_of("\r\n");
  if (cut != std::string::npos) text.resize(cut);
  return text;
}

// The encoding named by an XML declaration at the first '<', or "" when there is none.
std::string DeclaredEncoding(const std::string& text) {
  size_t lt = text.find('<');
  if (lt == std::string::npos || lt + 1 >= text.size() || text[lt + 1] != '?') return std::string();
  size_t end = text.find("?>", lt + 2);
  if (end == std::string::npos) return std::string();
  CXmlReader declaration;
  declaration.SetText(text.data() + lt, end + 2 - lt);
  declaration.NextNode(0);
  return declaration.Attribute("encoding");
}

bool IsUtf8Name(const std::string& encoding) {
  static const char kUtf8[] = "utf-8";
  if (encoding.size() < 5) return false;
  for (int i = 0; i < 5; ++i) {
    if (FoldAscii(encoding[size_t(i)]) != kUtf8[i]) return false;
  }
  return true;
}

// Bytes before the first byte from 0x80 up in s[0..n).
size_t AsciiRun(const unsigned char* s, size_t n) {
  size_t i = 0;
#if defined(__SSE2__)
  while (i + 64 <= n) {  // whole blocks first, folded into one test
    const __m128i* v = reinterpret_cast<const __m128i*>(s + i);
    __m128i any = _mm_or_si128(_mm_or_si128(_mm_loadu_si128(v), _mm_loadu_si128(v + 1)),
                               _mm_or_si128(_mm_loadu_si128(v + 2), _mm_loadu_si128(v + 3)));
    if (_mm_movemask_epi8(any)) break;
    i += 64;
  }
#else
  while (i + 64 <= n) {  // whole blocks first, folded into one test
    uint64_t any = 0;
    for (int k = 0; k < 8; ++k) {
      uint64_t word;
      std::memcpy(&word, s + i + 8 * k, 8);
      any |= word;
    }
    if (any & 0x8080808080808080ULL) break;
    i += 64;
  }
#endif
  while (i + 8 <= n) {
    uint64_t word;
    std::memcpy(&word, s + i, 8);
    if (word & 0x8080808080808080ULL) break;
    i += 8;
  }
  while (i < n && s[i] < 0x80) ++i;
  return i;
}

// The forms of UTF-8 sequences by lead byte: how many bytes follow, the lead's payload bits and the
// smallest code point the form may carry (a smaller one is an overlong form). A byte that cannot
// lead (a following byte, or one with bits 5, 4 and 3 set) has no form.
struct SequenceForm {
  int8_t follow;  // -1: not a lead byte
  uint8_t payload;
  uint32_t minimum;
};

constexpr SequenceForm FormOf(int lead) {
  return lead < 0xC0 ? SequenceForm{-1, 0, 0}
         : lead < 0xE0 ? SequenceForm{1, 0x1F, 0x80}
         : lead < 0xF0 ? SequenceForm{2, 0x0F, 0x800}
         : lead < 0xF8 ? SequenceForm{3, 0x07, 0x10000}
                       : SequenceForm{-1, 0, 0};
}

struct SequenceForms {
  SequenceForm v[256];
};

constexpr SequenceForms MakeSequenceForms() {
  SequenceForms t{};
  for (int c = 0; c < 256; ++c) t.v[c] = FormOf(c);
  return t;
}

constexpr SequenceForms kSequenceForms = MakeSequenceForms();

// Whether a decoded sequence names a character: not an overlong form, not a surrogate, not past
// U+10FFFF. Anything else is malformed bytes, never the character an overlong form spells.
inline bool IsCharacter(uint32_t code, const SequenceForm& form) {
  return code >= form.minimum && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

// Decodes UTF-8 sequence by sequence and converts each character with wctomb in the current
// locale. Malformed bytes (a byte that leads no sequence, a sequence cut short, an overlong form, a
// surrogate, a code point past U+10FFFF), a character from U+10000 up, or one the conversion
// rejects become one "?" each. Bytes below 0x80 always stand for themselves: no malformed sequence
// swallows or makes markup. Returns the number of such failures.
int ConvertFromUtf8(std::string& text) {
  const unsigned char* in = reinterpret_cast<const unsigned char*>(text.data());
  size_t n = text.size();
  std::string out;
  size_t capacity = n + 4;
  out.resize(capacity);
  size_t used = 0;
  int failures = 0;
  auto reserve = [&](size_t bytes) {
    while (capacity - used < bytes || capacity - used < 4) capacity *= 4;
    if (out.size() < capacity) out.resize(capacity);
  };
  std::wctomb(nullptr, 0);
  size_t i = 0;
  while (i < n) {
    size_t run = AsciiRun(in + i, n - i);
    if (run) {
      reserve(run);
      std::memcpy(&out[used], in + i, run);
      used += run;
      i += run;
      continue;
    }
    const SequenceForm& form = kSequenceForms.v[in[i]];
    uint32_t code = in[i++] & form.payload;
    bool ok = form.follow > 0;
    for (int k = 0; ok && k < form.follow; ++k) {
      if (i >= n || (in[i] & 0xC0) != 0x80) {
        ok = false;  // a byte that cannot follow is not consumed: it starts what comes next
        break;
      }
      code = (code << 6) | (in[i++] & 0x3F);
    }
    ok = ok && IsCharacter(code, form);
    char bytes[MB_LEN_MAX];
    int made = -1;
    if (ok && code < 0x10000) made = std::wctomb(bytes, wchar_t(code));
    if (made <= 0) {
      bytes[0] = '?';
      made = 1;
      ++failures;
    }
    reserve(size_t(made));
    std::memcpy(&out[used], bytes, size_t(made));
    used += size_t(made);
  }
  out.resize(used);
  text.swap(out);
  return failures;
}

}  // namespace

bool CXmlReader::LoadFile(const char* path) {
  FILE* file = path ? std::fopen(path, "rb") : nullptr;
  if (!file) {
    result_ = ErrorText(path ? errno : ENOENT);
    return false;
  }
  long length = -1;
  if (std::fseek(file, 0, SEEK_END) == 0) length = std::ftell(file);
  if (length < 0 || length > kMaxFile) {
    result_ = ErrorText(length < 0 ? errno : EFBIG);
    std::fclose(file);
    return false;
  }
  std::fseek(file, 0, SEEK_SET);
  doc_.clear();
  if (length > 0) {
    // In 64 KB pieces, each checked for plain ASCII (nothing to convert) while it is still in the
    // cache and then appended, so no second pass over the text is needed. The document is reserved,
    // not resized: resizing would first fill every byte with zeros. Without memory for the piece the
    // file is read in one call and checked afterwards.
    doc_.reserve(size_t(length));
    const size_t kPiece = 64 * 1024;
    std::unique_ptr<char[]> piece(new (std::nothrow) char[kPiece]);
    bool ascii = true;
    if (piece) {
      size_t got;
      while (doc_.size() < size_t(length) &&
             (got = std::fread(piece.get(), 1, std::min(kPiece, size_t(length) - doc_.size()), file)) > 0) {
        if (ascii) ascii = AsciiRun(reinterpret_cast<const unsigned char*>(piece.get()), got) == got;
        doc_.append(piece.get(), got);
      }
    } else {
      doc_.resize(size_t(length));
      doc_.resize(std::fread(&doc_[0], 1, size_t(length), file));
      ascii = AsciiRun(reinterpret_cast<const unsigned char*>(doc_.data()), doc_.size()) == doc_.size();
    }
    if (!ascii) {
      std::string encoding = DeclaredEncoding(doc_);
      if (encoding.empty() || IsUtf8Name(encoding)) ConvertFromUtf8(doc_);
    }
  }
  result_ = std::to_string(length) + " bytes";
  std::fclose(file);
  return Parse();
}
