/*
 * Turns the outcome of a value test into a log line, a report entry and bits in a status word. The
 * fail methods do all three, window and windows choose which failure applies, and add and setBits
 * quietly do nothing when the report or status pointer is null. Comparisons use a small tolerance
 * so that rounded values equal to a bound pass.
 */
#include "ModelCheck.h"

#include "CheckReport.h"
#include "Loggable.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

#include <cstdio>

const char* const ModelCheck::kAtMost = " should be <= ";
const char* const ModelCheck::kAtLeast = " should be >= ";
const char* const ModelCheck::kBelow = " should be < ";
const char* const ModelCheck::kAbove = " should be > ";

// Keeps references and pointers only, so logger, texts, report and status must outlive the
// instance.
ModelCheck::ModelCheck(const Loggable& logger, const char* file, const char* function, CheckReport* report,
                       int stepType, int* status)
    : logger(logger), file(file), function(function), report(report), stepType(stepType), status(status)
{
}

bool ModelCheck::isAbove(double value, double bound)
{
    return isGreaterWithTolerance(value, bound, kTolerance);
}

bool ModelCheck::isBelow(double value, double bound)
{
    return isLowerWithTolerance(value, bound, kTolerance);
}

std::string ModelCheck::text(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.10g", value);
    return buffer;
}

bool ModelCheck::toInt(double real, int& value)
{
    // Written as a negated range so that NaN, for which both comparisons are false, is refused.
    // The open bounds leave room for truncation: 2147483647.9 becomes 2147483647, while
    // 2147483648.0 has no int value and casting it would be undefined.
    if (!(real > -2147483649.0 && real < 2147483648.0))
        return false;
    value = static_cast<int>(real);
    return true;
}

std::string ModelCheck::text(int value)
{
    return std::to_string(value);
}

std::string ModelCheck::text(unsigned int value)
{
    return std::to_string(value);
}

void ModelCheck::log(int level, const std::string& message) const
{
    KVR7_LOG_AT(logger, level, file, function, message);
}

void ModelCheck::fail(int level, const std::string& label, const std::string& value, const char* comparison,
                      const std::string& bound, int flags, int parameter, double min, double max) const
{
    log(level, label + value + comparison + bound);
    add(flags, parameter, min, max);
    setBits(flags);
}

void ModelCheck::fail(int level, const std::string& label, double value, const char* comparison, double bound,
                      int flags, int parameter, double min, double max, int information) const
{
    // With label "Speed : ", value 60, comparison kAtMost and bound 50 the line reads: Speed : 60
    // should be <= 50.
    log(level, label + text(value) + comparison + text(bound));
    add(flags, parameter, min, max, information);
    setBits(flags);
}

void ModelCheck::window(const std::string& label, double value, double mn, double mx, int flags,
                        int parameter, double min, double max, bool reportAll) const
{
    // mn and mx are the limits tested; min and max are only the range put in the message, so the
    // two pairs may differ.
    if (isAbove(value, mx))
        fail(Loggable::ERROR, label, value, kAtMost, mx, flags, parameter, min, max);
    else if (isBelow(value, mn))
        fail(Loggable::ERROR, label, value, kAtLeast, mn, flags, parameter, min, max);
    else if (reportAll)
        add(0, parameter, min, max);
}

void ModelCheck::windows(const char* label, double value, double mn, double mx, double rn, double rx,
                         int hard, int soft, int parameter, int softInformation, bool reportAll) const
{
    // A warning carries the recommended range and an error the mandatory one. With 0 to 10
    // mandatory and 2 to 8 recommended, 9 warns with 2 to 8, and 11 fails with 0 to 10.
    if (isAbove(value, mx))
        fail(Loggable::ERROR, label, value, kAtMost, mx, hard, parameter, mn, mx);
    else if (isAbove(value, rx))
        fail(Loggable::WARNING, label, value, kAtMost, rx, soft, parameter, rn, rx, softInformation);
    else if (isBelow(value, mn))
        fail(Loggable::ERROR, label, value, kAtLeast, mn, hard, parameter, mn, mx);
    else if (isBelow(value, rn))
        fail(Loggable::WARNING, label, value, kAtLeast, rn, soft, parameter, rn, rx, softInformation);
    else if (reportAll)
        add(0, parameter, mn, mx);
}

void ModelCheck::add(int flags, int parameter, double min, double max, int information) const
{
    if (report)
        report->add(0, stepType, flags, parameter, information, min, max);
}

void ModelCheck::setBits(int bits) const
{
    if (status)
        *status |= bits;
}

double ModelCheck::angleCeiling(const ToolParameters* tool)
{
    const ToolCharacteristics* c = tool->getItsToolCharacteristics();
    // The conditional binds weaker than the or, so either property alone gives 65535. The tool
    // must not be null.
    return c->getTToolFamily() == 6 || c->getIsToolWith16BitLimits() ? 65535.0 : 99999.0;
}

bool ModelCheck::refuseMissing(bool missing) const
{
    if (!missing)
        return false;
    // No report entry is made, because the report itself may be what is missing.
    log(Loggable::ERROR, "Bad tool parameter");
    setBits(0x2000);
    return true;
}

bool ModelCheck::refuseWinchOption(const ToolParameters* tool, const char* message) const
{
    if (!tool->isKVR2ToolWithWinch())
        return false;
    log(Loggable::ERROR, message);
    add(0x100000, 447, 0, 0);
    setBits(0x100000);
    return true;
}
