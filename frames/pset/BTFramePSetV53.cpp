/*
 * Instantiates the V53 frame section and gives it the V53 layout.
 */
#include "BTFramePSetV53.h"

#include "PSetFrameSectionImpl.h"

template class PSetFrameSection<BTFramePSetStepV53>;

const PSetFrameLayout& BTFramePSetV53::frameLayout() const
{
    return psetFrameLayoutV53();
}
