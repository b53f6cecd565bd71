// Core headers first: they declare a member named like the emit keyword of Qt.
#include "RhpBinary.h"
#include "SerializerFactory.h"
#include "SpindleParamReadingReplyData.h"
#include "ToolParameters.h"

#include "ToolUtils.h"

#include "MessageBoxAnswers.h"
#include "MessageCapture.h"
#include "QtPrinters.h"
#include "TempAppFolder.h"

#include <gtest/gtest.h>

namespace
{
// Sets every characteristic the predicates are tested on, so a short call like toolOf(4) means
// family 4, type 1, no pulse, no winch. The display flag is negative: noDisplay = true marks a
// tool without a display.
ToolParameters toolOf(int family, int type = 1, bool pulse = false, bool noDisplay = false,
                      bool winch = false)
{
    ToolParameters t;
    ToolCharacteristics* c = t.getItsToolCharacteristics();
    c->setTToolFamily(family);
    c->setTToolType(type);
    c->setIsPulseSupported(pulse);
    c->setIsToolDisplayNotSupported(noDisplay);
    c->setIsToolKVR2WithWinch(winch);
    return t;
}

// Accepts every conversion and notes which form was asked for.
class NotingFactory : public SerializerFactory
{
public:
    // Holds only the latest unserialize call, as a "binary:" or "text:" prefix followed by the
    // data received. Each call overwrites it, so a test clears it between loads.
    QString asked;
    // Both serialize overrides return false and leave the output untouched; only the two
    // unserialize overrides report success.
    bool serializeToBinary(Serializable&, RhpBinary&, int, const std::string&, const std::string&) override
    {
        return false;
    }
    bool serializeToText(Serializable&, std::string&, int, const std::string&, const std::string&) override
    {
        return false;
    }
    // Leaves the Serializable as it is and returns true, so a load succeeds without any real
    // parsing and the test can look at the requested form alone.
    bool unserializeFromBinary(Serializable&, const unsigned char* data, unsigned length, int) override
    {
        // The bytes carry no terminator, so the length goes along. Latin-1 turns each byte into
        // one character: the three bytes of "bin" are noted as "binary:bin".
        asked = "binary:" + QString::fromLatin1(reinterpret_cast<const char*>(data), int(length));
        return true;
    }
    bool unserializeFromText(Serializable&, const std::string& text, int, std::string&, std::string&) override
    {
        asked = "text:" + QString::fromStdString(text);
        return true;
    }
    bool readClassName(const RhpBinary&, std::string&, unsigned&, int&, bool) override { return false; }
    bool readAttributeName(const RhpBinary&, std::string&, unsigned&, int&, bool) override { return false; }
    bool readRoleName(const RhpBinary&, std::string&, unsigned&, int&, bool) override { return false; }
};

} // namespace

