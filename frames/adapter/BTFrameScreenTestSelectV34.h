#pragma once

#include "BTFrameScreenTestSelect.h"
#include "Loggable.h"

// Screen test image selection of API 34 on: 05 00, the image number. Stateless.
class BTFrameScreenTestSelectV34 : public BTFrameScreenTestSelect, public virtual Loggable
{
public:
    ~BTFrameScreenTestSelectV34() override = default;

    // Appends the request; false (logged, nothing appended) for an image outside 0 to 65535.
    bool build(RhpBinary& aBuffer, int iImage) override;
};
