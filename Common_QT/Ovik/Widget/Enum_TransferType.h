#pragma once

#include <QMetaType>

// The kind of a write transfer to a docked tool; the partial kinds write one setting.
enum Enum_TransferType
{
    TRANSFER_FULL = 0,
    TRANSFER_COMMENT = 1,
    TRANSFER_RESET_SUB_COUNTER = 2,
    TRANSFER_MAINTENANCE_ALERT = 3
};

Q_DECLARE_METATYPE(Enum_TransferType)