// The rows pin the rules by family code: 4 is Com, 5 Flex, 6 Advanced, and these three together
// are Halq. Type 3 makes a GELC tool only in family 4 and without pulse: toolOf(4, 3) is one,
// toolOf(4, 3, true) and toolOf(5, 3) are not.
TEST(ToolUtils, FamilyPredicatesOnToolsOfEachFamily)
{
    struct Case
    {
        const char* name;
        ToolParameters tool;
        // The rows fill these flags by position, so a new flag has to go into the same place in
        // every row. Display and small exclude each other for Com tools: toolOf(4) has display
        // set, toolOf(4, 1, false, true) has small set instead.
        bool com, flex, advanced, halq, display, small, gelc, lumaspan, voska, pulse;
    } cases[] = {
        {"Halq Com with display", toolOf(4), true, false, false, true, true, false, false, false, false,
         false},
        {"Halq Com without display", toolOf(4, 1, false, true), true, false, false, true, false, true, false,
         false, false, false},
        {"Halq Flex", toolOf(5), false, true, false, true, true, false, false, false, false, false},
        {"Halq Advanced", toolOf(6), false, false, true, true, true, false, false, false, false, false},
        {"GELC fixture", toolOf(4, 3), true, false, false, true, true, false, true, false, false, false},
        {"pulse fixture", toolOf(4, 3, true), true, false, false, true, true, false, false, false, false,
         true},
        {"Flex fixture", toolOf(5, 3), false, true, false, true, true, false, false, false, false, false},
        {"KVR2 with winch", toolOf(2, 1, false, false, true), false, false, false, false, false, false, false,
         false, true, false},
        {"torque wrench", toolOf(8), false, false, false, false, false, false, false, true, false, false},
        {"KVR7 cabled", toolOf(3), false, false, false, false, false, false, false, false, false, false},
    };
    for (const Case& c : cases)
    {
        // Some predicates have a reference and a pointer overload; both are asked, so that they
        // can't drift apart.
        EXPECT_EQ(ToolUtils::isHalqComTool(c.tool), c.com) << c.name;
        EXPECT_EQ(ToolUtils::isHalqComTool(&c.tool), c.com) << c.name;
        EXPECT_EQ(ToolUtils::isHalqFlexTool(&c.tool), c.flex) << c.name;
        EXPECT_EQ(ToolUtils::isHalqAdvancedTool(&c.tool), c.advanced) << c.name;
        EXPECT_EQ(ToolUtils::isHalqTool(c.tool), c.halq) << c.name;
        EXPECT_EQ(ToolUtils::isToolEquippedWithDisplay(c.tool), c.display) << c.name;
        EXPECT_EQ(ToolUtils::isToolEquippedWithDisplay(&c.tool), c.display) << c.name;
        EXPECT_EQ(ToolUtils::isHalqSmallTool(&c.tool), c.small) << c.name;
        EXPECT_EQ(ToolUtils::isGelcTool(&c.tool), c.gelc) << c.name;
        EXPECT_EQ(ToolUtils::isLumaspanTool(c.tool), c.lumaspan) << c.name;
        EXPECT_EQ(ToolUtils::isVoskaTool(&c.tool), c.voska) << c.name;
        EXPECT_EQ(ToolUtils::isPulseTool(&c.tool), c.pulse) << c.name;
        // Takes the characteristics rather than the tool, and has to agree with isPulseTool() on
        // every row.
        EXPECT_EQ(ToolUtils::isPulseMode(c.tool.getItsToolCharacteristics()), c.pulse) << c.name;
    }
}

TEST(ToolUtils, NullToolsAreRefusedWithACriticalLine)
{
    MessageCapture capture;
    // The typed null selects the pointer overload, since this predicate can also be called with a
    // reference.
    EXPECT_FALSE(ToolUtils::isToolEquippedWithDisplay(static_cast<const ToolParameters*>(nullptr)));
    // The debug line with the function's name is written even when the tool is null, ahead of the
    // refusal.
    EXPECT_EQ(capture.texts(QtDebugMsg), QStringList({"ToolUtils::isToolEquippedWithDisplay()"}));
    EXPECT_EQ(capture.texts(QtCriticalMsg),
              QStringList({"ToolUtils::isToolEquippedWithDisplay() ToolParameters not available"}));

    // A second capture starts with no lines, so the critical line of the display check above isn't
    // part of the list compared below.
    MessageCapture others;
    const ToolParameters* none = nullptr;
    EXPECT_FALSE(ToolUtils::isHalqComTool(none));
    EXPECT_FALSE(ToolUtils::isHalqFlexTool(none));
    EXPECT_FALSE(ToolUtils::isHalqAdvancedTool(none));
    EXPECT_FALSE(ToolUtils::isVoskaTool(none));
    EXPECT_FALSE(ToolUtils::isGelcTool(none));
    EXPECT_FALSE(ToolUtils::isHalqSmallTool(none));
    EXPECT_FALSE(ToolUtils::isPulseTool(none));
    EXPECT_FALSE(ToolUtils::isPulseMode(nullptr));
    // The whole list is compared, so each call must write exactly one critical line, in call
    // order. The two pulse functions word theirs differently from the others.
    EXPECT_EQ(others.texts(QtCriticalMsg),
              QStringList({"ToolUtils::isHalqComTool() ToolParameters not available",
                           "ToolUtils::isHalqFlexTool() ToolParameters not available",
                           "ToolUtils::isHalqAdvancedTool() ToolParameters not available",
                           "ToolUtils::isVoskaTool() ToolParameters not available",
                           "ToolUtils::isGelcTool() ToolParameters not available",
                           "ToolUtils::isHalqSmallTool() ToolParameters not available",
                           "ToolUtils::isPulseTool() : pToolParameters is NULL !",
                           "ToolUtils::isPulseMode() : pToolCharacteristics is NULL !"}));
}

