#include "SerializableCompatiblePersistentItem.h"

#include "PersistenceSupport.h"
#include "SerializerFactory.h"

namespace
{
// The text kind of a support, or 0 when the factory converts neither.
int supportKindOf(const PersistenceSupport& support)
{
    if (support.isXMLSupport())
        return SerializableCompatiblePersistentItem::XML_SUPPORT;
    if (support.isMarkUpSupport())
        return SerializableCompatiblePersistentItem::MARKUP_SUPPORT;
    return 0;
}
} // namespace

int SerializableCompatiblePersistentItem::Load(PersistenceSupport& support, int mode)
{
    SerializerFactory* factory = factoryFor(__FILE__, __LINE__, __func__, "Load");
    if (!factory)
        return -2;
    int kind = supportKindOf(support);
    if (kind == 0)
    {
        KVR7_LOG(Loggable::ERROR, "Error on support type, not possible to Load class " << getClassName());
        return -2;
    }
    std::string text;
    if (!support.getText(text))
    {
        KVR7_LOG(Loggable::ERROR,
                 "Not able to get the data from the support, not possible to Load class " << getClassName());
        return -2;
    }
    std::string rootName, styleSheetName;
    if (!factory->unserializeFromText(*this, text, kind, rootName, styleSheetName))
        return -2;
    support.resetRoot(rootName);
    support.setStyleSheetName(styleSheetName);
    return 0;
}

int SerializableCompatiblePersistentItem::Store(PersistenceSupport& support)
{
    SerializerFactory* factory = factoryFor(__FILE__, __LINE__, __func__, "Store");
    if (!factory)
        return -3;
    int kind = supportKindOf(support);
    if (kind == 0)
    {
        KVR7_LOG(Loggable::ERROR, "Error on support type, not possible to Store class " << getClassName());
        return -3;
    }
    std::string text;
    if (!factory->serializeToText(*this, text, kind, support.getRootName(), support.getStyleSheetName()))
        return -3;
    if (!support.setText(text))
    {
        KVR7_LOG(Loggable::ERROR,
                 "Not able to set the data into the support, not possible to Store class " << getClassName());
        return -3;
    }
    return 0;
}
