/*
 * Writes an element tree as indented XML text and builds a tree from such text. The writer walks
 * the tree by its links and adds to the output string, checking tags and attribute names before it
 * writes them. The parser moves forward through the text, keeps a stack of elements whose end tag
 * is still due, and hangs each new element below the root under the top one at once. Its first
 * failure is recorded with line and column and ends the parse without a tree. Both sides convert
 * through the ANSI and UTF-8 functions and share the nesting limit.
 */
#include "XmlDocument.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <unordered_set>
#include <vector>

#include "TextCodec.h"

namespace {

bool IsNameStart(unsigned char c) {
  // Every byte from 0x80 up passes, so a name with non-ASCII letters is accepted in its UTF-8 form
  // without checking which letters they are.
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
}
bool IsNameChar(unsigned char c) {
  return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}
bool IsXmlName(const std::string& s) {
  if (s.empty() || !IsNameStart(static_cast<unsigned char>(s[0]))) return false;
  for (char c : s)
    if (!IsNameChar(static_cast<unsigned char>(c))) return false;
  return true;
}

void AppendEscaped(std::string& out, const std::string& utf8) {
  for (char ch : utf8) {
    unsigned char c = static_cast<unsigned char>(ch);
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      // These three must be references: written literally, they would read back as blanks in
      // ReadAttributeValue.
      case '\t': out += "&#9;"; break;
      case '\n': out += "&#10;"; break;
      case '\r': out += "&#13;"; break;
      default:
        if (c < 0x20) {
          // A byte 0x01 is written as U+F701, which Utf8ToAnsi turns back into 0x01.
          AppendUtf8(out, 0xF700 + c);  // not allowed in XML 1.0, even as a reference
        } else {
          out += ch;
        }
    }
  }
}

}  // namespace

namespace {

// Indentation stops growing here: a deep tree would otherwise cost its depth in blanks per line.
const int kMaxIndentLevels = 32;

void Indent(std::string& out, int level) {
  // Level 1 gets no blanks, level 3 gets four, and level 33 and deeper stay at 64.
  int steps = level - 1 < kMaxIndentLevels ? level - 1 : kMaxIndentLevels;
  if (steps > 0) out.append(static_cast<size_t>(steps) * 2, ' ');
}

bool TagOf(const CXmlElement* e, std::string* tag, std::string* error) {
  *tag = AnsiToUtf8(e->Tag());
  if (IsXmlName(*tag)) return true;
  *error = "the element tag \"" + *tag + "\" is not an XML name";
  return false;
}

// The start tag with the attributes; "/>" when the element has no children.
bool WriteStartTag(const CXmlElement* e, int level, std::string& out, std::string* error) {
  std::string tag;
  if (!TagOf(e, &tag, error)) return false;
  Indent(out, level);
  out += '<';
  out += tag;
  // The attributes form a ring through the element's own head node, which is not written as an
  // attribute, so the walk ends when it is back there.
  for (const XmlAttribute* a = e->head.next; a != &e->head; a = a->next) {
    std::string name = AnsiToUtf8(a->name.CStr());
    if (!IsXmlName(name)) {
      *error = "the attribute name \"" + name + "\" of a " + tag + " element is not an XML name";
      return false;
    }
    out += ' ';
    out += name;
    out += "=\"";
    AppendEscaped(out, AnsiToUtf8(a->value.CStr()));
    out += '"';
  }
  out += e->firstChild ? ">\n" : "/>\n";
  return true;
}

void WriteEndTag(const CXmlElement* e, int level, std::string& out) {
  Indent(out, level);
  out += "</";
  out += AnsiToUtf8(e->Tag());  // checked by its start tag
  out += ">\n";
}

}  // namespace

bool WriteXmlElement(const CXmlElement* top, int level, std::string& out, std::string* error) {
  // Depth first through the parent and sibling links: down to the first child, else on to the next
  // sibling after closing every parent that has none.
  const CXmlElement* e = top;
  for (;;) {
    if (level > kMaxElementLevels) {
      char text[96];
      snprintf(text, sizeof text, "the project tree is nested deeper than %d levels", kMaxElementLevels);
      *error = text;
      return false;
    }
    if (!WriteStartTag(e, level, out, error)) return false;
    if (e->firstChild) {
      e = e->firstChild;
      ++level;
      continue;
    }
    // For A holding B and D, with C inside B: after C this closes B and moves on to D, then after
    // D it closes A and stops. The test against top keeps siblings of top out of the text, and a
    // top without children ends here at once.
    while (e != top && !e->nextSibling) {
      e = e->parent;
      --level;
      WriteEndTag(e, level, out);
    }
    if (e == top) return true;
    e = e->nextSibling;
  }
}