TEST(ToolUtils, TextsOfToolCodes)
{
    // Dictionary keys such as DCT_MOT_HIGH_TORQUE come back as they are here, so the expected
    // texts contain the keys. The flags matter as well as the family: family 2 gives two different
    // texts.
    EXPECT_EQ(ToolUtils::readParams(2, false, true), QString("KVR2 DCT_MOT_HIGH_TORQUE"));
    EXPECT_EQ(ToolUtils::readParams(2, true, false), QString("KVR2"));
    EXPECT_EQ(ToolUtils::readParams(5, true, false), QString("KASP"));
    EXPECT_EQ(ToolUtils::readParams(6, false, false), QString("HalqA"));
    EXPECT_EQ(ToolUtils::readParams(0, false, false), QString("DCT_MOT_UNKNOWN"));
    {
        MessageCapture capture;
        // Codes 1 and 9 give an empty text and one debug line each, whereas 0 has a text of its
        // own. A null QString equals an empty one, so either would pass.
        EXPECT_EQ(ToolUtils::readParams(1, false, false), QString());
        EXPECT_EQ(ToolUtils::readParams(9, false, false), QString());
        EXPECT_EQ(capture.texts(QtDebugMsg), QStringList({"ToolUtils::readParams : Invalid Tool Family",
                                                          "ToolUtils::readParams : Invalid Tool Family"}));
    }
    EXPECT_EQ(ToolUtils::getSToolType(2), QString("DCT_MOT_ANGLEHEAD"));
    EXPECT_EQ(ToolUtils::getSToolType(5), QString("DCT_MOT_UNKNOWN"));

    EXPECT_EQ(ToolUtils::getSMotorType(0), QString("DCT_MOT_UNDEFINED"));
    {
        MessageCapture capture;
        // An unlisted motor code gives the same text as code 0; only the debug line tells the two
        // apart.
        EXPECT_EQ(ToolUtils::getSMotorType(111), QString("DCT_MOT_UNDEFINED"));
        EXPECT_EQ(capture.texts(QtDebugMsg), QStringList({"ToolUtils::getSMotorType : Invalid Motor Type"}));
    }
    EXPECT_EQ(ToolUtils::getSMotorType(108), ToolUtils::getSMotorType(112));
    // These codes give names of their own, not dictionary keys, so none may start with the key
    // prefix.
    for (int code : {1, 6, 7, 13, 88, 109, 110, 401, 405})
        EXPECT_FALSE(ToolUtils::getSMotorType(code).startsWith("DCT_MOT")) << code;

    EXPECT_EQ(ToolUtils::getDefaultModel(1), ToolUtils::getDefaultModel(7));
    EXPECT_EQ(ToolUtils::getDefaultModel(2), ToolUtils::getDefaultModel(6));
    for (int kind : {1, 2, 4, 8, 10})
        EXPECT_FALSE(ToolUtils::getDefaultModel(kind).isEmpty()) << kind;
    // Kinds without a model give an empty string, inside the range (3, 5, 9) as well as at its
    // edges (0 and 11).
    for (int kind : {3, 5, 9, 0, 11})
        EXPECT_TRUE(ToolUtils::getDefaultModel(kind).isEmpty()) << kind;

    EXPECT_TRUE(ToolUtils::hasListedModelPrefix("Kasp-20"));
    // A longer name passes when it starts with a listed prefix, but a piece of a prefix such as
    // "MI" doesn't.
    EXPECT_TRUE(ToolUtils::hasListedModelPrefix("MIVX"));
    EXPECT_FALSE(ToolUtils::hasListedModelPrefix("MI"));
    EXPECT_FALSE(ToolUtils::hasListedModelPrefix("TOR1"));

    EXPECT_EQ(ToolUtils::getDefaultValue(0), QVariant(true));
    EXPECT_EQ(ToolUtils::getDefaultValue(1), QVariant(1.0));
    EXPECT_EQ(ToolUtils::getDefaultValue(3), QVariant(40));
    EXPECT_EQ(ToolUtils::getDefaultValue(5), QVariant(0));
    EXPECT_EQ(ToolUtils::getDefaultValue(6), QVariant(-1));
}

