#pragma once

#include "BTFrameSAPProtocol.h"
#include "Loggable.h"

// The battery serial-number request and its reply (API 57 and later), both
// bare 24-byte blocks. Stateless.
class BTFrameSAPProtocolV57 : public Loggable, public BTFrameSAPProtocol
{
public:
    ~BTFrameSAPProtocolV57() override = default;

    bool build(RhpBinary& aBuffer) override;
    // 0 with the text; 1 (text untouched) for a reply of another kind; 8 on a size error.
    int extract(const RhpBinary& aBuffer, std::string& sText) override;

    static constexpr unsigned int uiTextCapacity = 16;
};
