#include "MarkUpPSBuffer.h"
#include "PersistenceTestModels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using testmodel::TestPsetInfo;
using testmodel::TestPsetList;

namespace
{
const char* const kPsetListText = "<ConfigFile>\n"
                                  "__Ident : 0\n"
                                  "<PsetList>\n"
                                  "<itsPsetInfo>\n"
                                  "__Ident : 1\n"
                                  "<PsetInfo>\n"
                                  "iId : 3\n"
                                  "sDescription : Line A\n"
                                  "</PsetInfo>\n"
                                  "</itsPsetInfo>\n"
                                  "</PsetList>\n"
                                  "</ConfigFile>\n";

// Stores one object and answers the text.
std::string storeText(PersistentItem& object, const std::string& root = "ConfigFile")
{
    MarkUpPSBuffer support(root);
    EXPECT_EQ(object.Store(support), 0);
    return support.getBuffer();
}

// Reads one attribute of each kind.
struct Attributes : testmodel::Item
{
    int iA = -1, iB = -1;
    unsigned uiC = 0;
    double rD = 0;
    long lE = 0;
    short sF = 0;
    bool bG = false;
    bool hasA = false, hasZ = true;
    std::string sH = "unchanged";
    void readAttributes(PersistenceSupport& s) override
    {
        s.getInt("iA", iA);
        s.getInt("iB", iB);
        s.getUnsigned("uiC", uiC);
        s.getDouble("rD", rD);
        s.getLong("lE", lE);
        s.getShort("sF", sF);
        s.getBool("bG", bG);
        s.getString("sH", sH);
        hasA = s.hasAttribute("iA");
        hasZ = s.hasAttribute("iZ");
    }
    std::string getPersistentClassName() const override { return "Attributes"; }
};

std::string attributesText(const std::string& lines)
{
    return "<DefaultName>\n__Ident : 0\n<Attributes>\n" + lines + "</Attributes>\n</DefaultName>\n";
}
} // namespace

TEST(MarkUpPSBuffer, StoresThePsetListExample)
{
    TestPsetList list;
    list.add(3, "Line A");
    EXPECT_EQ(storeText(list), kPsetListText);
}

TEST(MarkUpPSBuffer, LoadsThePsetListExampleBack)
{
    MarkUpPSBuffer support;
    support.setBuffer(kPsetListText);
    EXPECT_EQ(support.getRootName(), "ConfigFile");
    TestPsetList list;
    list.add(99, "old entry");
    ASSERT_EQ(list.Load(support, 0), 0);
    EXPECT_EQ(list.newLinkCalls, std::vector<std::string>{"PsetInfo/itsPsetInfo"});
    ASSERT_EQ(list.itsPsetInfo.size(), 1u);
    EXPECT_EQ(list.itsPsetInfo[0]->iId, 3);
    EXPECT_EQ(list.itsPsetInfo[0]->sDescription, "Line A");
    // Back to idle: the same text stores again, numbered from 0.
    EXPECT_EQ(storeText(list), kPsetListText);
    EXPECT_EQ(support.getRootObject(), nullptr);
    EXPECT_EQ(support.getNextIdent(), 0);
}

TEST(MarkUpPSBuffer, TextsWithLineBreaksAndControlBytesComeBackUnchanged)
{
    const std::string texts[] = {"two\nlines",        "bell\x07inside", "\x07",
                                 "esc\x1B\x07\n\x1B", "\n\n",           "plain"};
    for (const std::string& t : texts)
    {
        TestPsetList list;
        list.add(1, t);
        MarkUpPSBuffer support;
        ASSERT_EQ(list.Store(support), 0);
        std::string stored = support.getBuffer();
        // Every attribute stays on one line.
        EXPECT_EQ(std::count(stored.begin(), stored.end(), '\n'), 12) << t;
        support.setBuffer(stored);
        TestPsetList back;
        ASSERT_EQ(back.Load(support, 0), 0);
        ASSERT_EQ(back.itsPsetInfo.size(), 1u);
        EXPECT_EQ(back.itsPsetInfo[0]->sDescription, t);
    }
}

TEST(MarkUpPSBuffer, LineBreakIsStoredAsBell)
{
    TestPsetList list;
    list.add(1, "a\nb");
    EXPECT_NE(storeText(list).find("sDescription : a\x07"
                                   "b\n"),
              std::string::npos);
}