// The filter also decides order and repetition. The default rows come out sorted, "palix" puts
// PALIX before LUMASPAN, and "variants" lists "TORC-TORS 1" twice though it went in once. "XNEM"
// passing shows that the NEM filter isn't tied to the start of the name.
TEST(ToolUtils, ToolListFilterBranches)
{
    struct Case
    {
        const char* name;
        QStringList in;
        // Filled by position, in the order in which they are passed on below. The last row sets
        // variant and palix together: "PALIX 1" is dropped and "TORA 2" kept, so the variant
        // branch is taken first.
        bool variant, aVariants, nemOnly, strict, palix, vardo;
        QStringList out;
    } cases[] = {
        {"default",
         {"SIB-YOT 3", "SIB 7", "ULS 5", "B2", "TORC 1"},
         false,
         false,
         false,
         false,
         false,
         false,
         {"B2", "SIB-YOT 3", "ULS 5"}},
        {"default strict",
         {"HUR1", "WAZ2", "ULF9", "ULXF9", "ULXY9", "ULS 5"},
         false,
         false,
         false,
         true,
         false,
         false,
         {"ULS 5", "ULXY9"}},
        {"vardo",
         {"ULS 5", "ULX 2", "UL2", "PALIX 9", "A1"},
         false,
         false,
         false,
         false,
         false,
         true,
         {"A1", "UL2", "ULS 5"}},
        {"variants",
         {"TORC-TORS 1", "DUNS 2"},
         true,
         false,
         false,
         false,
         false,
         false,
         {"TORC-TORS 1", "TORC-TORS 1", "DUNS 2"}},
        {"A variants",
         {"KASPA 1", "TORA 2", "MIVC 3"},
         true,
         true,
         false,
         false,
         false,
         false,
         {"TORA 2", "KASPA 1"}},
        {"palix",
         {"LUMASPAN 1", "PALIX 2", "B"},
         false,
         false,
         false,
         false,
         true,
         false,
         {"PALIX 2", "LUMASPAN 1"}},
        {"nem only", {"NEM 1", "A", "XNEM"}, false, false, true, false, false, false, {"NEM 1", "XNEM"}},
        {"variant wins over palix", {"PALIX 1", "TORA 2"}, true, true, false, false, true, false, {"TORA 2"}},
    };
    // Not const, because the filter rewrites the list it is given: after the call c.in is the
    // result.
    for (Case& c : cases)
    {
        ToolUtils::getToolListFiltered(c.in, c.variant, c.aVariants, c.nemOnly, c.strict, c.palix, true,
                                       c.vardo);
        EXPECT_EQ(c.in, c.out) << c.name;
    }
    // Each of the values 0 to 3 switches on one flag (variant, nemOnly, palix, vardo); 4 sets none
    // and so takes the default branch. An empty list must stay empty in all five.
    for (int branch = 0; branch < 5; ++branch)
    {
        QStringList empty;
        ToolUtils::getToolListFiltered(empty, branch == 0, false, branch == 1, false, branch == 2, false,
                                       branch == 3);
        EXPECT_TRUE(empty.isEmpty()) << branch;
    }
}

using ToolUtilsFiles = TempAppFolder;

