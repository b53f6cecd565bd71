#pragma once

#include "IdentifierAction.h"
#include "IdentifierForKVR7.h"

#include <cstdint>
#include <string>

// Identifier slots and actions that accept any identifier of one source.
namespace identifierslots
{
// A slot of that source, its tight code cut from the positions by a result mask.
inline void configure(IdentifierPsetMode& slot, int source, const std::string& positions,
                      std::uint32_t maskId = 0)
{
    slot.setESource(static_cast<IDENT_SOURCE>(source));
    slot.setBAcceptAny(true);
    auto* mask = new ResultMask(maskId, 0);
    mask->setSMask(positions);
    mask->buildSelection();
    slot.addItsResultMaskById(maskId, mask);
}

// An action raising the input event of the unit and spindle; the caller owns it.
inline IdentifierAction* action(int event, int unit, unsigned spindle, int source)
{
    auto* a = new IdentifierAction();
    a->setEInputEvent(event);
    a->setITightUnitId(unit);
    a->setUiSpindleId(spindle);
    a->setESource(static_cast<IDENT_SOURCE>(source));
    a->setBAcceptAny(true);
    return a;
}
} // namespace identifierslots