TEST(MarkUpPSBuffer, AttributePutAfterAChildBlockIsWrittenBeforeTheChildren)
{
    struct Late : testmodel::Item
    {
        int Store(PersistenceSupport& s) override
        {
            s.beginStore(this);
            s.putInt("iFirst", 1);
            s.newBlock("itsRole");
            s.closeNewBlock();
            s.putInt("iLate", 2);
            return s.endStore(this);
        }
        std::string getPersistentClassName() const override { return "Late"; }
    } late;
    EXPECT_EQ(storeText(late, "R"),
              "<R>\n__Ident : 0\n<Late>\niFirst : 1\niLate : 2\n<itsRole>\n</itsRole>\n</Late>\n</R>\n");
}

TEST(MarkUpPSBuffer, ObjectReachedTwiceIsWrittenOnce)
{
    TestPsetList list;
    TestPsetInfo* info = list.add(5, "shared");
    list.itsSelected = info;
    struct Twice : testmodel::Item
    {
        TestPsetInfo* p = nullptr;
        int Store(PersistenceSupport& s) override
        {
            s.beginStore(this);
            s.storeRelation("itsA", p);
            s.storeRelation("itsB", p);
            return s.endStore(this);
        }
        std::string getPersistentClassName() const override { return "Twice"; }
    } twice;
    twice.p = info;
    EXPECT_EQ(storeText(twice, "R"),
              "<R>\n__Ident : 0\n<Twice>\n<itsA>\n__Ident : 1\n<PsetInfo>\niId : 5\n"
              "sDescription : shared\n</PsetInfo>\n</itsA>\n<itsB>\n</itsB>\n</Twice>\n</R>\n");

    // A link written after its object is only the identity line, and reads back as that object.
    std::string text = storeText(list);
    EXPECT_NE(text.find("</itsPsetInfo>\n<itsSelected>\n__Ident : 1\n</itsSelected>\n"), std::string::npos)
        << text;
    MarkUpPSBuffer support;
    support.setBuffer(text);
    TestPsetList back;
    ASSERT_EQ(back.Load(support, 0), 0);
    ASSERT_EQ(back.itsPsetInfo.size(), 1u);
    EXPECT_EQ(back.itsSelected, back.itsPsetInfo[0].get());
}

TEST(MarkUpPSBuffer, TypedValuesReadBackAndEmptyValuesLeaveTargets)
{
    MarkUpPSBuffer support;
    support.setBuffer(attributesText("iA : -12\niA : 7\niB : \nuiC : 4294967295\nrD : 0.1234567891\n"
                                     "lE : -99\nsF : 65535\nbG : true\nsH : \n"));
    Attributes a;
    ASSERT_EQ(a.Load(support, 0), 0);
    EXPECT_EQ(a.iA, -12); // the first of two lines with the key
    EXPECT_EQ(a.iB, -1);
    EXPECT_EQ(a.uiC, 4294967295u);
    EXPECT_DOUBLE_EQ(a.rD, 0.1234567891);
    EXPECT_EQ(a.lE, -99);
    EXPECT_EQ(a.sF, -1);
    EXPECT_TRUE(a.bG);
    EXPECT_EQ(a.sH, "unchanged");
    EXPECT_TRUE(a.hasA);
    EXPECT_FALSE(a.hasZ);
}

TEST(MarkUpPSBuffer, OnlyExactTrueReadsAsTrue)
{
    struct Case
    {
        const char* value;
        bool before, after;
    } cases[] = {{"true", false, true}, {"True", true, false}, {"1", true, false},
                 {"yes", true, false},  {"", true, true},      {"", false, false}};
    for (const Case& c : cases)
    {
        MarkUpPSBuffer support;
        support.setBuffer(attributesText(std::string("bG : ") + c.value + "\n"));
        Attributes a;
        a.bG = c.before;
        ASSERT_EQ(a.Load(support, 0), 0) << c.value;
        EXPECT_EQ(a.bG, c.after) << c.value;
    }
}