TEST_F(ToolUtilsFiles, ReadsToolParamBeforeToolCustomAndCutsAtTheFirstZero)
{
    // The same name lies in both folders with different contents, so the text returned tells which
    // folder was read first.
    writeFile(appPath("toolparam/both.txt"), "param");
    writeFile(appPath("toolcustom/both.txt"), "custom");
    // This name exists only in toolcustom, which makes it the fallback case. Its \r\n must come
    // back as a plain \n.
    writeFile(appPath("toolcustom/custom.txt"), "only\r\ncustom");
    // The explicit length keeps the byte after the zero; without it QByteArray would stop at the
    // zero itself and the file would hold only "AB", leaving nothing to cut.
    writeFile(appPath("toolparam/zero.txt"), QByteArray("AB\0C", 4));
    writeFile(appPath("toolparam/empty.txt"), "");
    EXPECT_EQ(ToolUtils::readToolParametersFromLocalFile("both.txt"), QString("param"));
    EXPECT_EQ(ToolUtils::readToolParametersFromLocalFile("custom.txt"), QString("only\ncustom"));
    EXPECT_EQ(ToolUtils::readToolParametersFromLocalFile("zero.txt"), QString("AB"));
    // An empty file is a successful read and gives an empty text, unlike a missing one, which
    // gives "error".
    EXPECT_EQ(ToolUtils::readToolParametersFromLocalFile("empty.txt"), QString(""));
}

TEST_F(ToolUtilsFiles, MissingFileGivesErrorALineAndOneBox)
{
    MessageCapture capture;
    EXPECT_EQ(ToolUtils::readToolParametersFromLocalFile("missing.txt"), QString("error"));
    // An ASSERT, because the next check reads element 0 of this list.
    ASSERT_EQ(capture.texts(QtCriticalMsg).size(), 2);
    // The path named in the line is the one in toolcustom, the folder tried last.
    EXPECT_TRUE(capture.texts(QtCriticalMsg)[0].startsWith(
        "ToolUtils::readToolParametersFromLocalFile() : error : can't open file ! \"" +
        appPath("toolcustom")));
    // The reading call has already returned at this point, so its box doesn't hold up the caller;
    // it is collected and closed here.
    const QList<SeenMessageBox> boxes = closeMessageBoxes(1);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, QString("DCT_MOT_CANT_OPEN_TOOL_FILE"));
}

TEST_F(ToolUtilsFiles, NameWithAFolderPartIsNotOpened)
{
    // Lies in the application folder itself, one level above where toolparam and toolcustom
    // belong, which is where "../" leads.
    writeFile(appPath("secret.txt"), "secret");
    MessageCapture capture;
    EXPECT_EQ(ToolUtils::readToolParametersFromLocalFile("../secret.txt"), QString("error"));
    EXPECT_EQ(ToolUtils::readToolParametersFromLocalFile("sub/x.txt"), QString("error"));
    // Each refused name raises a box of its own, so two calls leave two boxes to close.
    EXPECT_EQ(closeMessageBoxes(2).size(), 2);
}

TEST_F(ToolUtilsFiles, DefaultFilesFollowCodeKindAndVariant)
{
    // Each file contains its own model name, so the text returned shows which default was picked.
    // A kind without a file here would give "error" and a message box.
    for (int kind : {1, 2, 8, 10})
    {
        const QString model = ToolUtils::getDefaultModel(kind);
        writeFile(appPath("toolparam/ToolParam_" + model + ".txt"), model.toLatin1());
    }
    const QString a = ToolUtils::getDefaultModel(1), b = ToolUtils::getDefaultModel(2),
                  d = ToolUtils::getDefaultModel(8), e = ToolUtils::getDefaultModel(10);
    // For code 10 the third argument decides: 4 leads to the model of kind 10 and 5 to that of
    // kind 1, though kind 8 is passed both times. For code 50 the kind itself is followed, 8 to d
    // and 2 to b.
    EXPECT_EQ(ToolUtils::defaultToolParameters(10, 8, 4), e);
    EXPECT_EQ(ToolUtils::defaultToolParameters(10, 8, 5), a);
    EXPECT_EQ(ToolUtils::defaultToolParameters(50, 8, 0), d);
    EXPECT_EQ(ToolUtils::defaultToolParameters(50, 2, 0), b);
    EXPECT_EQ(ToolUtils::defaultToolParameters(-1, 0, 6), e);
    EXPECT_EQ(ToolUtils::defaultMultiKVR7CabledToolParameters(), e);
}

