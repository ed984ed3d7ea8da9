// Walking: the three-level cursor, child text with references, tag names, attributes, node stepping.
#include <gtest/gtest.h>

#include <string>

#include "import/XmlReader.h"

namespace {

TEST(XmlCursor, SearchContinuesAfterTheLastChildFound) {
  CXmlReader reader;
  ASSERT_TRUE(reader.SetText("<option><name>n</name><state>1</state><state>2</state></option>"));
  EXPECT_TRUE(reader.NextChild("state"));  // without a current element: NextElement first
  EXPECT_EQ(reader.ChildText(), "1");
  EXPECT_TRUE(reader.NextChild("state"));
  EXPECT_EQ(reader.ChildText(), "2");
  EXPECT_FALSE(reader.NextChild("state"));
  EXPECT_FALSE(reader.NextChild("name"));
  EXPECT_EQ(reader.ChildText(), "2");  // a failed move changes nothing
}

TEST(XmlCursor, EnterAndLeave) {
  CXmlReader reader;
  ASSERT_TRUE(reader.SetText("<p><c><n>1</n><g><n>2</n></g></c><c><n>3</n></c></p>"));
  EXPECT_FALSE(reader.EnterChild());  // nothing selected
  EXPECT_FALSE(reader.LeaveElement());
  ASSERT_TRUE(reader.NextElement("p"));
  ASSERT_TRUE(reader.NextChild("c"));
  ASSERT_TRUE(reader.EnterChild());
  ASSERT_TRUE(reader.NextChild("g"));
  ASSERT_TRUE(reader.EnterChild());
  ASSERT_TRUE(reader.NextChild("n"));
  EXPECT_EQ(reader.ChildText(), "2");
  ASSERT_TRUE(reader.LeaveElement());  // back on c, g selected
  EXPECT_EQ(reader.ChildName(), "g");
  ASSERT_TRUE(reader.LeaveElement());  // back on p, the first c selected
  ASSERT_TRUE(reader.NextChild("c"));
  ASSERT_TRUE(reader.EnterChild());
  ASSERT_TRUE(reader.NextChild());
  EXPECT_EQ(reader.ChildText(), "3");
  ASSERT_TRUE(reader.LeaveElement());
  EXPECT_FALSE(reader.LeaveElement());  // p is a top-level element
  EXPECT_FALSE(reader.NextElement());   // and has no sibling
}

TEST(XmlCursor, NameMatching) {
  struct {
    const char* tag;
    const char* wanted;
    bool match;
  } cases[] = {
      {"name", "name", true},  {"name", "nam", false},    {"name", "names", false},
      {"name", "name x", true}, {"name", "name=1", true}, {"name", "name/", true},
      {"name", "name[2]", true}, {"name", "Name", false}, {"a:b", "a:b", true},
  };
  for (auto& c : cases) {
    CXmlReader reader;
    std::string text = std::string("<r><") + c.tag + "/></r>";
    ASSERT_TRUE(reader.SetText(text.c_str()));
    EXPECT_EQ(reader.NextChild(c.wanted), c.match) << c.tag << " / " << c.wanted;
  }
  CXmlReader reader;
  ASSERT_TRUE(reader.SetText("<r><x/><y/></r>"));
  EXPECT_TRUE(reader.NextChild(""));  // "" matches any element
  EXPECT_EQ(reader.ChildName(), "x");
}

TEST(XmlCursor, ChildText) {
  struct {
    const char* content;
    const char* text;
  } cases[] = {
      {"<name> Debug </name>", " Debug "},
      {"<v>&amp;&#65;&foo;</v>", "&A&foo;"},
      {"<v>&lt;&gt;&apos;&quot;</v>", "<>'\""},
      {"<v>&LT;&amp</v>", "&LT;&amp"},
      {"<v>&#x41;&#x0;&#0;&#xZ;&#X41;</v>", "A&#x0;&#0;&#xZ;&#X41;"},
      {"<v>&#00065;&#000065;</v>", "A&#000065;"},  // ';' within the 7 bytes after '&'
      {"<v>a<!-- c -->b</v>", "ab"},
      {"<v><![CDATA[<x>&amp;]]></v>", "<x>&amp;"},
      {"<v> <!-- c --> </v>", ""},
      {"<v>a <?p?> b&amp;</v>", "a  b&"},
      {"<v/>", ""},
      {"<v></v>", ""},
      {"<v>x<w/>y</v>", ""},  // a child with children gives nothing
  };
  for (auto& c : cases) {
    CXmlReader reader;
    std::string text = std::string("<r>") + c.content + "</r>";
    ASSERT_TRUE(reader.SetText(text.c_str())) << c.content << reader.ResultText();
    ASSERT_TRUE(reader.NextChild());
    EXPECT_EQ(reader.ChildText(), c.text) << c.content;
  }
}

TEST(XmlCursor, CharacterReferenceOutsideTheLocaleStaysAsWritten) {
  // The reader sets no locale: in the "C" locale only characters up to 0xFF convert.
  CXmlReader reader;
  ASSERT_TRUE(reader.SetText("<r><v>&#x4E2D;&#xE9;</v></r>"));
  ASSERT_TRUE(reader.NextChild());
  EXPECT_EQ(reader.ChildText(), "&#x4E2D;\xE9");
}

TEST(XmlCursor, Attributes) {
  CXmlReader reader;
  ASSERT_TRUE(reader.SetText("<a x=\"1\" y='t&amp;u' z=3 w = \"4\" e empty=\"\" gt='>'><b/></a>"));
  EXPECT_EQ(reader.Attribute("x"), "");  // no current element yet
  ASSERT_TRUE(reader.NextElement());
  EXPECT_EQ(reader.Attribute("x"), "1");
  EXPECT_EQ(reader.Attribute("y"), "t&u");
  EXPECT_EQ(reader.Attribute("z"), "3");
  EXPECT_EQ(reader.Attribute("w"), "4");
  EXPECT_EQ(reader.Attribute("gt"), ">");
  EXPECT_EQ(reader.Attribute("empty"), "");
  EXPECT_EQ(reader.Attribute("missing"), "");
  EXPECT_EQ(reader.Attribute("a"), "");  // the tag name is no attribute

  ASSERT_TRUE(reader.SetText("<a x=\"1\"/>"));
  ASSERT_TRUE(reader.NextElement());
  EXPECT_EQ(reader.Attribute("x"), "1");
}

TEST(XmlCursor, NextNodeStepsThroughTheDeclaration) {
  CXmlReader reader;
  reader.SetText("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>");
  EXPECT_EQ(reader.NextNode(0), NODE_PI);
  EXPECT_EQ(reader.NodeOffset(), 0);
  EXPECT_EQ(reader.Attribute("encoding"), "iso-8859-1");
  EXPECT_EQ(reader.Attribute("version"), "1.0");
  EXPECT_EQ(reader.NextNode(0), NODE_END);
}

TEST(XmlCursor, NextNodeInsideAnElement) {
  CXmlReader reader;
  ASSERT_TRUE(reader.SetText("<r>t<!--c--><a>x</a><?p?><b/></r>"));
  ASSERT_TRUE(reader.NextElement());
  ASSERT_TRUE(reader.NextChild("a"));
  ASSERT_TRUE(reader.EnterChild());   // on a, parent r
  EXPECT_EQ(reader.NextNode(0), NODE_PI);
  EXPECT_EQ(reader.NextNode(0), NODE_ELEMENT);
  EXPECT_EQ(reader.CurrentPos(), 3);  // b
  EXPECT_EQ(reader.NextNode(0), NODE_END);

  // From the start: the top-level element; any other type is searched for inside it only after
  // entering it.
  CXmlReader top;
  ASSERT_TRUE(top.SetText("<!--c--><r><a/></r>"));
  EXPECT_EQ(top.NextNode(NODE_ELEMENT), NODE_ELEMENT);
  EXPECT_EQ(top.CurrentPos(), 1);
  CXmlReader comment;
  ASSERT_TRUE(comment.SetText("<!--c--><r><a/></r>"));
  EXPECT_EQ(comment.NextNode(NODE_COMMENT), NODE_COMMENT);
  EXPECT_EQ(comment.NodeLength(), 8);
  EXPECT_EQ(comment.NextNode(NODE_COMMENT), NODE_END);
}

}  // namespace
