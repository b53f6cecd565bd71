// The live retry count of the composition root reaches every serial connection it registers.
#include "../yarv/YarvTestSupport.h"
#include "IYarvEthOverRs232Connection.h"
#include "SerialLinkEndpoint.h"
#include "kNestLib.h"

#include <gtest/gtest.h>

namespace liveretriestest
{

// A transport that takes every frame and never answers.
class SilentTransport : public YarvStackSpecificationPkg::IYarvEthOverRs232Connection
{
public:
    bool packetTransmit(uint8_t*, uint16_t) override { return true; }
};

// The dock link's class, with the load report it must take.
class QuietLib : public kNestLib_ImplementationPkg::kNestLib
{
public:
    ~QuietLib() override { endToolSide(); }
    using kNestLib::reportTMAStatus;
    void reportTMAStatus(const Enum_TMAStatus&, uint32_t, const Enum_TMALoadError&) override {}
};

} // namespace liveretriestest

TEST(KNestLibLiveSettings, ARegisteredConnectionSendsARequestFourteenTimesAtMost)
{
    yarvtest::ensureRuntime();
    const int baseline = yarvtest::countThreads();
    {
        liveretriestest::QuietLib lib;
        ASSERT_TRUE(lib.INIT_Subscription());
        // The live settings but for the wait before the connection ends.
        kNestLib_ImplementationPkg::kNestLib::StackSettings settings;
        settings.terminationWaitMs = 0;
        kNestLib_ImplementationPkg::kNestLib::setStackSettings(settings);
        const bool initialised = lib.init(50, 50, 0);
        kNestLib_ImplementationPkg::kNestLib::setStackSettings({});
        ASSERT_TRUE(initialised);
        liveretriestest::SilentTransport transport;
        auto* link = dynamic_cast<YarvStackImplementationPkg::SerialLinkEndpoint*>(
            lib.registerEthOverRs232Connection(&transport, 1, 0x8003));
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->getRetryLimit(), 14);
        lib.unregisterEthOverRs232Connection(&transport);
    }
    EXPECT_TRUE(yarvtest::waitThreadsBackTo(baseline));
}
