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
#include <vector>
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

// One UTF-8 sequence at in[i] (a byte from 0x80 up), consumed: true with its code point when it names a
// character; false for malformed bytes (a byte that leads no sequence, a sequence cut short, an
// overlong form, a surrogate, a code point past U+10FFFF). A byte that cannot follow is not consumed:
// it starts what comes next, so no byte below 0x80 is ever swallowed.
inline bool DecodeSequence(const unsigned char* in, size_t n, size_t& i, uint32_t& code) {
  const SequenceForm& form = kSequenceForms.v[in[i]];
  code = in[i++] & form.payload;
  if (form.follow <= 0) return false;
  for (int k = 0; k < form.follow; ++k) {
    if (i >= n || (in[i] & 0xC0) != 0x80) return false;
    code = (code << 6) | (in[i++] & 0x3F);
  }
  return IsCharacter(code, form);
}

// wctomb in the current locale, with its answers kept by code point for one conversion: a document
// names the same few characters again and again, and the library's conversion of one character costs
// far more than a look-up. Kept only where the encoding has no shift state, so that the bytes of a
// character never depend on the characters before it.
class CharacterBytes {
 public:
  CharacterBytes() : cache_(std::wctomb(nullptr, 0) == 0) {
    if (cache_) entries_.reset(new (std::nothrow) Entry[kEntries]);
    if (entries_)
      for (size_t k = 0; k < kEntries; ++k) entries_[k].code = kNone;
  }
  // The bytes of code (below U+10000); the count, 0 or less when the conversion rejects it.
  int Convert(uint32_t code, char* bytes) {
    if (!entries_) return std::wctomb(bytes, wchar_t(code));
    Entry& e = entries_[code & (kEntries - 1)];
    if (e.code != code) {
      char made[MB_LEN_MAX];
      int count = std::wctomb(made, wchar_t(code));
      if (count > int(sizeof e.bytes)) {  // longer than an entry holds: not kept
        std::memcpy(bytes, made, size_t(count));
        return count;
      }
      e.code = code;
      e.count = count;
      if (count > 0) std::memcpy(e.bytes, made, size_t(count));
    }
    if (e.count > 0) std::memcpy(bytes, e.bytes, size_t(e.count));
    return e.count;
  }

 private:
  static const size_t kEntries = 1024;
  static const uint32_t kNone = 0xFFFFFFFFu;
  struct Entry {
    uint32_t code;
    int32_t count;
    char bytes[4];
  };
  bool cache_;
  std::unique_ptr<Entry[]> entries_;
};

// The bytes that stand for the sequence just decoded: its character in the current locale, or "?"
// (noted in lost) for malformed bytes, a character from U+10000 up and one the conversion rejects.
inline int CharacterOrMark(bool ok, uint32_t code, CharacterBytes& chars, char* bytes, size_t at,
                           std::vector<XmlLostCharacter>& lost) {
  int made = ok && code < 0x10000 ? chars.Convert(code, bytes) : -1;
  if (made > 0) return made;
  bytes[0] = '?';
  lost.push_back(XmlLostCharacter{int32_t(at), ok ? code : uint32_t(XmlLostCharacter::kMalformed)});
  return 1;
}

// Appends the conversion of in[i..n) to out: for the rest of a document whose characters came to take
// more bytes than their UTF-8 forms.
void AppendConverted(const unsigned char* in, size_t n, size_t i, std::string& out, CharacterBytes& chars,
                     std::vector<XmlLostCharacter>& lost) {
  while (i < n) {
    const size_t run = AsciiRun(in + i, n - i);
    out.append(reinterpret_cast<const char*>(in + i), run);
    i += run;
    if (i >= n) break;
    uint32_t code;
    const bool ok = DecodeSequence(in, n, i, code);
    char bytes[MB_LEN_MAX];
    const int made = CharacterOrMark(ok, code, chars, bytes, out.size(), lost);
    for (int k = 0; k < made; ++k) out.push_back(bytes[k]);  // mostly one or two bytes: no call
  }
}

// Converts text from UTF-8 to the current locale's multibyte characters, from offset from (the bytes
// before it are below 0x80), in place: a character mostly takes no more bytes than its UTF-8 form, so
// the output never overtakes the input. Where one would, the rest is converted from a copy. Every
// "?" put for what cannot be converted is noted in lost; bytes below 0x80 always stand for
// themselves, so no malformed sequence swallows or makes markup.
void ConvertFromUtf8(std::string& text, size_t from, std::vector<XmlLostCharacter>& lost) {
  CharacterBytes chars;
  char* s = &text[0];
  const unsigned char* in = reinterpret_cast<const unsigned char*>(s);
  const size_t n = text.size();
  size_t i = from, o = from;  // read and write offsets, o <= i
  while (i < n) {
    const size_t run = AsciiRun(in + i, n - i);
    if (run) {
      if (o != i) std::memmove(s + o, s + i, run);
      o += run;
      i += run;
      continue;
    }
    uint32_t code;
    const bool ok = DecodeSequence(in, n, i, code);
    char bytes[MB_LEN_MAX];
    const int made = CharacterOrMark(ok, code, chars, bytes, o, lost);
    if (o + size_t(made) > i) {  // would overwrite bytes not read yet
      std::string rest(s + i, n - i);
      text.resize(o);
      text.append(bytes, size_t(made));
      AppendConverted(reinterpret_cast<const unsigned char*>(rest.data()), rest.size(), 0, text, chars, lost);
      return;
    }
    std::memcpy(s + o, bytes, size_t(made));
    o += size_t(made);
  }
  text.resize(o);
}

