#pragma once

// The tests' name for the library's mark-up serializer.
#include "MarkUpSerializerFactory.h"

namespace IOTextSerialization = MarkUpSerialization;
using IOTextSerializerFactory = MarkUpSerializerFactory;
