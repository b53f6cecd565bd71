#pragma once

#include "IOPhysicalElement.h"
#include "LogicalBit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

// Helpers of the controller IO and LED tests.
namespace IOTestSupport
{

// What the core log printed while the action ran.
inline std::string logOf(const std::function<void()>& action)
{
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}

inline int countOf(const std::string& text, const std::string& part)
{
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

// An event of the unit and spindle raising `in` and showing `out`.
inline IOEvent* addEvent(LogicalBit& bit, int unit, int spindle, int in, int out)
{
    IOEvent* event = bit.newItsIOEvent();
    event->setITighteningUnit(unit);
    event->setISpindle(spindle);
    event->setTIEvent(in);
    event->setTOEvent(out);
    return event;
}

// An HMI element of the input type at the position, then given the behaviour.
inline IOPhysicalElement hmiElement(std::uint32_t position, int type, int behaviour = 0)
{
    IOPhysicalElement element(position);
    element.setTElementType(type);
    if (behaviour != 0)
        element.setTElementBehavior(behaviour);
    return element;
}

} // namespace IOTestSupport
