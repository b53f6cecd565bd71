/*
 * Exercises a TMA image on three levels: the text of one header, a complete load over a recording
 * session, and the checks on an image's text alone. The header tests call TMAHeader directly,
 * while LoadRun writes records to a temporary file, runs the loader on it and keeps the result,
 * the log, the printed output and the calls that reached the session. The last two tests go
 * through YarvImageLoader::checkTMAText, which needs neither file nor session and gives its
 * finding in a reason string. Nearly all cases sit in tables, where refusals are told apart by
 * return code, logged message or reason.
 */
#include "device/TMAFile.h"
#include "FakeYarvSession.h"
#include "TempFolder.h"
#include "TmaText.h"
#include "YarvTestSupport.h"
#include "device/YarvImageLoader.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace YarvImageLoaderImplementationPkg;
using namespace tmatext;
using namespace yarvtest;

TEST(TmaHeader, FieldsAndTheirRefusals)
{
    // The marker character picks the field, and a refusal's code tells which rule broke. Several
    // numeric fields have one code for too many digits and another for too large a value: ".1234"
    // gives -6 but ".256" gives -7. The second row holds accepted values next to refused ones
    // further down, such as 255 against "%256" and 65535 against ":65536". Dates come as
    // year-month-day with dashes or day/month/year with slashes, and each form has its own codes.
    // A text without markers is accepted.
    const struct
    {
        const char* text;
        int result;
    } cases[] = {{"<123>456", 0},
                 {"@ABCDEFG$Name 1-x#Opt%255.7:65535/AB&2010-05-17*9|1>2!3", 0},
                 {"@ABCDEFGH", -2},
                 {"@", -2},
                 {"$1234567890123456", -3},
                 {"#", -4},
                 {"%256", -5},
                 {"%1234", -5},
                 {".1234", -6},
                 {".256", -7},
                 {":123456", -8},
                 {":65536", -9},
                 {"/ABCD", -10},
                 {"&2010/05/1", -11},
                 {"&10a0-05-17", -11},
                 {"&2002-05-17", -13},
                 {"&2010+05-17", -11},
                 {"&2010-13-17", -16},
                 {"&2010-05-32", -19},
                 {"&17/05/2021", -21},
                 {"&17/13/2010", -24},
                 {"&32/05/2010", -27},
                 {"*1000", -28},
                 {"*256", -29},
                 {"<123456", -30},
                 {"<65536", -31},
                 {">123456", -32},
                 {">65536", -33},
                 {"|123456", -34},
                 {"|65536", -35},
                 {"!123456", -36},
                 {"!65536", -37},
                 {"no markers at all", 0}};
    for (const auto& c : cases)
    {
        // Each case needs a fresh header, since the next test expects -1 from parsing again into
        // one that was already filled.
        TMAHeader header;
        // Keeps what parse prints out of the test output. GoogleTest allows one stdout capture at
        // a time, so this one has to be ended before the next case starts its own.
        testing::internal::CaptureStdout();
        EXPECT_EQ(header.parse(c.text, static_cast<uint32_t>(std::string(c.text).size())), c.result)
            << c.text;
        testing::internal::GetCapturedStdout();
    }
}

// A header with '|' and '>' answers the variants from one to the other, both ends included:
// "|100>200" takes 100 and 200 but neither 99 nor 201. With '>' alone the number is no upper
// bound, as ">456" answers 456 and not 455.
TEST(TmaHeader, RangeAndVariantBoundTheVariantsAnImageAnswers)
{
    testing::internal::CaptureStdout();
    TMAHeader onlyVariant;
    ASSERT_EQ(onlyVariant.parse("<123>456", 8), 0);
    EXPECT_EQ(onlyVariant.Model, 123u);
    EXPECT_TRUE(onlyVariant.hasRange);
    EXPECT_EQ(onlyVariant.Range, 456u);
    // The second parse on the same object is what gets refused, not the short text: ">5" below is
    // also two characters long and parses.
    EXPECT_EQ(onlyVariant.parse("<1", 2), -1);
    TMAHeader bounded;
    // The length is passed separately and has to match the literal: 6 for the name, 11 for the
    // date, 3 for the model and 4 each for the two bounds make 28. Change it along with the text.
    ASSERT_EQ(bounded.parse("$Drive&17/05/2010<77|100>200", 28), 0);
    EXPECT_EQ(bounded.Name, "Drive");
    EXPECT_EQ(bounded.day, 17);
    EXPECT_EQ(bounded.year, 2010);
    TMAHeader noModel;
    ASSERT_EQ(noModel.parse(">5", 2), 0);
    testing::internal::GetCapturedStdout();
    const struct
    {
        // A reference, so the headers must be parsed before the table is used and must outlive the
        // loop.
        const TMAHeader& header;
        uint32_t model;
        uint32_t variant;
        // The last row asks for model 0 from a header that named no model: the missing model must
        // not pass as a match for 0, even though variant 5 fits.
        bool answers;
    } cases[] = {{bounded, 77, 100, true},      {bounded, 77, 200, true},       {bounded, 77, 150, true},
                 {bounded, 77, 99, false},      {bounded, 77, 201, false},      {bounded, 78, 150, false},
                 {onlyVariant, 123, 456, true}, {onlyVariant, 123, 455, false}, {noModel, 0, 5, false}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.header.matches(c.model, c.variant), c.answers) << c.model << "/" << c.variant;
    }
}

