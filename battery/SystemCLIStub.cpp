#include "SystemCLIStub.h"

namespace kNestLib_ImplementationPkg
{

void SystemCLIStub::registerCLI(const std::string&, SystemCLISpecificationPkg::ISystemCLICallback*) {}

void SystemCLIStub::unregisterCLI(const std::string&) {}

} // namespace kNestLib_ImplementationPkg
