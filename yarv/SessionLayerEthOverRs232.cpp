#include "SessionLayerEthOverRs232.h"

#include <iostream>

namespace YarvStackImplementationPkg
{

void SessionLayerEthOverRs232::printLine(const char* /*ethText*/, const char* overRs232Text)
{
    if (overRs232Text != nullptr)
    {
        std::cout << overRs232Text << std::endl;
    }
}

void SessionLayerEthOverRs232::onToolFound()
{
    std::cout << "SessionLayerEthOverRs232 found a tool session." << std::endl;
}

} // namespace YarvStackImplementationPkg
