#include "SerializerFactoryShortcuts.h"

#include "SerializerFactory.h"

bool readClassNameFromBinary(const RhpBinary& block, std::string& className, unsigned& position, int& version,
                             bool peek)
{
    className.clear();
    SerializerFactory* factory = SerializerFactory::getInstance();
    return factory && factory->readClassName(block, className, position, version, peek);
}

bool readAttributeNameFromBinary(const RhpBinary& block, std::string& attributeName, unsigned& position,
                                 int& index, bool peek)
{
    attributeName.clear();
    SerializerFactory* factory = SerializerFactory::getInstance();
    return factory && factory->readAttributeName(block, attributeName, position, index, peek);
}

bool readRoleNameFromBinary(const RhpBinary& block, std::string& roleName, unsigned& position, int& count,
                            bool peek)
{
    roleName.clear();
    SerializerFactory* factory = SerializerFactory::getInstance();
    return factory && factory->readRoleName(block, roleName, position, count, peek);
}