TEST(ToolUtils, LoadsParametersFromTheReplyFormOfItsVersion)
{
    ToolParameters tool;
    SpindleParamReadingReplyData reply;
    // Both forms are filled with different contents, so the version alone decides which one is
    // used.
    reply.setSData("<ConfigFile>\nx\n");
    RhpBinary binary;
    binary.append("bin");
    reply.setABinarySerializedToolParameters(binary);
    {
        MessageCapture capture;
        // The null target is refused with a critical line before any version has been set.
        EXPECT_FALSE(ToolUtils::loadToolParameters(reply, nullptr));
        reply.setIVersion(9);
        // Keeps what the failing loads print out of the test output. The capture has to be ended
        // by GetCapturedStdout(), whose text is dropped here.
        testing::internal::CaptureStdout();
        EXPECT_FALSE(ToolUtils::loadToolParameters(reply, &tool));
        reply.setIVersion(8);
        EXPECT_FALSE(ToolUtils::loadToolParameters(reply, &tool));
        testing::internal::GetCapturedStdout();
        // The two failing loads leave one debug line and one critical line between them; the other
        // critical line comes from the null target.
        EXPECT_EQ(capture.texts(QtDebugMsg),
                  QStringList({"ToolUtils::loadToolParameters() : unserialize failed"}));
        EXPECT_EQ(capture.texts(QtCriticalMsg),
                  QStringList({"ToolUtils::loadToolParameters() : pToolParameters is NULL !",
                               "ToolUtils::loadToolParameters() : persistence error : eError = -2"}));
    }
    // Created only now, since the failing loads above need to run without it. Nothing passes it to
    // loadToolParameters(): its mere existence makes the loads use it.
    NotingFactory factory;
    // The first element spells out std::pair so that the list's type can be deduced; the bare
    // braces after it are converted to that type. Version 9 asks for the binary form, 8 and -1 for
    // the text.
    for (auto [version, asked] : {std::pair{9, "binary:bin"}, {8, "text:<ConfigFile>\nx\n"}, {-1, "text:"}})
    {
        reply.setIVersion(version);
        // Without this the "text:..." left by version 8 would also satisfy the shorter prefix
        // expected for version -1.
        factory.asked.clear();
        EXPECT_TRUE(ToolUtils::loadToolParameters(reply, &tool)) << version;
        // Only a prefix is compared, so for version -1 the check covers the form asked for and not
        // the text handed over.
        EXPECT_TRUE(factory.asked.startsWith(asked)) << version << " " << factory.asked.toStdString();
    }
}

