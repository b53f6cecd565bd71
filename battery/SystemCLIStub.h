#pragma once

#include "ISystemCLI.h"

#include <string>

namespace kNestLib_ImplementationPkg
{

// The console registry of this system: it accepts every console and keeps none,
// so no console ever receives a command.
class SystemCLIStub : public SystemCLISpecificationPkg::ISystemCLI
{
public:
    SystemCLIStub() = default;
    ~SystemCLIStub() override = default;

    void registerCLI(const std::string& name,
                     SystemCLISpecificationPkg::ISystemCLICallback* console) override;
    void unregisterCLI(const std::string& name) override;
};

} // namespace kNestLib_ImplementationPkg
