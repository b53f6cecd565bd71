#include "SystemCLIStub.h"

#include <gtest/gtest.h>

using kNestLib_ImplementationPkg::SystemCLIStub;
using SystemCLISpecificationPkg::ISystemCLI;

namespace systemclitest
{

// A console that must never be asked anything: the registry keeps no console.
class SilentConsole : public SystemCLISpecificationPkg::ISystemCLICallback
{
public:
    std::string commandLine(const std::vector<std::string>&) override
    {
        ++calls;
        return {};
    }
    std::string help() override
    {
        ++calls;
        return {};
    }
    int calls = 0;
};

} // namespace systemclitest

TEST(SystemCLIRegistry, TheRegistryConstructedLastIsTheProcessWideOne)
{
    EXPECT_EQ(ISystemCLI::GetInstance(), nullptr);
    SystemCLIStub first;
    EXPECT_EQ(ISystemCLI::GetInstance(), &first);
    {
        SystemCLIStub second;
        EXPECT_EQ(ISystemCLI::GetInstance(), &second);
        systemclitest::SilentConsole console;
        second.registerCLI("BatteryToolYarvDeviceManager3", &console);
        second.unregisterCLI("BatteryToolYarvDeviceManager3");
        EXPECT_EQ(console.calls, 0);
    }
    // A destroyed registry is never handed out; the older one is not brought back.
    EXPECT_EQ(ISystemCLI::GetInstance(), nullptr);
    // Destroying an older registry leaves the newer one in place.
    SystemCLIStub* older = new SystemCLIStub;
    SystemCLIStub* newer = new SystemCLIStub;
    delete older;
    EXPECT_EQ(ISystemCLI::GetInstance(), newer);
    delete newer;
    EXPECT_EQ(ISystemCLI::GetInstance(), nullptr);
}
