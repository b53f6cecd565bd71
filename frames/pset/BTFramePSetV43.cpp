/*
 * Instantiates the V43 frame section and gives it the V43 layout.
 */
#include "BTFramePSetV43.h"

#include "PSetFrameSectionImpl.h"

template class PSetFrameSection<BTFramePSetStepV43>;

const PSetFrameLayout& BTFramePSetV43::frameLayout() const
{
    return psetFrameLayoutV43();
}