namespace {

// A forward-only reader over the document text that knows its line and column.
class Parser {
 public:
  // Keeps a reference, so the text must outlive the parser.
  explicit Parser(const std::string& text) : s_(text) {}

  CXmlElement* Parse(std::string* error);

 private:
  bool AtEnd() const { return pos_ >= s_.size(); }
  char Peek(size_t ahead = 0) const { return pos_ + ahead < s_.size() ? s_[pos_ + ahead] : '\0'; }
  bool StartsWith(const char* t) const { return s_.compare(pos_, strlen(t), t) == 0; }
  void SkipSpace() {
    while (!AtEnd() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r')) ++pos_;
  }
  bool Fail(const std::string& what);
  bool SkipMisc();  // comments, processing instructions, blanks
  bool ReadName(std::string* name);
  bool ReadAttributeValue(std::string* value);
  bool ReadReference(std::string* value);
  bool ToAnsi(const std::string& utf8, std::string* ansi);

  const std::string& s_;
  size_t pos_ = 0;
  std::string error_;
};

bool Parser::Fail(const std::string& what) {
  // The first error stays, since it names the place where things went wrong; later calls just
  // return false.
  if (!error_.empty()) return false;
  size_t line = 1, column = 1;
  // The position is worked out only on failure, by a scan from the start. Continuation bytes are
  // not counted, so a column is a character, not a byte.
  for (size_t i = 0; i < pos_ && i < s_.size(); ++i) {
    if (s_[i] == '\n') { ++line; column = 1; }
    else if ((static_cast<unsigned char>(s_[i]) & 0xC0) != 0x80) ++column;
  }
  char where[64];
  snprintf(where, sizeof where, "line %u, column %u: ", static_cast<unsigned>(line), static_cast<unsigned>(column));
  error_ = where + what;
  return false;
}

bool Parser::SkipMisc() {
  for (;;) {
    SkipSpace();
    // The comment form must be tested before the plain "<!", which would refuse it. An XML
    // declaration is skipped as a processing instruction, so an encoding named in it has no
    // effect.
    if (StartsWith("<!--")) {
      size_t end = s_.find("-->", pos_ + 4);
      if (end == std::string::npos) return Fail("unterminated comment");
      pos_ = end + 3;
    } else if (StartsWith("<?")) {
      size_t end = s_.find("?>", pos_ + 2);
      if (end == std::string::npos) return Fail("unterminated processing instruction");
      pos_ = end + 2;
    } else if (StartsWith("<!")) {
      return Fail("document type declarations and CDATA are not part of a project file");
    } else {
      return true;
    }
  }
}

bool Parser::ReadName(std::string* name) {
  size_t start = pos_;
  if (AtEnd() || !IsNameStart(static_cast<unsigned char>(s_[pos_]))) return Fail("a name was expected");
  while (!AtEnd() && IsNameChar(static_cast<unsigned char>(s_[pos_]))) ++pos_;
  name->assign(s_, start, pos_ - start);
  return true;
}

bool Parser::ReadReference(std::string* value) {
  size_t end = s_.find(';', pos_);
  // pos_ stands on the '&'. The length limit stops a stray '&' from claiming a ';' far off in the
  // text.
  if (end == std::string::npos || end - pos_ > 12) return Fail("a malformed character reference");
  std::string ref = s_.substr(pos_ + 1, end - pos_ - 1);
  static const struct { const char* name; char ch; } kNamed[] = {
      {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
  for (const auto& n : kNamed)
    if (ref == n.name) { *value += n.ch; pos_ = end + 1; return true; }
  if (ref.size() < 2 || ref[0] != '#') return Fail("an unknown entity &" + ref + ";");
  bool hex = ref[1] == 'x';
  const char* digits = ref.c_str() + (hex ? 2 : 1);
  if (!*digits) return Fail("a malformed character reference");
  unsigned long cp = 0;
  for (const char* d = digits; *d; ++d) {
    int v = (*d >= '0' && *d <= '9') ? *d - '0'
          : hex && (*d >= 'a' && *d <= 'f') ? *d - 'a' + 10
          : hex && (*d >= 'A' && *d <= 'F') ? *d - 'A' + 10 : -1;
    if (v < 0) return Fail("a malformed character reference");
    // For &#13; this goes 1, then 13. Testing the range after each digit keeps cp from overflowing
    // on a long run of digits.
    cp = cp * (hex ? 16 : 10) + v;
    if (cp > 0x10FFFF) return Fail("a character reference out of range");
  }
  // Zero is refused because values are passed on as C strings, which it would cut short.
  if (cp == 0 || (cp >= 0xD800 && cp < 0xE000)) return Fail("a character reference out of range");
  AppendUtf8(*value, static_cast<unsigned>(cp));
  pos_ = end + 1;
  return true;
}

bool Parser::ReadAttributeValue(std::string* value) {
  char quote = Peek();
  if (quote != '"' && quote != '\'') return Fail("a quoted attribute value was expected");
  ++pos_;
  for (;;) {
    if (AtEnd()) return Fail("unterminated attribute value");
    char c = s_[pos_];
    if (c == quote) { ++pos_; return true; }
    if (c == '<') return Fail("'<' inside an attribute value");
    if (c == '&') {
      if (!ReadReference(value)) return false;
      continue;
    }
    // Literal white space in a value reads as a blank, as in any XML reader.
    *value += (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
    ++pos_;
  }
}

bool Parser::ToAnsi(const std::string& utf8, std::string* ansi) {
  if (Utf8ToAnsi(utf8, ansi)) return true;
  return Fail("a text that is not UTF-8 or has characters outside the ANSI code page");
}

CXmlElement* Parser::Parse(std::string* error) {
  if (StartsWith("\xEF\xBB\xBF")) pos_ = 3;
  // Owns the tree while it grows, so a failed parse frees what was built; open just points into
  // it.
  std::unique_ptr<CXmlElement> root;
  std::vector<CXmlElement*> open;  // the elements whose end tag is still to come
  if (!SkipMisc()) { *error = error_; return nullptr; }
  for (;;) {
    // The root is complete once nothing is open any more; this is the one way out of the loop
    // without an error.
    if (open.empty() && root) break;
    if (AtEnd()) { Fail(root ? "the document ends inside an element" : "no root element"); break; }
    if (Peek() != '<') { Fail("text content is not part of a project file"); break; }
    if (StartsWith("</")) {
      pos_ += 2;
      std::string name;
      if (!ReadName(&name)) break;
      SkipSpace();
      if (Peek() != '>') { Fail("'>' was expected"); break; }
      std::string ansi;
      if (!ToAnsi(name, &ansi)) break;
      if (strcmp(open.back()->Tag(), ansi.c_str()) != 0) { Fail("the end tag </" + name + "> does not match"); break; }
      ++pos_;
      open.pop_back();
    } else {
      ++pos_;
      std::string name, ansi;
      if (!ReadName(&name) || !ToAnsi(name, &ansi)) break;
      CXmlElement* e = new CXmlElement(ansi.c_str());
      // Linked before its attributes are read, so that a failure among them leaves no stray
      // element.
      if (open.empty()) root.reset(e); else open.back()->AppendChild(e);
      // e stands at level open.size() + 1.
      if (open.size() >= static_cast<size_t>(kMaxElementLevels)) {
        // With 1000 elements open the new one would be at level 1001, the first that is refused.
        char text[64];
        snprintf(text, sizeof text, "elements nested deeper than %d levels", kMaxElementLevels);
        Fail(text);
        break;
      }
      bool ok = true, selfClosed = false;
      std::unordered_set<std::string> seen;
      for (;;) {
        size_t before = pos_;
        SkipSpace();
        if (StartsWith("/>")) { pos_ += 2; selfClosed = true; break; }
        if (Peek() == '>') { ++pos_; break; }
        // Nothing was skipped, so two attributes touch, as in a="1"b="2", or something else
        // follows the name directly.
        if (pos_ == before) { ok = Fail("white space or the end of the tag was expected"); break; }
        std::string attr, attrAnsi, value, valueAnsi;
        if (!ReadName(&attr)) { ok = false; break; }
        SkipSpace();
        if (Peek() != '=') { ok = Fail("'=' was expected"); break; }
        ++pos_;
        SkipSpace();
        if (!ReadAttributeValue(&value) || !ToAnsi(attr, &attrAnsi) || !ToAnsi(value, &valueAnsi)) { ok = false; break; }
        // Names are compared in their ANSI form, the one handed to the tree.
        if (!seen.insert(attrAnsi).second) { ok = Fail("the attribute " + attr + " is given twice"); break; }
        e->SetAttribute(attrAnsi.c_str(), valueAnsi.c_str());
      }
      if (!ok) break;
      // A self-closed element never goes on the stack, so a root of this kind ends the loop on the
      // next pass.
      if (!selfClosed) open.push_back(e);
    }
    if (!open.empty() || !root) {
      if (!SkipMisc()) break;
    }
  }
  if (error_.empty()) {
    // Comments, processing instructions and blanks may follow the root; a second element or text
    // may not.
    if (SkipMisc() && !AtEnd()) Fail("content after the root element");
  }
  if (!error_.empty()) {
    *error = error_;
    return nullptr;
  }
  return root.release();
}

}  // namespace

CXmlElement* ParseXmlDocument(const std::string& utf8, std::string* error) {
  Parser parser(utf8);
  return parser.Parse(error);
}
