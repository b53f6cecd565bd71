#pragma once

#include "BTFrameSendNetworkParameters.h"
#include "Loggable.h"

// Network parameters of API 35 on: the tool takes a block of four zero bytes
// and this version sends none of the values given. Stateless.
class BTFrameSendNetworkParametersV35 : public BTFrameSendNetworkParameters, public virtual Loggable
{
public:
    ~BTFrameSendNetworkParametersV35() override = default;

    bool build(RhpBinary& aBuffer, unsigned int uiValue1, unsigned int uiValue2,
               unsigned int uiValue3) override;
};