namespace
{

// One load run on the test's thread, over a recording session: the outcome, the log
// and what reached the device.
struct LoadRun
{
    // The whole load happens in the constructor, so a test only reads the members afterwards. The
    // device always reports model 77 variant 5, and an image has to answer that pair to be sent.
    // bootProtocol decides whether package records are accepted: 32 takes them, while the tests
    // expect 8 and 4 to be refused.
    explicit LoadRun(const std::vector<std::string>& lines, uint32_t bootProtocol = 32)
    {
        ensureRuntime();
        std::ofstream out(folder.path("image.tma"));
        for (const std::string& l : lines)
        {
            out << l << "\r\n";
        }
        // Closing flushes the records to disk. The stream would otherwise stay open until the
        // constructor ends, and the loader could read an incomplete file.
        out.close();
        session.bootProtocol = bootProtocol;
        session.model = 77;
        session.variant = 5;
        loader = new YarvImageLoader;
        // The loader is handed pointers to this object's own log and session, so both have to live
        // until terminate() below has run.
        loader->setup(&log, nullptr);
        loader->addYarvSession(&session);
        loader->selectActiveYarvSession(session.getDeviceType());
        testing::internal::CaptureStdout();
        result = loader->executeLoadTMAFile(folder.path("image.tma"), nullptr, 0, 1, 0);
        printed = testing::internal::GetCapturedStdout();
        loader->terminate();
    }
    // Counts the calls that would change the device. The getModelType query is left out on purpose
    // of the sum, so zero means that nothing was erased, selected, written or completed, not that
    // the session was never asked.
    int sent()
    {
        return session.count("selectBank") + session.count("writeBank") + session.count("eraseApplication") +
               session.count("processPackage") + session.count("completeLoad");
    }

    TempFolder folder;
    RecordingEventLog log;
    FakeYarvSession session;
    YarvImageLoader* loader = nullptr;
    int result = 0;
    std::string printed;
};

} // namespace

