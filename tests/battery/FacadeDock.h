#pragma once

#include "../yarv/SimulatedDock.h"

#include <string>

// The simulated dock and the dock link's serial transport of the stack's tests, for
// the tests of the tool API over a pseudo-terminal.
namespace facadetest
{

using yarvtest::countThreads;
using yarvtest::generousLimit;
using yarvtest::PtyTransport;
using yarvtest::SimulatedDock;
using yarvtest::waitUntil;

inline std::string scratchFile(const std::string& name)
{
    return yarvtest::scratchFile("facade", name);
}

} // namespace facadetest