TEST(ToolUtils, MergesMapsInAscendingKeyOrder)
{
    // An empty map gives null, in the overload for pointers and in the one for values.
    EXPECT_EQ(ToolUtils::mergeToolParameters(QMap<int, ToolParameters*>()), nullptr);
    EXPECT_EQ(ToolUtils::mergeToolParameters(QMap<int, ToolParameters>()), nullptr);

    QMap<int, ToolParameters*> onlyNull{{1, nullptr}, {2, nullptr}};
    // A map that holds only null pointers isn't empty: the result is a blank object whose maximum
    // torque is 0. The caller owns what is returned, hence the unique_ptr.
    std::unique_ptr<ToolParameters> blank(ToolUtils::mergeToolParameters(onlyNull));
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->getItsToolCharacteristics()->getRToolMaximumTorque(), 0.0);

    // Equal angle steps: the gear ratio stays the first element's.
    ToolParameters gearTwo, crowfoot;
    gearTwo.getItsToolCharacteristics()->setRGearRatio(2);
    gearTwo.getItsToolCharacteristics()->setRToolMaximumTorque(50);
    crowfoot.getItsToolCharacteristics()->setRGearRatio(1);
    crowfoot.getItsToolCharacteristics()->setRToolMaximumTorque(60);
    crowfoot.getItsToolAccessoryConfiguration()->setIsToolEquippedOfACrowfoot(true);
    crowfoot.getItsToolAccessoryConfiguration()->setRGearRatio(2);
    crowfoot.getItsToolAccessoryConfiguration()->setREfficiencyCoeff(1);
    crowfoot.getItsToolAccessoryConfiguration()->setRMaxTorque(100);
    // QMap iterates by key, so gearTwo (3) comes first although it is listed second. The null at 5
    // is skipped.
    QMap<int, ToolParameters*> pointers{{7, &crowfoot}, {3, &gearTwo}, {5, nullptr}};
    std::unique_ptr<ToolParameters> merged(ToolUtils::mergeToolParameters(pointers));
    EXPECT_EQ(merged->getItsToolCharacteristics()->getRGearRatio(), 2.0);
    // 50 is the lower of the two tool limits, 50 and 60, and also that of the first element.
    EXPECT_EQ(merged->getItsToolCharacteristics()->getRToolMaximumTorque(), 50.0);

    ToolParameters sensorA, sensorB, withA, withB;
    sensorA.getItsToolCharacteristics()->setRToolMaximumTorque(11);
    sensorB.getItsToolCharacteristics()->setRToolMaximumTorque(22);
    withA.setItsAdditionalSensorParameters(&sensorA);
    withB.setItsAdditionalSensorParameters(&sensorB);
    // Key 1 has no sensor and doesn't end the search: the sensor of key 4 (torque 11) is taken,
    // ahead of the one at key 9 (22).
    QMap<int, ToolParameters> values{{9, withB}, {4, withA}, {1, ToolParameters()}};
    std::unique_ptr<ToolParameters> withSensor(ToolUtils::mergeToolParameters(values));
    ToolParameters sensor;
    ASSERT_TRUE(withSensor->getAdditionalSensorParameters(sensor));
    EXPECT_EQ(sensor.getItsToolCharacteristics()->getRToolMaximumTorque(), 11.0);
    // The sensor's parameters are themselves a ToolParameters, but must not carry a further
    // sensor.
    EXPECT_FALSE(sensor.hasAdditionalSensorParameters());
}

