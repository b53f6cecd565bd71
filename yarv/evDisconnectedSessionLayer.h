#pragma once

#include "YarvEventIds.h"
#include "YarvPooledEvent.h"

namespace YarvStackImplementationPkg
{

class SessionLayer;

class evDisconnectedSessionLayer : public YarvPooledEvent<evDisconnectedSessionLayer, 254, 2>
{
public:
    explicit evDisconnectedSessionLayer(SessionLayer* sessionLayer = nullptr) : sessionLayer(sessionLayer)
    {
        setId(evDisconnectedSessionLayer_id);
    }
    bool isTypeOf(short id) const { return hasId(id); }

    SessionLayer* sessionLayer;
};

} // namespace YarvStackImplementationPkg
