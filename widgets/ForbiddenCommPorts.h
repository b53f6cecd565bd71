#pragma once

#include <QStringList>

// The TCP ports that a port field must refuse (given to a ForbiddenCommPortValidator
// with the bounds 1024 and 65535), in their fixed order, which is not numeric.
QStringList getForbiddenCommPorts();
