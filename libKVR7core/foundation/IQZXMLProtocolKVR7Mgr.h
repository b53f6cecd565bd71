#pragma once

#include "GenericSingleton.h"

// Manager of a customer's XML plant protocol. Looked up by its users, never registered in this program.
class IQZXMLProtocolKVR7Mgr : public GenericSingleton<IQZXMLProtocolKVR7Mgr>
{
};
