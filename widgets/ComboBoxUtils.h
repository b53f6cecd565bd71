#pragma once

#include <QObject>
#include <QVariant>

class QComboBox;

// Reading and selecting combo-box items by their item data. A null box is accepted.
class ComboBoxUtils : public QObject
{
    Q_OBJECT

public:
    // Invalid for a null box.
    static QVariant getCurrentItemData(const QComboBox* box, int role = Qt::UserRole);
    // Selects the first item carrying the data; nothing when none does.
    static void setCurrentIndexFromData(QComboBox* box, const QVariant& data, int role = Qt::UserRole);
};