TEST(MarkUpPSBuffer, TwoPutsOfOneKeyWriteTwoLines)
{
    struct Two : testmodel::Item
    {
        int Store(PersistenceSupport& s) override
        {
            s.beginStore(this);
            s.putInt("iA", 1);
            s.putInt("iA", 2);
            s.putBool("bB", false);
            s.putUnsigned("uiC", 3000000000u);
            s.putDouble("rD", 1.0 / 3);
            s.putLong("lE", -5);
            s.putUnsignedShort("usF", 65535);
            return s.endStore(this);
        }
        std::string getPersistentClassName() const override { return "Attributes"; }
    } two;
    EXPECT_EQ(storeText(two, "DefaultName"), attributesText("iA : 1\niA : 2\nbB : false\nuiC : 3000000000\n"
                                                            "rD : 0.3333333333\nlE : -5\nusF : 65535\n"));
}

TEST(MarkUpPSBuffer, MalformedTextsFailToLoadAndLeaveTheSupportUsable)
{
    const std::string good = attributesText("iA : 1\n");
    struct Case
    {
        const char* why;
        std::string text;
    } cases[] = {
        {"no final line feed", good.substr(0, good.size() - 1)},
        {"empty line as carriage return and line feed", attributesText("\r\niA : 1\n")},
        {"one-character line", attributesText("x\n")},
        {"end name differs", "<DefaultName>\n__Ident : 0\n<Attributes>\n</Other>\n</DefaultName>\n"},
        {"block left open", "<DefaultName>\n__Ident : 0\n<Attributes>\n</DefaultName>\n"},
        {"root end differs", "<DefaultName>\n__Ident : 0\n<Attributes>\n</Attributes>\n</Other>\n"},
        {"identity without block", "<DefaultName>\n__Ident : 0\n</DefaultName>\n"},
        {"empty text", ""},
        {"truncated", good.substr(0, good.size() / 2)},
        {"nesting too deep",
         []
         {
             std::string t = "<DefaultName>\n__Ident : 0\n<Attributes>\n";
             for (int i = 0; i < PSBuffer::kMaxDepth + 10; ++i)
                 t += "<b>\n";
             return t;
         }()},
    };
    for (const Case& c : cases)
    {
        MarkUpPSBuffer support;
        support.setText(c.text);
        Attributes a;
        EXPECT_EQ(a.Load(support, 0), -2) << c.why;
        EXPECT_EQ(a.iA, -1) << c.why;
        EXPECT_EQ(support.getRootObject(), nullptr) << c.why;
        EXPECT_TRUE(support.getItems().empty()) << c.why;
        support.setText(good);
        EXPECT_EQ(a.Load(support, 0), 0) << c.why;
        EXPECT_EQ(a.iA, 1) << c.why;
    }
}

TEST(MarkUpPSBuffer, PlainEmptyLinesAndCarriageReturnsAreSkipped)
{
    MarkUpPSBuffer support;
    support.setBuffer(
        "<DefaultName>\r\n\n__Ident : 0\r\n<Attributes>\r\n<skipped/>\niA : 4\r\n\n</Attributes>\r\n"
        "</DefaultName>\r\n");
    Attributes a;
    ASSERT_EQ(a.Load(support, 0), 0);
    EXPECT_EQ(a.iA, 4);
}

TEST(MarkUpPSBuffer, SetTextKeepsTheRootAndSetBufferTakesTheTextsRoot)
{
    TestPsetList list;
    list.add(3, "Line A");
    MarkUpPSBuffer support; // "DefaultName"
    support.setText(kPsetListText);
    EXPECT_EQ(support.getRootName(), "DefaultName");
    TestPsetList back;
    EXPECT_EQ(back.Load(support, 0), -2);

    struct Case
    {
        const char* text;
        const char* root;
    } cases[] = {{"<ConfigFile>\n", "ConfigFile"},
                 {"<ConfigFile>\r\n", "DefaultName"},
                 {"<ConfigFile>", "DefaultName"},
                 {"<>\n", "DefaultName"},
                 {"<A>\n", "A"}};
    for (const Case& c : cases)
    {
        MarkUpPSBuffer s;
        s.setBuffer(c.text);
        EXPECT_EQ(s.getRootName(), c.root) << c.text;
        EXPECT_EQ(s.getBuffer(), c.text);
    }
}

TEST(MarkUpPSBuffer, EndOfStoreWithOpenBlocksFailsAndTheNextStoreWorks)
{
    struct Open : testmodel::Item
    {
        int Store(PersistenceSupport& s) override
        {
            s.beginStore(this);
            s.newBlock("itsNeverClosed");
            return s.endStore(this);
        }
        std::string getPersistentClassName() const override { return "Open"; }
    } open;
    MarkUpPSBuffer support("ConfigFile");
    support.setText("kept");
    EXPECT_EQ(open.Store(support), -3);
    EXPECT_EQ(support.getBuffer(), "kept");
    TestPsetList list;
    list.add(3, "Line A");
    EXPECT_EQ(list.Store(support), 0);
    EXPECT_EQ(support.getBuffer(), kPsetListText);
}

