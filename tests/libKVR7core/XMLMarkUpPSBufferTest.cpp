#include "XMLMarkUpPSBuffer.h"
#include "PersistenceTestModels.h"

#include <gtest/gtest.h>

#include <string>

using testmodel::TestPsetInfo;
using testmodel::TestPsetList;

namespace
{
const char* const kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n";
const char* const kPsetListTree = "<XMLFile type=\"pers_support\">\n"
                                  "<obj_ident value=\"0\"/>\n"
                                  "<PsetList type=\"class\">\n"
                                  "<itsPsetInfo type=\"link\">\n"
                                  "<obj_ident value=\"1\"/>\n"
                                  "<PsetInfo type=\"class\">\n"
                                  "<iId type=\"attr\">3</iId>\n"
                                  "<sDescription type=\"attr\">Line A</sDescription>\n"
                                  "</PsetInfo>\n"
                                  "</itsPsetInfo>\n"
                                  "</PsetList>\n"
                                  "</XMLFile>\n";

std::string infoDocument(const std::string& attributeLines)
{
    return std::string(kDeclaration) + "<XMLFile type=\"pers_support\">\n<obj_ident value=\"0\"/>\n" +
           "<PsetInfo type=\"class\">\n" + attributeLines + "</PsetInfo>\n</XMLFile>\n";
}

// Loads a PsetInfo from text; answers the Load result and what was logged.
int loadInfo(const std::string& text, TestPsetInfo& info, std::string& logged)
{
    XMLMarkUpPSBuffer support;
    support.setBuffer(text);
    testing::internal::CaptureStdout();
    int rc = info.Load(support, 0);
    logged = testing::internal::GetCapturedStdout();
    return rc;
}
} // namespace

TEST(XMLMarkUpPSBuffer, StoresThePsetListExampleAndLoadsItBack)
{
    TestPsetList list;
    list.add(3, "Line A");
    XMLMarkUpPSBuffer support;
    ASSERT_EQ(list.Store(support), 0);
    EXPECT_EQ(support.getBuffer(), std::string(kDeclaration) + kPsetListTree);
    EXPECT_EQ(support.getRootName(), "XMLFile");

    support.setBuffer(support.getBuffer());
    TestPsetList back;
    ASSERT_EQ(back.Load(support, 0), 0);
    EXPECT_EQ(back.newLinkCalls, std::vector<std::string>{"PsetInfo/itsPsetInfo"});
    ASSERT_EQ(back.itsPsetInfo.size(), 1u);
    EXPECT_EQ(back.itsPsetInfo[0]->iId, 3);
    EXPECT_EQ(back.itsPsetInfo[0]->sDescription, "Line A");
    EXPECT_EQ(support.getRootObject(), nullptr);
}

TEST(XMLMarkUpPSBuffer, StyleSheetAndHeaderLines)
{
    TestPsetList list;
    XMLMarkUpPSBuffer support;
    support.setStyleSheetName("/styles/APStatus");
    EXPECT_EQ(support.getStyleSheetName(), "/styles/APStatus");
    ASSERT_EQ(list.Store(support), 0);
    const std::string text = support.getBuffer();
    EXPECT_EQ(text.substr(0, text.find("<XMLFile")),
              std::string(kDeclaration) +
                  "<?xml-stylesheet href=\"/styles/APStatus.xsl\" type=\"text/xsl\"?>\n");
    // The style sheet stays for the next store, and the document still reads.
    ASSERT_EQ(list.Store(support), 0);
    EXPECT_EQ(support.getBuffer(), text);
    support.setBuffer(text);
    EXPECT_EQ(list.Load(support, 0), 0);

    XMLHeader header;
    header.setStandalone(false);
    EXPECT_EQ(header.getText(), "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>");
}

TEST(XMLMarkUpPSBuffer, TextsComeBackAsTheyWereStored)
{
    struct Case
    {
        std::string value, stored;
    } cases[] = {
        {"a<b>c", "a&lt;b&gt;c"},
        {"1/2", "1/2"},
        {"fish & chips", "fish &amp; chips"},
        {"&gt;", "&amp;gt;"},
        {"&amp;lt;", "&amp;amp;lt;"},
        {"</sDescription>", "&lt;/sDescription&gt;"},
        {"two\nlines", "two\x07lines"},
        {"bell\x07", "bell\x1B\x07"},
        {"say \"hi\" = 'x'", "say \"hi\" = 'x'"},
    };
    for (const Case& c : cases)
    {
        TestPsetList list;
        list.add(1, c.value);
        XMLMarkUpPSBuffer support;
        ASSERT_EQ(list.Store(support), 0);
        const std::string text = support.getBuffer();
        EXPECT_NE(text.find("<sDescription type=\"attr\">" + c.stored + "</sDescription>\n"),
                  std::string::npos)
            << text;
        support.setBuffer(text);
        TestPsetList back;
        ASSERT_EQ(back.Load(support, 0), 0) << c.value;
        ASSERT_EQ(back.itsPsetInfo.size(), 1u);
        EXPECT_EQ(back.itsPsetInfo[0]->sDescription, c.value);
    }
}

