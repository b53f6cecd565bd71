/*
 * Instantiates the V32 frame section and gives it the V32 layout.
 */
#include "BTFramePSetV32.h"

#include "PSetFrameSectionImpl.h"

template class PSetFrameSection<BTFramePSetStepV32>;

const PSetFrameLayout& BTFramePSetV32::frameLayout() const
{
    return psetFrameLayoutV32();
}