TEST(MarkUpPSBuffer, TextComparisonAndAssignment)
{
    MarkUpPSBuffer a, b;
    a.setText("x\n");
    b.setText("x\n");
    EXPECT_TRUE(a.equals(b));
    EXPECT_FALSE(a.differsFromText("x\n"));
    EXPECT_TRUE(a.differsFromText("x"));
    a.assignText("<Other>\n");
    EXPECT_EQ(a.getRootName(), "Other"); // through setBuffer
    EXPECT_TRUE(a.differsFrom(b));
    std::string out;
    EXPECT_TRUE(a.getText(out));
    EXPECT_EQ(out, "<Other>\n");
    EXPECT_TRUE(a.isMarkUpSupport());
    EXPECT_FALSE(a.isXMLSupport());
    a.resetRoot("Fresh");
    EXPECT_EQ(a.getRootName(), "Fresh");
}

TEST(MarkUpPSBuffer, LoadLinkedObjectReadsOneObjectRolesAndReferences)
{
    // itsOne holds its object; itsRef only refers to it.
    struct Holder : testmodel::Item
    {
        TestPsetInfo one;
        TestPsetInfo* ref = nullptr;
        int iAfter = 0;
        int Store(PersistenceSupport& s) override
        {
            s.beginStore(this);
            s.putInt("iAfter", iAfter);
            s.storeRelation("itsOne", &one);
            s.putLink("itsRef", &one);
            return s.endStore(this);
        }
        int Load(PersistenceSupport& s, int pass) override
        {
            if (int rc = s.loadRootObject(this, 0))
                return rc;
            if (int rc = s.loadLinkedObject("itsOne", &one, 0))
                return rc;
            // A second pass on the reference: the object has no block there.
            if (int rc = s.loadLinkedObject("itsRef", &one, 1))
                return rc;
            ref = static_cast<TestPsetInfo*>(s.getLinkedObject("itsRef"));
            s.getInt("iAfter", iAfter);
            s.endLoad(this, 0);
            return 0;
        }
        std::string getPersistentClassName() const override { return "Holder"; }
    } holder, back;
    holder.one.iId = 8;
    holder.iAfter = 5;
    MarkUpPSBuffer support;
    ASSERT_EQ(holder.Store(support), 0);
    EXPECT_NE(support.getBuffer().find("</itsOne>\n<itsRef>\n__Ident : 1\n</itsRef>\n"), std::string::npos);
    support.setBuffer(support.getBuffer());
    ASSERT_EQ(back.Load(support, 0), 0);
    EXPECT_EQ(back.one.iId, 8);
    EXPECT_EQ(back.ref, &back.one);
    EXPECT_EQ(back.iAfter, 5);
    EXPECT_EQ(support.getRootObject(), nullptr);
}

TEST(MarkUpPSBuffer, FailedStoresReportTheirCodeAndLeaveTheSupportUsable)
{
    // The child is stored where there is no identity line to hang it from.
    struct LostChild : testmodel::Item
    {
        TestPsetInfo child;
        int childResult = 0;
        int Store(PersistenceSupport& s) override
        {
            if (int rc = s.beginStore(this))
                return rc;
            s.openBlock("itsAbsent");
            childResult = child.Store(s);
            return s.endStore(this);
        }
        std::string getPersistentClassName() const override { return "LostChild"; }
    } lost;
    MarkUpPSBuffer support("ConfigFile");
    support.setText("kept");
    EXPECT_EQ(lost.Store(support), -3);
    EXPECT_EQ(lost.childResult, -2);
    EXPECT_EQ(support.getBuffer(), "kept");

    // A root object that is already in the link table has no identity line.
    TestPsetList list;
    list.add(3, "Line A");
    support.newLinkIdent(&list);
    EXPECT_EQ(list.Store(support), -2);
    EXPECT_EQ(support.getRootObject(), nullptr);

    EXPECT_EQ(list.Store(support), 0);
    EXPECT_EQ(support.getBuffer(), kPsetListText);
}
