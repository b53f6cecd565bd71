#pragma once

#include <QObject>
#include <QString>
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

    // Selects the item of iValue. A value the box offers no item for gets an item of its
    // own that says so ("sShown - as read, not offered here", sShown the value's number
    // when empty), which cannot be chosen again once left: the box shows the stored value
    // and gives it back until the user picks another. One such item a box.
    static void selectStoredValue(QComboBox* box, int iValue, const QString& sShown = QString());
    // Takes the box's item for a stored value away, if it has one.
    static void dropStoredValue(QComboBox* box);
    // Whether the current item is the one for a stored value the box does not offer.
    static bool showsStoredValue(const QComboBox* box);
    // Whether item iIndex is that item.
    static bool isStoredValueItem(const QComboBox* box, int iIndex);
    // The text of that item for a value shown as sShown, in the current language.
    static QString storedValueText(const QString& sShown);
};
