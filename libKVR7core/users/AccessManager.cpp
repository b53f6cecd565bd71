#include "AccessManager.h"

#include "MarkUpPSBuffer.h"

AccessManager::AccessManager() = default;

AccessManager::~AccessManager() = default;

Directory* AccessManager::getCfgDirectory()
{
    if (!itsIFileSystemManagerForITM)
        return nullptr;
    return itsIFileSystemManagerForITM->getCfgDirectory(getName());
}

void AccessManager::onParamChanged(const AccessManagerParam&, const AccessManagerParam&)
{
    MarkUpPSBuffer support("ConfigFile");
    {
        OMResourceGuard<OMProtected> guard(GenericConfigurator<AccessManagerParam>::itsLock);
        itsParam.Store(support);
    }
    std::string text;
    support.getText(text);
    forEachListener([&text](ListenerOnUserAccessLevel* listener) { listener->onAccessManagerConfig(text); });
}
