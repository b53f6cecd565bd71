#include "ComboBoxUtils.h"

#include <QComboBox>
#include <QStandardItemModel>

namespace
{
// Marks the item that stands for a stored value the box does not offer.
constexpr int kStoredValueRole = Qt::UserRole + 40;
} // namespace

QVariant ComboBoxUtils::getCurrentItemData(const QComboBox* box, int role)
{
    if (!box)
        return QVariant();
    return box->itemData(box->currentIndex(), role);
}

void ComboBoxUtils::setCurrentIndexFromData(QComboBox* box, const QVariant& data, int role)
{
    if (!box)
        return;
    const int index = box->findData(data, role);
    if (index != -1)
        box->setCurrentIndex(index);
}

void ComboBoxUtils::dropStoredValue(QComboBox* box)
{
    for (int i = box->count() - 1; i >= 0; --i)
    {
        if (box->itemData(i, kStoredValueRole).toBool())
        {
            box->removeItem(i);
        }
    }
}

bool ComboBoxUtils::showsStoredValue(const QComboBox* box)
{
    return isStoredValueItem(box, box->currentIndex());
}

bool ComboBoxUtils::isStoredValueItem(const QComboBox* box, int iIndex)
{
    return iIndex >= 0 && box->itemData(iIndex, kStoredValueRole).toBool();
}

QString ComboBoxUtils::storedValueText(const QString& sShown)
{
    return sShown + " - " + QObject::tr("DCT_MOT_STORED_VALUE_NOT_OFFERED");
}

void ComboBoxUtils::selectStoredValue(QComboBox* box, int iValue, const QString& sShown)
{
    int iIndex = box->findData(iValue);
    if (iIndex < 0 || !isStoredValueItem(box, iIndex))
    {
        const QSignalBlocker blocker(box);
        // Left with no current item, the box tells the selection below even when it
        // lands where the removal put it.
        if (showsStoredValue(box))
        {
            box->setCurrentIndex(-1);
        }
        dropStoredValue(box);
    }
    iIndex = box->findData(iValue);
    if (iIndex < 0)
    {
        const QString sValue = sShown.isEmpty() ? QString::number(iValue) : sShown;
        box->addItem(storedValueText(sValue), iValue);
        iIndex = box->count() - 1;
        box->setItemData(iIndex, true, kStoredValueRole);
        if (auto* model = qobject_cast<QStandardItemModel*>(box->model()))
        {
            model->item(iIndex)->setEnabled(false);
        }
    }
    box->setCurrentIndex(iIndex);
}