// Empty entries are skipped, and a range with one side missing counts as the single number given:
// "3-" is 3 and "-5" is 5. Text that isn't a number reads as 0, a third part as in "1-2-3" is
// ignored, and a descending range is empty.
TEST(ToolUtils, ParsesNumberListsWithBoundedRanges)
{
    struct Case
    {
        const char* text;
        QList<int> numbers;
    } cases[] = {
        {"1,3-5,,8", {1, 3, 4, 5, 8}},
        {"5-3", {}},
        {"3-", {3}},
        {"-5", {5}},
        {"x", {0}},
        {"1-2-3", {1, 2}},
        {"-", {}},
        {"", {}},
        {"38-45", {38, 39, 40}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToolUtils::parseNumberList(c.text), c.numbers) << c.text;

    // A huge range stops at the largest spindle number instead of running for ever.
    QList<int> all;
    // Builds the full list from the constant, so this check follows if the bound changes; the
    // literal rows don't.
    for (int n = 1; n <= ToolUtils::kLargestSpindleNumber; ++n)
        all.append(n);
    EXPECT_EQ(ToolUtils::parseNumberList("1-2147483647"), all);
    EXPECT_TRUE(ToolUtils::parseNumberList("1-4000000000").isEmpty()); // not a number: 1-0
}

TEST(ToolUtils, SpindleBoundCutsEveryWritingAlikeAndSaysSo)
{
    const QString kCut = "ToolUtils::parseNumberList() : numbers above 40 left out of";
    const struct
    {
        const char* text;
        // Order and duplicates count: "38-40,40" keeps its second 40.
        QList<int> numbers;
        // Counts comma-separated entries that lost something, not the numbers lost: "41-43" warns
        // once, "41,42,43" three times.
        int cutEntries;
    } cases[] = {
        {"41-43", {}, 1},
        {"41,42,43", {}, 3},
        {"2147483647", {}, 1},
        {"39-41", {39, 40}, 1},
        {"39,40,41", {39, 40}, 1},
        {"30-2147483647", {30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40}, 1},
        {"-41", {}, 1},
        {"41-", {}, 1},
        {"38-40,40", {38, 39, 40, 40}, 0},
        {"45-41", {}, 0}, // an empty range cuts nothing
    };
    for (const auto& c : cases)
    {
        MessageCapture log;
        const QList<int> numbers = ToolUtils::parseNumberList(c.text);
        EXPECT_EQ(numbers, c.numbers) << c.text;
        const QStringList warnings = log.texts(QtWarningMsg);
        EXPECT_EQ(warnings.filter(kCut).size(), c.cutEntries) << c.text;
        // Together with the filtered count this rules out warnings with any other text.
        EXPECT_EQ(warnings.size(), c.cutEntries) << c.text;
    }
    MessageCapture log;
    ToolUtils::parseNumberList("30-2147483647");
    EXPECT_EQ(log.texts(QtWarningMsg), QStringList({kCut + " \"30-2147483647\""}));

    // The same spindles written as a range or one by one shift alike.
    EXPECT_EQ(ToolUtils::shiftNumberList("41-43", -10), ToolUtils::shiftNumberList("41,42,43", -10));
    // The bound applies before the shift: 38-43 is first cut to 38-40 and then becomes 28-30, even
    // though 31 to 33 would lie below the bound after shifting.
    EXPECT_EQ(ToolUtils::shiftNumberList("38-43", -10), QString("28-30"));
    EXPECT_EQ(ToolUtils::shiftNumberList("38,39,40,41,42,43", -10), QString("28-30"));
    EXPECT_EQ(ToolUtils::convertSelectedNumbers("41-43", {41, 42}),
              ToolUtils::convertSelectedNumbers("41,42,43", {41, 42}));
}

TEST(ToolUtils, FormatsShiftsConvertsAndComparesNumberLists)
{
    // The numbers are sorted first, and only runs of three or more become a range: 1, 2, 3 turns
    // into "1-3" while 7, 8 stays a pair.
    EXPECT_EQ(ToolUtils::formatNumberList({5, 1, 2, 3, 7, 8}), QString("1-3,5,7,8"));
    EXPECT_EQ(ToolUtils::formatNumberList({3, 3}), QString("3,3"));
    EXPECT_EQ(ToolUtils::formatNumberList({4}), QString("4"));
    EXPECT_EQ(ToolUtils::formatNumberList({}), QString());
    // Looking for the next number after 2147483647 must not overflow.
    EXPECT_EQ(ToolUtils::formatNumberList({2147483647, 2147483646}), QString("2147483646,2147483647"));

    // Adds one to each number and keeps the way the list is written. A missing number counts as 0,
    // so "3-" becomes "4-1" and an empty text "1"; the order of "4,0" stays too.
    EXPECT_EQ(ToolUtils::convertEnabledSpindle("0,2-4"), QString("1,3-5"));
    EXPECT_EQ(ToolUtils::convertEnabledSpindle("3-"), QString("4-1"));
    EXPECT_EQ(ToolUtils::convertEnabledSpindle("4,0"), QString("5,1"));
    EXPECT_EQ(ToolUtils::convertEnabledSpindle(""), QString("1"));

    EXPECT_EQ(ToolUtils::shiftNumberList("1-3", 10), QString("11-13"));
    EXPECT_EQ(ToolUtils::shiftNumberList("1,2", -1), QString("0,1"));
    // Only numbers found in both are kept, then raised by one: 0-2 and {2, 7, 0} share 0 and 2,
    // which gives "1,3".
    EXPECT_EQ(ToolUtils::convertSelectedNumbers("0-2", {2, 7, 0}), QString("1,3"));

    EXPECT_FALSE(ToolUtils::isNumberListDifferent("1,2", {1, 2}));
    // A blank after the comma is enough to count as different, while "ALL" matches whatever list
    // it is compared with.
    EXPECT_TRUE(ToolUtils::isNumberListDifferent("1, 2", {1, 2}));
    EXPECT_FALSE(ToolUtils::isNumberListDifferent("ALL", {4, 9}));
    EXPECT_FALSE(ToolUtils::isNumberListDifferent("", {}));
    // 4294967295 is 2^32 - 1, which becomes -1 when cut to 32 bits, so the two count as equal.
    EXPECT_FALSE(ToolUtils::isNumberListDifferent("4294967295", {-1}));
}