TEST(TmaFile, LinesAndRecordsThatAreRefusedBeforeAnythingIsSent)
{
    const std::string good = data(0x100, {1, 2, 3});
    std::string badPair = good;
    // Index 6 lies behind the 'S', the type digit and the two count digits, at the start of a hex
    // pair. The expected message "Bad SRec format (6)" names this same index.
    badPair[6] = 'G';
    std::string shortCount = good;
    // Raises the low digit of the record's count by one, so the record is one byte shorter than it
    // claims. This works on the character itself: a low digit of 9 or F would become a character
    // that is not hex and test another refusal, so mind this when changing the payload of `good`.
    shortCount[3] = static_cast<char>(shortCount[3] + 1);
    const struct
    {
        std::vector<std::string> lines;
        // Looked up in the log, and also printed as the label of a failing case.
        const char* logged;
        uint32_t bootProtocol;
    } cases[] = {
        {{image77, "", trailer()}, "YarvImageLoader::validateSRec Bad SRec Length: 0", 32},
        {{image77, "s" + good.substr(1), trailer()}, "YarvImageLoader::validateSRec Bad SRec start: s", 32},
        {{image77, "SX" + good.substr(2), trailer()},
         "YarvImageLoader::validateSRec Bad SRec type format: X",
         32},
        {{image77, line(1, 2, 0, {1, 2}), trailer()}, "YarvImageLoader::validateSRec Bad SRec type: 1", 32},
        {{image77, "S3ZZ" + good.substr(4), trailer()},
         "YarvImageLoader::validateSRec Bad SRec size format (2)",
         32},
        {{image77, badPair, trailer()}, "YarvImageLoader::validateSRec Bad SRec format (6): ", 32},
        {{image77, line(3, 4, 0x100, {1, 2, 3}, 1), trailer()},
         "YarvImageLoader::validateSRec Bad SRec checksum",
         32},
        {{good, image77, trailer()}, "YarvImageLoader::validateSRec No image", 32},
        {{image77, trailer(), good}, "YarvImageLoader::validateSRec No Header or Bad Trailer", 32},
        {{image77, trailer(), trailer()}, "YarvImageLoader::validateSRec Bad Trailer", 32},
        {{image77, erase(4), trailer()}, "process package not supported by device bootloader", 8},
        {{image77, erase(4), trailer()}, "process package not supported by device bootloader", 4},
        {{header("@ABCDEFGH<77"), trailer()}, "YarvImageLoader::validateSRec Bad image header: -2", 32},
        {{image77, erase(3), good}, "YarvImageLoader::validateTMAFile No trailer for image 1", 32},
        {{}, "Impossible to find Model/Variant in TMA File", 32},
        {{header("$Other<78|1>9"), erase(3), good, trailer()},
         "Impossible to find Model/Variant in TMA File",
         32},
        {{header("$NoIdent"), erase(3), good, trailer()}, "Impossible to find Model/Variant", 32},
    };
    for (const auto& c : cases)
    {
        // Every case gets its own folder, log and session, so no message or call carries over from
        // the case before.
        LoadRun run(c.lines, c.bootProtocol);
        EXPECT_EQ(run.result, -1) << c.logged;
        EXPECT_TRUE(run.log.contains(c.logged)) << c.logged;
        // The whole file is checked before the first command goes out. In the row without a
        // trailer the erase and data records are fine in themselves, yet neither may reach the
        // device.
        EXPECT_EQ(run.sent(), 0) << c.logged;
    }
    // A count that disagrees with the length says nothing of its own.
    LoadRun run({image77, shortCount, trailer()});
    EXPECT_EQ(run.result, -1);
    EXPECT_TRUE(run.log.contains("YarvImageLoader::validateTMAFile Error validate SRec line"));
    // The message expected above spells "validate SRec" with a space, so it does not count against
    // this zero.
    EXPECT_EQ(run.log.count("validateSRec"), 0);
}

TEST(TmaFile, APackageBeforeTheFirstHeaderPassesAndTheSecondImageIsLeftAlone)
{
    // Three images follow the leading package record. The first is for model 78 and is passed
    // over, the second answers 77/5 and is loaded, and the third would answer too but comes too
    // late. Their payloads differ (9 9, then 1 2, then 3), so the write shows which image was
    // taken.
    LoadRun run({package(), header("$Other<78>5"), erase(3), data(0x10, {9, 9}), trailer(), image77, erase(2),
                 data(0x20, {1, 2}), trailer(), header("<77>5"), erase(2), data(0x30, {3}), trailer()});
    EXPECT_EQ(run.result, 0);
    // The first image for this device is the second of the file; the next one is not sent.
    const std::vector<std::string> expected = {"getModelType @0 0", "eraseApplication 2 @0",
                                               "selectBank 20 2 @0", "writeBank 2 @0 retries 1: 1 2"};
    // Compares the full list in order, so an additional call fails the test as well, for instance
    // a processPackage for the record before the first header.
    EXPECT_EQ(run.session.calls(), expected);
    // Images are numbered from 1 and the one for the other model counts, hence 2.
    EXPECT_NE(run.printed.find("Image found: 2"), std::string::npos);
    EXPECT_NE(run.printed.find("processTMAFile<<"), std::string::npos);
}

