#include <gtest/gtest.h>

#include "project/XmlElement.h"

TEST(XmlElement, NullValueAttributeReadsEmptyAndZero) {
  CXmlElement e("E");
  e.SetAttribute("a", nullptr);
  ASSERT_NE(e.Attribute("a"), nullptr);
  EXPECT_STREQ(e.Attribute("a"), "");
  int v = 5;
  e.AttributeInt("a", &v);
  EXPECT_EQ(v, 0);
  EXPECT_EQ(e.Attribute("missing"), nullptr);
  EXPECT_EQ(e.Attribute(nullptr), nullptr);
}

TEST(XmlElement, IntegerReadings) {
  struct { const char* text; int value; } cases[] = {
      {"12abc", 12}, {"abc", 0}, {" -3", -3}, {"+7", 7}, {"", 0}};
  for (auto& c : cases) {
    CXmlElement e("E");
    e.SetAttribute("n", c.text);
    int v = 99;
    e.AttributeInt("n", &v);
    EXPECT_EQ(v, c.value) << c.text;
  }
}

TEST(XmlElement, SetKeepsPlaceAndAppendsNew) {
  CXmlElement e("E");
  e.SetAttribute("first", "1");
  e.SetAttribute("second", "2");
  e.SetAttribute("third", "3");
  e.SetAttribute("first", "one");
  XmlAttribute* a = e.FirstAttribute();
  ASSERT_NE(a, nullptr);
  EXPECT_STREQ(a->name.CStr(), "first");
  EXPECT_STREQ(a->value.CStr(), "one");
  a = e.NextAttribute(a);
  EXPECT_STREQ(a->name.CStr(), "second");
  a = e.NextAttribute(a);
  EXPECT_STREQ(a->name.CStr(), "third");
  EXPECT_EQ(e.NextAttribute(a), nullptr);
}

TEST(XmlElement, CopyAndAttributesEqual) {
  CXmlElement e("E");
  e.SetAttribute("first", "1");
  e.SetAttribute("second", "2");
  e.SetAttribute("third", "3");
  CXmlElement* copy = e.Copy();
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(CXmlElement::AttributesEqual(&e, copy));
  copy->SetAttribute("second", "x");
  EXPECT_FALSE(CXmlElement::AttributesEqual(&e, copy));
  copy->SetAttribute("second", "2");
  copy->SetAttribute("fourth", "4");
  EXPECT_FALSE(CXmlElement::AttributesEqual(&e, copy));
  EXPECT_FALSE(CXmlElement::AttributesEqual(copy, &e));
  delete copy;
}

TEST(XmlElement, DeepCopyKeepsChildrenAndParents) {
  CXmlElement root("R");
  root.hostValue = 42;
  for (const char* t : {"A", "B", "A"}) {
    CXmlElement* c = new CXmlElement(t);
    c->SetAttribute("k", t);
    root.AppendChild(c);
  }
  root.firstChild->AppendChild(new CXmlElement("Inner"));
  CXmlElement* copy = root.Copy();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->parent, nullptr);
  EXPECT_EQ(copy->hostValue, 42u);
  CXmlElement* a = copy->FirstChild("A");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->parent, copy);
  EXPECT_EQ(a->firstChild->parent, a);
  EXPECT_STREQ(a->firstChild->Tag(), "Inner");
  CXmlElement* a2 = a->NextSibling("A");
  ASSERT_NE(a2, nullptr);
  EXPECT_EQ(a2, copy->lastChild);
  EXPECT_EQ(a2->NextSibling("A"), nullptr);
  EXPECT_STREQ(a->nextSibling->Attribute("k"), "B");
  delete copy;
}

TEST(XmlElement, NullTextEqualsNothing) {
  XmlText t;
  XmlTextInit(t);
  EXPECT_FALSE(XmlTextEquals(t, ""));
  EXPECT_FALSE(XmlTextEquals(t, nullptr));
  XmlTextAssign(t, "");
  EXPECT_TRUE(XmlTextEquals(t, ""));
  EXPECT_EQ(t.size, 1u);
  XmlTextFree(t);
  CXmlElement untagged(nullptr);
  EXPECT_STREQ(untagged.Tag(), "");
  EXPECT_FALSE(untagged.HasTag(""));
}

// A chain far deeper than any stack holds frames for: copying and deleting it walk without recursion.
TEST(XmlElement, DeepChainCopiesAndDeletesWithoutRecursion) {
  const int kDepth = 300000;
  CXmlElement* root = new CXmlElement("R");
  CXmlElement* tip = root;
  for (int i = 0; i < kDepth; ++i) {
    CXmlElement* c = new CXmlElement(i % 2 ? "A" : "B");
    tip->AppendChild(c);
    if (i % 1000 == 0) tip->AppendChild(new CXmlElement("Side"));  // a sibling after the chain's link
    tip = c;
  }
  tip->SetAttribute("k", "tip");
  CXmlElement* copy = root->Copy();
  ASSERT_NE(copy, nullptr);
  int depth = 0, sides = 0;
  CXmlElement* at = copy;
  while (at->firstChild) {
    CXmlElement* next = at->firstChild;
    EXPECT_EQ(next->parent, at);
    if (next->nextSibling) {
      EXPECT_STREQ(next->nextSibling->Tag(), "Side");
      EXPECT_EQ(next->nextSibling, at->lastChild);
      ++sides;
    }
    at = next;
    ++depth;
  }
  EXPECT_EQ(depth, kDepth);
  EXPECT_EQ(sides, kDepth / 1000);
  EXPECT_STREQ(at->Attribute("k"), "tip");
  delete copy;
  delete root;
}