TEST(XMLMarkUpPSBuffer, ReadsTextsOfTheFormerEncoding)
{
    // Former documents left "&" as it was and escaped only "<" and ">".
    TestPsetInfo info;
    std::string logged;
    ASSERT_EQ(
        loadInfo(infoDocument("<sDescription type=\"attr\">R&D a&lt;b&gt;c</sDescription>\n"), info, logged),
        0);
    EXPECT_EQ(info.sDescription, "R&D a<b>c");
}

TEST(XMLMarkUpPSBuffer, EmptyValueLeavesTheAttribute)
{
    TestPsetInfo info;
    info.iId = 9;
    info.sDescription = "kept";
    std::string logged;
    ASSERT_EQ(
        loadInfo(infoDocument("<iId type=\"attr\"></iId>\n<sDescription type=\"attr\"></sDescription>\n"),
                 info, logged),
        0);
    EXPECT_EQ(info.iId, 9);
    EXPECT_EQ(info.sDescription, "kept");
    EXPECT_EQ(logged, "");
}

TEST(XMLMarkUpPSBuffer, MalformedDocumentsFailWithTheirMessage)
{
    const std::string good = infoDocument("<iId type=\"attr\">4</iId>\n");
    const std::string head = std::string(kDeclaration) + "<XMLFile type=\"pers_support\">\n";
    struct Case
    {
        const char* why;
        std::string text;
        const char* message; // null: none
    } cases[] = {
        {"class element without identity", head + "<PsetInfo type=\"class\">\n</PsetInfo>\n</XMLFile>\n",
         nullptr},
        {"unknown type", infoDocument("<iId type=\"number\">4</iId>\n"), "error of the file format"},
        {"element with one part", infoDocument("<iId>4</iId>\n"), "error of the file format"},
        {"text outside an attribute", infoDocument("<iId type=\"attr\"></iId>\nstray\n"),
         "parse error, no attribute markup before"},
        {"line of plain text", infoDocument("stray\n"), "error of the file format"},
        {"attribute closed by another name", infoDocument("<iId type=\"attr\">4</iX>\n"),
         "File Fomat error: param CloseMarkup != param OpenMarkup"},
        {"link directly under the root", head + "<itsX type=\"link\">\n</itsX>\n</XMLFile>\n",
         "parse error, link markup can't be the first markup"},
        {"second root inside a block", infoDocument("<Other type=\"pers_support\">\n"),
         "no block should be created before"},
        {"unterminated end element", infoDocument("</PsetInfo\n"), "error of the file format"},
        {"empty end element", infoDocument("<iId type=\"attr\">4</>\n"), "error of the file format"},
        {"lone <", infoDocument("<\n"), "error of the file format"},
        {"end element of another block", infoDocument("</Other>\n"), nullptr},
        {"object block replacing the open link block",
         infoDocument("<obj_ident value=\"1\"/>\n<itsX type=\"link\">\n<A type=\"class\">\n</A>\n</itsX>\n"),
         nullptr},
        {"no final line feed", good.substr(0, good.size() - 1), nullptr},
        {"truncated", good.substr(0, good.size() * 2 / 3), nullptr},
        {"nesting too deep",
         [&]
         {
             std::string t = head + "<obj_ident value=\"0\"/>\n<PsetInfo type=\"class\">\n";
             for (int i = 0; i < PSBuffer::kMaxDepth + 10; ++i)
                 t += "<itsX type=\"link\">\n";
             return t;
         }(),
         "error of the file format"},
    };
    for (const Case& c : cases)
    {
        TestPsetInfo info;
        std::string logged;
        EXPECT_EQ(loadInfo(c.text, info, logged), -2) << c.why;
        EXPECT_EQ(info.iId, 0) << c.why;
        if (c.message)
        {
            EXPECT_NE(logged.find("ERROR | XMLMarkUpPSBuffer.cpp|L"), std::string::npos) << c.why << logged;
            EXPECT_NE(logged.find("|XMLFile::parseLine|" + std::string(c.message) + "\n"), std::string::npos)
                << c.why << logged;
        }
        else
            EXPECT_EQ(logged, "") << c.why;
    }
    // A failed load leaves nothing behind.
    XMLMarkUpPSBuffer support;
    support.setBuffer(cases[1].text);
    TestPsetInfo info;
    testing::internal::CaptureStdout();
    EXPECT_EQ(info.Load(support, 0), -2);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(support.getRootObject(), nullptr);
    support.setBuffer(good);
    EXPECT_EQ(info.Load(support, 0), 0);
    EXPECT_EQ(info.iId, 4);
}

TEST(XMLMarkUpPSBuffer, DeclaresItselfAsXML)
{
    XMLMarkUpPSBuffer support;
    EXPECT_TRUE(support.isXMLSupport());
    EXPECT_FALSE(support.isMarkUpSupport());
    support.setBuffer(infoDocument("<iId type=\"attr\">4</iId>\n"));
    EXPECT_EQ(support.getRootName(), "XMLFile");
    support.resetRoot("Status");
    EXPECT_EQ(support.getRootName(), "Status");

    // hasAttribute answers false even for an attribute that is there.
    struct Asks : testmodel::Item
    {
        bool has = true;
        void readAttributes(PersistenceSupport& s) override { has = s.hasAttribute("iId"); }
        std::string getPersistentClassName() const override { return "PsetInfo"; }
    } asks;
    support.assignFromText(infoDocument("<iId type=\"attr\">4</iId>\n"));
    ASSERT_EQ(asks.Load(support, 0), 0);
    EXPECT_FALSE(asks.has);
}
