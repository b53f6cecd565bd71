/*
 * Instantiates the V41 frame section and gives it the V41 layout.
 */
#include "BTFramePSetV41.h"

#include "PSetFrameSectionImpl.h"

template class PSetFrameSection<BTFramePSetStepV41>;

const PSetFrameLayout& BTFramePSetV41::frameLayout() const
{
    return psetFrameLayoutV41();
}
