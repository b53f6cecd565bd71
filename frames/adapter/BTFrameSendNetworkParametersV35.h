#pragma once

#include "BTFrameSendNetworkParameters.h"
#include "Loggable.h"

// Network parameters of API 35 on: a placeholder block of four zero bytes; the
// values given are not sent. Stateless.
class BTFrameSendNetworkParametersV35 : public BTFrameSendNetworkParameters, public virtual Loggable
{
public:
    ~BTFrameSendNetworkParametersV35() override = default;

    bool build(RhpBinary& aBuffer, unsigned int uiValue1, unsigned int uiValue2,
               unsigned int uiValue3) override;
};
