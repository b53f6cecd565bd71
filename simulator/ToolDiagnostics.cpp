/*
 * Turns one fault argument into an entry of the fault list, split at its first colon; the list
 * grows only once the text is accepted.
 */
#include "ToolDiagnostics.h"

#include "TextParse.h"

bool ToolDiagnostics::addFault(const std::string& text, std::string& error)
{
    const size_t colon = text.find(':');
    // Refuses text with no colon and text that ends at its first one, such as "short:".
    if (colon == std::string::npos || colon + 1 >= text.size())
    {
        error = "bad diagnostics fault " + text + " (KIND:REFERENCE[:MS])";
        return false;
    }
    const std::string kind = text.substr(0, colon);
    Fault fault;
    fault.reference = text.substr(colon + 1);
    if (kind == "short")
        fault.kind = FaultKind::Short;
    else if (kind == "wrong")
        fault.kind = FaultKind::Wrong;
    else if (kind == "refused")
        fault.kind = FaultKind::Refused;
    else if (kind == "slow")
    {
        fault.kind = FaultKind::Slow;
        // The last colon parts the delay from the reference: "slow:Mode:250" leaves "Mode:250",
        // which is cut at 4 into "Mode" and 250 ms.
        const size_t at = fault.reference.rfind(':');
        unsigned long ms = 0;
        if (at == std::string::npos || !TextParse::decimal(fault.reference.substr(at + 1), 60000, ms))
        {
            error = "bad diagnostics fault " + text + " (slow:REFERENCE:MS)";
            return false;
        }
        fault.ms = static_cast<unsigned>(ms);
        fault.reference.resize(at);
    }
    else
    {
        error = "unknown diagnostics fault " + kind + " (short, wrong, slow or refused)";
        return false;
    }
    faults.push_back(fault);
    return true;
}
