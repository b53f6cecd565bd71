// Composed parts read back through the mark-up text: a part that its owner attaches
// on creation stays with its owner, whether its own reading succeeds or fails.
#include "Cycle.h"
#include "JogStep.h"
#include "MarkUpSerializerFactory.h"
#include "MonitoringRehit.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

TEST(MarkUpRead, APartItsOwnerAttachesOnCreationStaysWithItsOwner)
{
    MarkUpSerializerFactory factory;
    JogStep written;
    written.setItsMonitoringRehit(new MonitoringRehit());
    written.getItsMonitoringRehit()->setRRehitAngle(9);
    std::string text;
    ASSERT_TRUE(factory.serializeToText(written, text, 0, "", ""));
    ASSERT_NE(text.find("<MonitoringRehit>"), std::string::npos) << text;

    std::string root, sheet;
    {
        JogStep read;
        ASSERT_TRUE(factory.unserializeFromText(read, text, 0, root, sheet));
        ASSERT_NE(read.getItsMonitoringRehit(), nullptr);
        EXPECT_EQ(read.getItsMonitoringRehit()->getRRehitAngle(), 9);
    }
    {
        // The step creates its rehit part whatever the class name read; a part of
        // another class then fails to read, and the read fails with the part still held.
        JogStep read;
        const std::string wrong = replaced(text, "MonitoringRehit>", "OtherMonitoring>");
        EXPECT_FALSE(factory.unserializeFromText(read, wrong, 0, root, sheet));
        EXPECT_NE(read.getItsMonitoringRehit(), nullptr);
    }
}

// A step of a PSet whose own reading fails is still handed to the PSet, which files it and
// deletes it with itself: the reader neither drops it nor deletes it.
TEST(MarkUpRead, APSetsStepWhoseReadingFailsGoesToThePSet)
{
    MarkUpSerializerFactory factory;
    Cycle written;
    ASSERT_NE(written.createMacStep(tyROTATION_MAC_STEP), nullptr);
    std::string text;
    ASSERT_TRUE(factory.serializeToText(written, text, 0, "", ""));
    ASSERT_NE(text.find("<RotationMacStep>"), std::string::npos) << text;

    // The PSet makes a rotation step of any class name that names one; a step of another
    // class then fails to read.
    const std::string wrong = replaced(text, "RotationMacStep>", "RotationMacStepOfAnotherKind>");
    Cycle read;
    std::string root, sheet;
    EXPECT_FALSE(factory.unserializeFromText(read, wrong, 0, root, sheet));
    EXPECT_EQ(read.getItsMacStep().size(), 1u);
}