// The checks of a load, made on an image's text before any device is reached: every
// record, the images' ends and, when the board's model is known, an image for it.
TEST(TmaFile, TheLoadsChecksRunOnAnImageTextWithoutADevice)
{
    const std::string good = data(0x100, {1, 2, 3});
    std::string shortCount = good;
    shortCount[3] = static_cast<char>(shortCount[3] + 1);
    const struct
    {
        std::vector<std::string> lines;
        // When false, the model is not looked at: the second row passes 0 and still succeeds with
        // an image for 77.
        bool bModelKnown;
        uint16_t model;
        int result;
        // Compared in full, and empty on success. Records are numbered from 1 with the header as
        // record 1, so the record after it is reported as record 2. The quoted record carries no
        // line ending, although the text has "\r\n" after it.
        std::string reason;
    } cases[] = {
        {{image77, erase(3), good, trailer()}, true, 77, 0, ""},
        {{image77, erase(3), good, trailer()}, false, 0, 0, ""},
        {{image77, erase(3), good, trailer()}, true, 78, -1, "no image for the board's model 78 variant 1"},
        {{image77, line(3, 4, 0x100, {1, 2, 3}, 1), trailer()},
         false,
         0,
         -1,
         "record 2 refused (Bad SRec checksum: " + line(3, 4, 0x100, {1, 2, 3}, 1) + ")"},
        {{image77, shortCount, trailer()}, false, 0, -1, "record 2 refused (its length)"},
        {{image77, trailer(), good}, false, 0, -1, "record 3 refused (No Header or Bad Trailer)"},
        {{image77, erase(3), good}, true, 77, -1, "no trailer for image 1"},
        {{}, false, 0, -1, "no image in the file"},
        // Whether the boot loader takes a package record is the load's to ask.
        {{image77, erase(4), trailer()}, true, 77, 0, ""},
    };
    for (const auto& c : cases)
    {
        std::string text;
        for (const std::string& l : c.lines)
            text += l + "\r\n";
        std::string reason;
        // Without a bank argument the erase records' banks are not checked, which is why erase(3)
        // passes here.
        EXPECT_EQ(YarvImageLoader::checkTMAText(text, c.bModelKnown, c.model, 1, reason), c.result)
            << c.reason;
        EXPECT_EQ(reason, c.reason);
    }
}

// Given the bank a step loads, every erase record of every image must name it (or the
// package bank 4), one of them before the image's data: the boot loader erases the bank the
// record names.
TEST(TmaFile, EraseRecordsNamingAnotherBankThanTheStepsAreRefused)
{
    const std::string good = data(0x100, {1, 2, 3});
    const std::string image78 = header("$Drive<78|1>9");
    const struct
    {
        std::vector<std::string> lines;
        // The bank the step loads, with -1 for no check. Record numbers in the reasons run on
        // through the file while images are counted separately: after four records of image 1 the
        // second header is record 5, and its erase is "record 6 of image 2".
        int bank;
        int result;
        std::string reason;
    } cases[] = {
        {{image77, erase(1), good, trailer()}, 1, 0, ""},
        {{image77, erase(0), good, trailer()}, 1, -1, "record 2 of image 1 erases bank 0, not bank 1"},
        {{image77, erase(1), good, trailer()}, 0, -1, "record 2 of image 1 erases bank 1, not bank 0"},
        // Unchecked without a bank.
        {{image77, erase(0), good, trailer()}, -1, 0, ""},
        {{image77, erase(4), trailer()}, 1, 0, ""},
        // Also in an image for another model, and a second erase record in one image.
        {{image77, erase(1), good, trailer(), image78, erase(0), good, trailer()},
         1,
         -1,
         "record 6 of image 2 erases bank 0, not bank 1"},
        {{image77, erase(1), good, erase(0), good, trailer()},
         1,
         -1,
         "record 4 of image 1 erases bank 0, not bank 1"},
        // Data before any erase record would go to whatever bank the boot loader has selected:
        // in any image, also after another image named the bank; the package bank counts.
        {{image77, good, erase(1), trailer()},
         1,
         -1,
         "record 2 of image 1 holds data before any record names its bank"},
        {{image77, erase(1), good, trailer(), image78, good, trailer()},
         1,
         -1,
         "record 6 of image 2 holds data before any record names its bank"},
        {{image77, good, trailer()}, -1, 0, ""},
        {{image77, erase(4), good, package(), trailer()}, 0, 0, ""},
    };
    for (const auto& c : cases)
    {
        std::string text;
        // Lines end in "\n" alone here and in "\r\n" in the test before, so both endings have to
        // be accepted.
        for (const std::string& l : c.lines)
            text += l + "\n";
        std::string reason;
        EXPECT_EQ(YarvImageLoader::checkTMAText(text, true, 77, 1, reason, c.bank), c.result) << c.reason;
        EXPECT_EQ(reason, c.reason);
    }
}