// Whether the declared encoding of a document can be told from text, its start: the first '<' is
// there, and either no '?' follows it or the first "?>" after it is there as well.
bool EncodingKnown(const std::string& text) {
  const size_t lt = text.find('<');
  if (lt == std::string::npos || lt + 1 >= text.size()) return false;
  return text[lt + 1] != '?' || text.find("?>", lt + 2) != std::string::npos;
}

// The bytes at the end of in[0..n) that open a UTF-8 sequence which the bytes after them may complete:
// a lead byte followed only by fewer following bytes than its form takes. 0 to 3.
size_t OpenSequence(const unsigned char* in, size_t n) {
  for (size_t k = 1; k <= 3 && k <= n; ++k) {
    const unsigned char c = in[n - k];
    if ((c & 0xC0) == 0x80) continue;  // a following byte: look further back
    const SequenceForm& form = kSequenceForms.v[c];
    return form.follow > 0 && size_t(form.follow) > k - 1 ? k : 0;
  }
  return 0;
}

}  // namespace

bool CXmlReader::LoadFile(const char* path) {
  FILE* file = path ? std::fopen(path, "rb") : nullptr;
  if (!file) {
    result_ = ErrorText(path ? errno : ENOENT);
    return false;
  }
  std::setvbuf(file, nullptr, _IONBF, 0);  // every read goes straight into the reader's memory
  long length = -1;
  if (std::fseek(file, 0, SEEK_END) == 0) length = std::ftell(file);
  if (length < 0 || length > kMaxFile) {
    result_ = ErrorText(length < 0 ? errno : EFBIG);
    std::fclose(file);
    return false;
  }
  std::fseek(file, 0, SEEK_SET);
  doc_.clear();
  lost_.clear();
  if (length > 0) ReadDocument(file, size_t(length));
  result_ = std::to_string(length) + " bytes";
  std::fclose(file);
  return Parse();
}

// A file up to kOneRead bytes is read in one call, straight into the document. A larger one is read
// in pieces that are checked for plain ASCII while they are still in the cache and appended: the
// document is reserved, not resized, as resizing would first fill every byte with zeros. From the
// first piece with a byte from 0x80 up, once the declaration shows that the text is UTF-8, every
// piece is converted as it is appended, a sequence cut by the end of a piece being carried over to
// the next; so no second pass over the text is needed. Where the declaration cannot be told yet,
// or memory for the piece is lacking, the text is converted after it is read, in place.
void CXmlReader::ReadDocument(FILE* file, size_t length) {
  const size_t kOneRead = 1 << 20;
  const size_t kPiece = 64 * 1024;
  const size_t kCarry = 3;  // the most bytes of an open sequence
  const size_t kPage = 4096;
  size_t high = std::string::npos;  // offset of the first byte from 0x80 up, while not converted
  std::unique_ptr<char[]> piece(length > kOneRead ? new (std::nothrow) char[kPage + kPiece + kCarry] : nullptr);
  if (!piece) {
    doc_.resize(length);
    doc_.resize(std::fread(&doc_[0], 1, length, file));
    const size_t run = AsciiRun(reinterpret_cast<const unsigned char*>(doc_.data()), doc_.size());
    if (run < doc_.size()) high = run;
  } else {
    doc_.reserve(length);
    enum class Mode { kAscii, kConvert, kAsRead } mode = Mode::kAscii;
    std::unique_ptr<CharacterBytes> chars;
    size_t read = 0, carried = 0;
    // The piece starts half a page away from the document's address within a page: a copy whose
    // source and destination share their low twelve address bits has its loads wait on its stores
    // (4K aliasing), which made every large load a third slower.
    const uintptr_t from = reinterpret_cast<uintptr_t>(piece.get()), to = reinterpret_cast<uintptr_t>(doc_.data());
    char* const buffer = piece.get() + ((to + kPage / 2 - from) & (kPage - 1));
    while (read < length) {
      const size_t got = std::fread(buffer + carried, 1, std::min(kPiece, length - read), file);
      if (!got) break;
      read += got;
      const unsigned char* in = reinterpret_cast<const unsigned char*>(buffer);
      size_t n = carried + got;
      carried = 0;
      if (mode == Mode::kAscii) {
        const size_t run = AsciiRun(in, n);
        if (run == n) {
          doc_.append(buffer, n);
          continue;
        }
        high = doc_.size() + run;
        doc_.append(buffer, n);
        mode = Mode::kAsRead;
        if (!EncodingKnown(doc_)) continue;  // settled once the whole text is there
        const std::string encoding = DeclaredEncoding(doc_);
        if (!encoding.empty() && !IsUtf8Name(encoding)) {
          high = std::string::npos;  // another encoding: the bytes stay as they are
          continue;
        }
        doc_.resize(high);
        high = std::string::npos;
        mode = Mode::kConvert;
        chars.reset(new CharacterBytes);
        in += run;
        n -= run;
      } else if (mode == Mode::kAsRead) {
        doc_.append(buffer, n);
        continue;
      }
      const size_t open = read < length ? OpenSequence(in, n) : 0;
      AppendConverted(in, n - open, 0, doc_, *chars, lost_);
      std::memmove(buffer, in + n - open, open);
      carried = open;
    }
    if (carried) AppendConverted(reinterpret_cast<const unsigned char*>(buffer), carried, 0, doc_, *chars, lost_);
  }
  if (high != std::string::npos) {
    const std::string encoding = DeclaredEncoding(doc_);
    if (encoding.empty() || IsUtf8Name(encoding)) ConvertFromUtf8(doc_, high, lost_);
  }
}
