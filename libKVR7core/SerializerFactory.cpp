/*
 * Registers the first SerializerFactory constructed as the shared instance, which getInstance
 * returns until that object is destroyed.
 */
#include "SerializerFactory.h"

namespace
{
SerializerFactory* g_instance = nullptr;
}

SerializerFactory::SerializerFactory()
{
    if (!g_instance)
        g_instance = this;
}

SerializerFactory::~SerializerFactory()
{
    if (g_instance == this)
        g_instance = nullptr;
}

SerializerFactory* SerializerFactory::getInstance()
{
    return g_instance;
}
