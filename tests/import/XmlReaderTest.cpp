// Parsing: the result text of every kind of problem, well-formed documents, and the element index.
#include <gtest/gtest.h>

#include <string>

#include "import/XmlReader.h"

namespace {

// Parses texts held in memory and checks the result text, the well-formed flag and the element
// index built from them. Record 0 stands for the document and elements are numbered from 1 in the
// order of their start tags, with parents, children and siblings linked by those numbers. Some
// tests read the records directly, others walk them with the cursor to show that the links hold. A
// failed parse still leaves an index, and many tests examine exactly that repaired structure.
struct ParseCase {
  const char* text;
  const char* result;
};

// Offsets count bytes from the start of the text. In the message for a mismatched pair, the start
// tag's offset is that of its '<', but the end tag's is that of the '/' after it: in <a><b></a>
// the end tag begins at 6 and is reported at 7. The other messages give the position of the '<'.
TEST(XmlReaderParse, MalformedInputsGiveTheirResultText) {
  // The end tag takes 3 + 1100 + 1 = 1104 bytes, more than a record can hold. The string is named
  // because the case table keeps a pointer into it.
  const std::string longEndTag = "<a></a" + std::string(1100, ' ') + ">";
  const ParseCase cases[] = {
      {"", "Empty document"},
      {"<?xml version=\"1.0\"?>", "No root element"},
      {"  text only  ", "No root element"},
      {"<a/><b/>", "Root element has sibling"},
      {"<a></a><!-- --><b></b>", "Root element has sibling"},
      {"<a><b></a>", "End tag 'a' at offset 7 does not match start tag 'b' at offset 3"},
      {"<a></b></a>", "No start tag for end tag 'b' at offset 3"},
      {"</a>", "No root element"},
      {"<a>text", "Element 'a' at offset 0 not ended"},
      {"<r><a>text</r>", "End tag 'r' at offset 11 does not match start tag 'a' at offset 3"},
      // Closing an unended element moves its children up: here b becomes a second top element.
      {"<a><b>", "Root element has sibling"},
      {"<a><!-x></a>", "Incorrect comment tag at offset 3"},
      {"<a><1/></a>", "Incorrect tag name character at offset 3"},
      {"<a>< b/></a>", "Incorrect tag name character at offset 3"},
      {"<a><!x></a>", "Incorrect ! tag at offset 3"},
      {"<a><![x]></a>", "Incorrect tag at offset 3"},
      {"<a><!DOCTYPE d [<!DOCTYPE e>]></a>", "Incorrect ! tag at offset 3"},
      {"<a><!DOCTYPE d [<![CDATA[x]]>]></a>", "Incorrect ! tag at offset 3"},
      {"<a><!DOCTYPE d [<!-x>]></a>", "Incorrect comment tag at offset 3"},
      {"<a><b x='1", "Element tag at offset 3 unterminated"},
      {"<a><b x=\">\"", "Element tag at offset 3 unterminated"},
      {"<a></a", "Element end tag at offset 3 unterminated"},
      {"<a><![CDATA[x]]", "CDATA Section at offset 3 unterminated"},
      {"<a><?pi x", "Processing instruction at offset 3 unterminated"},
      {"<a><!-- x --", "Comment at offset 3 unterminated"},
      {"<a><!DOCTYPE x", "Doctype at offset 3 unterminated"},
      {"<a><!DOCTYPE x [<!-- y", "Doctype at offset 3 unterminated"},
      {"<a><!DOCTYPE x [<?p", "Doctype at offset 3 unterminated"},
      {"<a><!ENTITY e", "Doctype at offset 3 unterminated"},
      {"<a><", "tag at offset 3 unterminated"},
      {"<a><!", "tag at offset 3 unterminated"},
      {"<a><!-", "tag at offset 3 unterminated"},
      {"<a><![", "tag at offset 3 unterminated"},
      // Only the first problem is reported.
      {"<a></b><1></a>", "No start tag for end tag 'b' at offset 3"},
      {"<a><!x>", "Incorrect ! tag at offset 3"},
      // The record holds end tags of up to 1023 bytes.
      {longEndTag.c_str(), "Element end tag at offset 3 too long"},
  };
  for (const ParseCase& c : cases) {
    CXmlReader reader;
    EXPECT_FALSE(reader.SetText(c.text)) << c.text;
    EXPECT_EQ(reader.ResultText(), c.result) << c.text;
    EXPECT_FALSE(reader.WellFormed()) << c.text;
  }
}

// Most of these put '>' or '<' where it must not end or start a tag: in a quoted value, a CDATA
// section, a comment, a processing instruction or a doctype's internal part.
TEST(XmlReaderParse, WellFormedInputsGiveNoResultText) {
  const char* cases[] = {
      "<a/>",
      "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n\r\n<project>\r\n</project>\r\n",
      "<a x='>'/>",
      "<a><![CDATA[<b>]]></a>",
      "<a><!DOCTYPE d [<!ELEMENT a ANY><!-- > --><?p > ?>]><b/></a>",
      "<!DOCTYPE a><a/>",
      "<a><!-- <b> --><?pi <c>?>text</a>",
      "<a:b _x=\"1\"><c/></a:b >",
      "<a></a/>",  // the end tag's name continues with '/'
  };
  for (const char* text : cases) {
    CXmlReader reader;
    EXPECT_TRUE(reader.SetText(text)) << text << ": " << reader.ResultText();
    EXPECT_EQ(reader.ResultText(), "") << text;
  }
}

// In <a x=1/> the slash belongs to the unquoted value, and in <a x/> it follows an attribute name,
// so both are plain start tags whose element is never closed.
TEST(XmlReaderParse, EmptyElementNeedsSlashAfterNameBlankOrQuote) {
  struct {
    const char* text;
    bool empty;
  } cases[] = {
      {"<a/>", true}, {"<a />", true}, {"<a x=\"1\"/>", true}, {"<a x='>'/>", true},
      {"<a x=1/>", false}, {"<a x/>", false},
  };
  for (auto& c : cases) {
    CXmlReader reader;
    // The return value is not checked here, since two of the cases are meant to fail; WellFormed
    // is compared below.
    reader.SetText(c.text);
    ASSERT_EQ(reader.ElementCount(), 1) << c.text;
    const ElemRecord& r = reader.Record(1);
    EXPECT_EQ(!(r.flagsLevel & XR_UNENDED), c.empty) << c.text;
    EXPECT_EQ(reader.WellFormed(), c.empty) << c.text;
    // Holds for both kinds: an empty element has nothing but its tag, and an unended one has its
    // length cut back to the start tag.
    EXPECT_EQ(r.length, r.StartTagLength()) << c.text;
  }
}

// The elements are r, a, b, c and d as records 1 to 5. ElementCount leaves out record 0, the
// document itself, whose length is the whole text.
TEST(XmlReaderParse, RecordsOfANestedDocument) {
  CXmlReader reader;
  const std::string text = "<r><a>x</a><b/><c><d/></c></r>";
  ASSERT_TRUE(reader.SetText(text.c_str()));
  ASSERT_EQ(reader.ElementCount(), 5);
  const ElemRecord& root = reader.Record(0);
  EXPECT_EQ(root.length, int32_t(text.size()));
  EXPECT_EQ(root.firstChild, 1);
  const ElemRecord& r = reader.Record(1);
  EXPECT_EQ(r.start, 0);
  EXPECT_EQ(r.length, int32_t(text.size()));
  EXPECT_EQ(r.StartTagLength(), 3);
  EXPECT_EQ(r.EndTagLength(), 4);
  // One field holds both the flags and the nesting level. Levels start at 0 for the top element,
  // so a, b and c are at 1 and d is at 2.
  EXPECT_EQ(r.flagsLevel, XR_FIRST_CHILD | 0u);
  EXPECT_EQ(r.firstChild, 2);
  const ElemRecord& a = reader.Record(2);
  EXPECT_EQ(a.start, 3);
  // From the '<' of the start tag through the end tag: 3 + 1 + 4 bytes for <a>x</a>.
  EXPECT_EQ(a.length, 8);
  EXPECT_EQ(a.flagsLevel, XR_FIRST_CHILD | 1u);
  EXPECT_EQ(a.nextSibling, 3);
  EXPECT_EQ(a.prevSibling, 4);  // the first child names the last one
  const ElemRecord& b = reader.Record(3);
  EXPECT_EQ(b.length, 4);
  EXPECT_EQ(b.EndTagLength(), 0);
  EXPECT_EQ(b.prevSibling, 2);
  EXPECT_EQ(b.flagsLevel, 1u);
  const ElemRecord& d = reader.Record(5);
  EXPECT_EQ(d.parent, 4);
  EXPECT_EQ(d.flagsLevel, XR_FIRST_CHILD | 2u);
}

TEST(XmlReaderParse, UnendedElementGivesItsChildrenToItsParent) {
  CXmlReader reader;
  // b is closed by </a> without its end tag; c and d become a's children after b.
  EXPECT_FALSE(reader.SetText("<a><b><c/><d>t</d></a>"));
  ASSERT_EQ(reader.ElementCount(), 4);
  const ElemRecord& b = reader.Record(2);
  EXPECT_TRUE(b.flagsLevel & XR_UNENDED);
  // An unended element keeps only its start tag and has no children left.
  EXPECT_EQ(b.length, b.StartTagLength());
  EXPECT_EQ(b.firstChild, 0);
  EXPECT_TRUE(reader.Record(0).flagsLevel & XR_ILL_FORMED);
  const char* expected[] = {"b", "c", "d"};
  ASSERT_TRUE(reader.NextElement("a"));
  for (const char* name : expected) {
    ASSERT_TRUE(reader.NextChild()) << name;
    EXPECT_EQ(reader.ChildName(), name);
    EXPECT_EQ(reader.Record(reader.ChildPos()).parent, 1) << name;
    // c and d were at level 2 inside b, so moving them up must also lower their level, not just
    // change the parent.
    EXPECT_EQ(reader.Record(reader.ChildPos()).flagsLevel & XR_LEVEL_MASK, 1u) << name;
  }
  EXPECT_FALSE(reader.NextChild());
  // c was the first child of b; in a's list it comes after b, so the mark has to be removed.
  EXPECT_EQ(reader.Record(3).flagsLevel & XR_FIRST_CHILD, 0u);
  // The failed move kept d selected; d's parent is now a, so leaving d returns to a.
  EXPECT_EQ(reader.ChildText(), "t");
  ASSERT_TRUE(reader.EnterChild());
  ASSERT_TRUE(reader.LeaveElement());
  EXPECT_EQ(reader.CurrentPos(), 1);
  // a is a top-level element, so its parent is the document record.
  EXPECT_EQ(reader.ParentPos(), 0);
}

TEST(XmlReaderParse, StrayEndTagIsIgnoredAndTheMismatchedInnerElementUnended) {
  CXmlReader stray;
  EXPECT_FALSE(stray.SetText("<a></b></a>"));
  ASSERT_EQ(stray.ElementCount(), 1);
  EXPECT_FALSE(stray.Record(1).flagsLevel & XR_UNENDED);  // a still closes normally
  // All 11 bytes, with the stray </b> inside: 3 + 4 + 4.
  EXPECT_EQ(stray.Record(1).length, 11);
  EXPECT_TRUE(stray.Record(1).flagsLevel & XR_ERROR_INSIDE);

  CXmlReader inner;
  EXPECT_FALSE(inner.SetText("<a><b></a>"));
  EXPECT_TRUE(inner.Record(2).flagsLevel & XR_UNENDED);
  EXPECT_EQ(inner.Record(2).length, 3);  // its start tag
  EXPECT_EQ(inner.Record(1).length, 10);
}

// The end tag of r closes c, b and a in turn, and each hands its children on to the element around
// it, placed right after itself. z goes to b, then y, c and z go to a, and finally all of them go
// to r, which leaves six siblings in the order of their start tags.
TEST(XmlReaderParse, UnendedChainsFlattenInDocumentOrder) {
  CXmlReader reader;
  EXPECT_FALSE(reader.SetText("<r><a><x/><b><y/><c><z/></r>"));
  EXPECT_EQ(reader.ResultText(), "End tag 'r' at offset 25 does not match start tag 'c' at offset 17");
  ASSERT_TRUE(reader.NextElement());
  std::string order;
  while (reader.NextChild()) {
    order += reader.ChildName() + ",";
    EXPECT_EQ(reader.Record(reader.ChildPos()).parent, 1);
  }
  EXPECT_EQ(order, "a,x,b,y,c,z,");
  // The first child's back link names the new last child.
  EXPECT_EQ(reader.Record(reader.Record(1).firstChild).prevSibling, reader.ChildPos());
}

// a is closed by its own end tag and keeps its mark. The error in <1> is found while c is open; c
// and then b are closed without end tags, so the mark travels through both and ends on r.
TEST(XmlReaderParse, ErrorInsideMarksTheOpenElementAndMovesUpWhenUnended) {
  CXmlReader reader;
  reader.SetText("<r><a><!x></a><b><c><1></r>");
  EXPECT_TRUE(reader.Record(2).flagsLevel & XR_ERROR_INSIDE);   // a held the error
  EXPECT_FALSE(reader.Record(3).flagsLevel & XR_ERROR_INSIDE);  // b and c were closed unended
  EXPECT_FALSE(reader.Record(4).flagsLevel & XR_ERROR_INSIDE);
  EXPECT_TRUE(reader.Record(1).flagsLevel & XR_ERROR_INSIDE);   // and passed their mark to r
}

TEST(XmlReaderParse, IllFormedDocumentIsStillWalkable) {
  CXmlReader reader;
  EXPECT_FALSE(reader.SetText("<a/><b><c>t</c></b>"));
  EXPECT_EQ(reader.ResultText(), "Root element has sibling");
  // The search runs along the top-level elements and passes over a, even though a document should
  // have only one of them.
  ASSERT_TRUE(reader.NextElement("b"));
  ASSERT_TRUE(reader.NextChild("c"));
  EXPECT_EQ(reader.ChildText(), "t");
}

TEST(XmlReaderParse, IndexIsReservedFromTheLengthAndGrowsAcrossSegments) {
  CXmlReader reader;
  std::string text = "<a>" + std::string(6400, 'x') + "</a>";
  ASSERT_TRUE(reader.SetText(text.c_str()));
  // The text is 6407 bytes long, so 6407 / 64 + 8 gives 108 records.
  EXPECT_EQ(reader.AllocatedRecords(), int32_t(text.size() / 64 + 8));

  // 150,000 elements in far fewer bytes than 64 each: the index grows past two segment boundaries.
  const int count = 150000;
  // The reader is used again on purpose of no reset: a new SetText replaces the earlier document
  // and its index.
  std::string many = "<a>";
  for (int i = 0; i < count; ++i) many += "<b/>";
  many += "</a>";
  ASSERT_TRUE(reader.SetText(many.c_str()));
  EXPECT_EQ(reader.ElementCount(), count + 1);
  // One record for each b, one for a and one for the document.
  EXPECT_GE(reader.AllocatedRecords(), count + 2);
  ASSERT_TRUE(reader.NextElement());
  int seen = 0;
  while (reader.NextChild("b")) ++seen;
  EXPECT_EQ(seen, count);
  // The last b starts after the 3 bytes of <a> and the 4 bytes of each b before it, at 599999. A
  // wrong value would point to records damaged while the index grew.
  EXPECT_EQ(reader.Record(count + 1).start, 3 + 4 * (count - 1));
}

TEST(XmlReaderParse, ManyStrayEndTagsUnderDeepNesting) {
  // Each stray end tag is settled without searching the whole stack; the result stays exact.
  CXmlReader reader;
  // The first stray tag stands after <r> and 20000 start tags of 3 bytes each, which gives the
  // offset 60003 in the message.
  std::string text = "<r>";
  for (int i = 0; i < 20000; ++i) text += "<a>";
  for (int i = 0; i < 20000; ++i) text += "</b>";
  // The single </a> closes only the innermost a, record 20001. The other 19999 are still open when
  // </r> arrives and are closed by it as unended.
  text += "</a></r>";
  EXPECT_FALSE(reader.SetText(text.c_str()));
  EXPECT_EQ(reader.ResultText(), "No start tag for end tag 'b' at offset 60003");
  EXPECT_EQ(reader.ElementCount(), 20001);
  EXPECT_FALSE(reader.Record(20001).flagsLevel & XR_UNENDED);  // the innermost closed normally
  EXPECT_TRUE(reader.Record(2).flagsLevel & XR_UNENDED);       // the others by </r>
  EXPECT_FALSE(reader.Record(1).flagsLevel & XR_UNENDED);
}

TEST(XmlReaderParse, EndTagMatchesAnOuterElementOfAPrefixName) {
  CXmlReader reader;
  // </a[1]> closes the open a: the wanted name continues with '[' after the tag's name.
  EXPECT_FALSE(reader.SetText("<r><a><b></a[1]></r>"));
  // The message quotes the end tag's name in full, with the index part, although only the part
  // before '[' decides the match.
  EXPECT_EQ(reader.ResultText(), "End tag 'a[1]' at offset 10 does not match start tag 'b' at offset 6");
  EXPECT_FALSE(reader.Record(2).flagsLevel & XR_UNENDED);
  EXPECT_TRUE(reader.Record(3).flagsLevel & XR_UNENDED);
}

// The first parse shows the default, where </B> does not close b. The flag is set before the text
// is parsed again, since matching end tags happens during the parse; it stays set across SetText
// and also applies to the cursor's name searches.
TEST(XmlReaderParse, CaseInsensitiveNamesUnderDocumentFlag) {
  CXmlReader reader;
  EXPECT_FALSE(reader.SetText("<A><b></B></a>"));
  reader.SetDocFlags(XR_DOC_NOCASE);
  EXPECT_TRUE(reader.SetText("<A><b></B></a>"));
  ASSERT_TRUE(reader.NextElement("a"));
  EXPECT_TRUE(reader.NextChild("B"));
}

// A null text behaves like an empty one, and the cursor calls that follow find nothing instead of
// failing on a missing index.
TEST(XmlReaderParse, SetTextNullIsEmpty) {
  CXmlReader reader;
  EXPECT_FALSE(reader.SetText(nullptr));
  EXPECT_EQ(reader.ResultText(), "Empty document");
  EXPECT_FALSE(reader.NextElement());
  EXPECT_FALSE(reader.NextChild());
  EXPECT_EQ(reader.ChildText(), "");
}

TEST(XmlReaderParse, TextWithZeroBytes) {
  CXmlReader reader;
  const char text[] = "<r><a>x\0y</a></r>";
  // The length is passed because a zero byte would otherwise end the text after x. The - 1 leaves
  // out the terminator that the literal adds, which is not part of the document.
  ASSERT_TRUE(reader.SetText(text, sizeof text - 1));
  ASSERT_TRUE(reader.NextChild());
  // The expected string needs its explicit count of 3 for the same reason.
  EXPECT_EQ(reader.ChildText(), std::string("x\0y", 3));
}

}  // namespace
