#pragma once

#include "YarvEventIds.h"
#include "YarvPooledEvent.h"

namespace YarvStackImplementationPkg
{

class SessionLayer;

class evDisconnectedLinkLayer : public YarvPooledEvent<evDisconnectedLinkLayer, 254, 2>
{
public:
    explicit evDisconnectedLinkLayer(SessionLayer* sessionLayer = nullptr) : sessionLayer(sessionLayer)
    {
        setId(evDisconnectedLinkLayer_id);
    }
    bool isTypeOf(short id) const { return hasId(id); }

    SessionLayer* sessionLayer;
};

} // namespace YarvStackImplementationPkg
