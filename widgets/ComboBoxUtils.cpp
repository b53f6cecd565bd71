#include "ComboBoxUtils.h"

#include <QComboBox>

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
