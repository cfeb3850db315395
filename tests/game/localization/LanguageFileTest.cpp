/*
 * Checks the parser that turns a language file's XML into an ordered list of key and text pairs,
 * and the line break replacement applied to those texts. Good input is compared with the whole
 * list, so order, spaces and entries without a key all count. Bad input must give an error that
 * names the reason and no entries at all, even where some of them could be read.
 */
#include <gtest/gtest.h>

#include "game/localization/LanguageFile.h"

namespace {

struct LineBreakCase {
    const char* raw;
    const char* expected;
};

class LineBreaks : public testing::TestWithParam<LineBreakCase> {};

// Pairs are taken from the left and don't overlap: in "a///b" the first two slashes become the
// break and the third stays, while four slashes make two breaks.
TEST_P(LineBreaks, DoubleSlashBecomesOneLineBreakLeftToRight) { EXPECT_EQ(replaceLineBreaks(GetParam().raw), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(Texts, LineBreaks,
                         testing::Values(LineBreakCase{"two//lines", "two\nlines"}, LineBreakCase{"a///b", "a\n/b"},
                                         LineBreakCase{"a////b", "a\n\nb"}, LineBreakCase{"//", "\n"}, LineBreakCase{"a/b/", "a/b/"},
                                         LineBreakCase{"", ""}),
                         [](const testing::TestParamInfo<LineBreakCase>& i) {
                             // Slashes are what these cases try, so each is spelt out.
                             std::string name;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "a///b" is listed as "aSSSb".
                             for (const char* c = i.param.raw; *c; ++c) name += *c == '/' ? std::string("S") : std::string(1, *c);
                             return name.empty() ? std::string("empty") : name;
                         });

TEST(LanguageFile, ValueIsTheWholeDecodedTextContentUntrimmed) {
    // The root and its entries can have any element name; only the key attribute is looked at.
    LanguageFile f = parseLanguageFile(R"(<?xml version="1.0" encoding="utf-8"?>
<!-- comments above the root are fine -->
<anything>
  <t key="plain">Level</t>
  <t key="spaces">  both sides  </t>
  <t key="nested">Press <b>every</b> <i>button</i>!</t>
  <t key="entities">&lt;A &amp; B&gt; &#233;t&#xE9;</t>
  <t key="cdata"><![CDATA[<raw> & ]]>text</t>
  <t key="breaks">one//two</t>
  <t key="empty"></t>
  <t>no key attribute</t>
</anything>)");
    ASSERT_TRUE(f.ok()) << f.error;
    // A list of pairs, not a map: it keeps the file's order and the entry without a key, which
    // gets an empty one. Both character references, decimal 233 and hexadecimal E9, are the same
    // letter and become the UTF-8 bytes C3 A9.
    std::vector<std::pair<std::string, std::string>> expected = {
        {"plain", "Level"},
        {"spaces", "  both sides  "},
        {"nested", "Press every button!"},
        {"entities", "<A & B> \xC3\xA9t\xC3\xA9"},
        {"cdata", "<raw> & text"},
        {"breaks", "one\ntwo"},
        {"empty", ""},
        {"", "no key attribute"},
    };
    EXPECT_EQ(f.entries, expected);
}

TEST(LanguageFile, NestedMarkupKeepsDocumentOrderAndDeepNestingIsRefused) {
    // Text after a nested element still belongs to the entry: x, then y, z and w from inside, then
    // v. The empty element adds nothing.
    LanguageFile ok = parseLanguageFile("<r><t key=\"a\">x<b>y<i>z</i><i/>w</b>v</t><t key=\"b\"><b><b>q</b></b></t></r>");
    ASSERT_TRUE(ok.ok()) << ok.error;
    EXPECT_EQ(ok.entries, (std::vector<std::pair<std::string, std::string>>{{"a", "xyzwv"}, {"b", "q"}}));

    // 45,000 elements deep: refused with the key and the line, not a stack overflow.
    std::string deep = "<r>\n<t key=\"deep\">";
    for (int i = 0; i < 45000; ++i) deep += "<b>";
    for (int i = 0; i < 45000; ++i) deep += "</b>";
    deep += "</t></r>";
    LanguageFile f = parseLanguageFile(deep);
    EXPECT_FALSE(f.ok());
    EXPECT_TRUE(f.entries.empty());
    EXPECT_NE(f.error.find("the text of \"deep\" nests elements deeper than 32 levels (line 2)"), std::string::npos) << f.error;
}

struct BrokenCase {
    const char* name;
    const char* xml;
    const char* reason;  // part of the error
};

class BrokenFiles : public testing::TestWithParam<BrokenCase> {};

// Several of these inputs contain a readable entry, such as the first "a" of RepeatedKey; it must
// not survive the fault.
TEST_P(BrokenFiles, AreRejectedWholeWithTheReason) {
    LanguageFile f = parseLanguageFile(GetParam().xml);
    EXPECT_FALSE(f.ok());
    EXPECT_TRUE(f.entries.empty());
    EXPECT_NE(f.error.find(GetParam().reason), std::string::npos) << f.error;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenFiles,
    testing::Values(
        BrokenCase{"NotXml", "key=value\nother=thing", "not valid XML"}, BrokenCase{"Unclosed", "<r><t key=\"a\">x</r>", "not valid XML"},
        BrokenCase{"Empty", "", "no root element"},
        BrokenCase{"CommentUnderRoot", "<r>\n<t key=\"a\">x</t>\n<!-- note -->\n</r>", "a comment directly under the root (line 3)"},
        BrokenCase{"InstructionUnderRoot", "<r><?pi data?><t key=\"a\">x</t></r>", "a processing instruction directly under the root"},
        BrokenCase{"TextUnderRoot", "<r>stray<t key=\"a\">x</t></r>", "loose text directly under the root"},
        BrokenCase{"RepeatedKey", "<r>\n<t key=\"a\">x</t>\n<t key=\"a\">y</t>\n</r>", "the key \"a\" appears twice (lines 2 and 3)"},
        BrokenCase{"TwoRoots", "<r><t key=\"a\">x</t></r><r2/>", "more than one root element"}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

}  // namespace
