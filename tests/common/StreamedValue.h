#pragma once

#include <QVariant>

// A value of a type Qt's INI reader makes only through QDataStream (a "@Variant(...)" or
// "@DateTime(...)" value): none of the texts, byte arrays, lists and geometry forms it
// reads by itself.
inline bool isStreamedValue(const QVariant& value)
{
    switch (value.userType())
    {
    case QMetaType::UnknownType:
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QStringList:
    case QMetaType::QRect:
    case QMetaType::QSize:
    case QMetaType::QPoint:
        return false;
    case QMetaType::QVariantList:
        for (const QVariant& item : value.toList())
            if (isStreamedValue(item))
                return true;
        return false;
    default:
        return true;
    }
}
