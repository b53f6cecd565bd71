#include "StoredValueNote.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>

namespace
{
// The layout under `pLayout` that holds `pWidget` as one of its own items.
QLayout* layoutHolding(QLayout* pLayout, QWidget* pWidget)
{
    if (pLayout == nullptr)
    {
        return nullptr;
    }
    if (pLayout->indexOf(pWidget) >= 0)
    {
        return pLayout;
    }
    for (int i = 0; i < pLayout->count(); ++i)
    {
        if (QLayout* pHolder = layoutHolding(pLayout->itemAt(i)->layout(), pWidget))
        {
            return pHolder;
        }
    }
    return nullptr;
}

// The field (with its unit, when it has one) and the note side by side, in place of the
// field alone. They share the width evenly, whether the note shows or not: the field
// keeps its place.
QHBoxLayout* pairOf(QWidget* pField, QWidget* pNote, QWidget* pUnit = nullptr)
{
    auto* pPair = new QHBoxLayout;
    pPair->setContentsMargins(0, 0, 0, 0);
    pPair->addWidget(pField, 1);
    if (pUnit != nullptr)
    {
        pPair->addWidget(pUnit);
    }
    pPair->addWidget(pNote, 1);
    return pPair;
}

// The unit label right after the field's cells in its row of the grid, if there is one.
QLabel* unitAfter(QGridLayout* pGrid, int iRow, int iColumn)
{
    QLayoutItem* pItem = pGrid->itemAtPosition(iRow, iColumn);
    auto* pUnit = pItem != nullptr ? qobject_cast<QLabel*>(pItem->widget()) : nullptr;
    if (pUnit == nullptr)
    {
        return nullptr;
    }
    int iUnitRow = 0;
    int iUnitColumn = 0;
    int iRows = 1;
    int iColumns = 1;
    pGrid->getItemPosition(pGrid->indexOf(pUnit), &iUnitRow, &iUnitColumn, &iRows, &iColumns);
    return iUnitColumn == iColumn && iRows == 1 && iColumns == 1 ? pUnit : nullptr;
}
} // namespace

StoredValueNote::StoredValueNote(QWidget* pField) : QLabel(pField->parentWidget()), m_pField(pField)
{
    setObjectName(pField->objectName() + QStringLiteral("StoredNote"));
    setProperty("lblType", QStringLiteral("dialogLabelYellow"));
    setWordWrap(true);
    QLabel::setVisible(false);

    QWidget* pParent = pField->parentWidget();
    QLayout* pHolder = pParent != nullptr ? layoutHolding(pParent->layout(), pField) : nullptr;
    if (auto* pBox = qobject_cast<QBoxLayout*>(pHolder))
    {
        // After the field's unit, when a label follows it.
        int iAt = pBox->indexOf(pField) + 1;
        QLayoutItem* pNext = pBox->itemAt(iAt);
        if (pNext != nullptr && qobject_cast<QLabel*>(pNext->widget()) != nullptr)
        {
            ++iAt;
        }
        pBox->insertWidget(iAt, this);
    }
    else if (auto* pGrid = qobject_cast<QGridLayout*>(pHolder))
    {
        int iRow = 0;
        int iColumn = 0;
        int iRows = 1;
        int iColumns = 1;
        pGrid->getItemPosition(pGrid->indexOf(pField), &iRow, &iColumn, &iRows, &iColumns);
        QLabel* pUnit = iRows == 1 ? unitAfter(pGrid, iRow, iColumn + iColumns) : nullptr;
        pGrid->removeWidget(pField);
        if (pUnit != nullptr)
        {
            pGrid->removeWidget(pUnit);
            ++iColumns;
        }
        keepsItsPlace();
        pGrid->addLayout(pairOf(pField, this, pUnit), iRow, iColumn, iRows, iColumns);
    }
    else if (auto* pForm = qobject_cast<QFormLayout*>(pHolder))
    {
        int iRow = 0;
        QFormLayout::ItemRole role = QFormLayout::FieldRole;
        pForm->getWidgetPosition(pField, &iRow, &role);
        pForm->removeWidget(pField);
        keepsItsPlace();
        pForm->setLayout(iRow, role, pairOf(pField, this));
    }
    pField->installEventFilter(this);
}

void StoredValueNote::keepsItsPlace()
{
    // Its width comes from the pair, not from its text.
    m_bKeepsPlace = true;
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void StoredValueNote::setStored(bool bDiffers, const QString& sStored)
{
    m_bDiffers = bDiffers;
    m_sStored = bDiffers ? sStored : QString();
    m_sWhy.clear();
    refresh();
}

void StoredValueNote::setReplaced(bool bDiffers, const QString& sStored, const QString& sWhy)
{
    m_bDiffers = bDiffers;
    m_sStored = bDiffers ? sStored : QString();
    m_sWhy = bDiffers ? sWhy : QString();
    refresh();
}

void StoredValueNote::refresh()
{
    if (!m_bDiffers)
    {
        setText(QString());
    }
    else if (m_sWhy.isEmpty())
    {
        setText(QCoreApplication::translate("QObject", "DCT_MOT_STORED_VALUE_KEPT") + QLatin1Char(' ') +
                m_sStored);
    }
    else
    {
        setText(
            QCoreApplication::translate("QObject", "DCT_MOT_STORED_VALUE_REPLACED").arg(m_sStored, m_sWhy));
    }
    if (m_bKeepsPlace)
    {
        // Its space stays beside a shown field, so the field does not move.
        QSizePolicy policy = sizePolicy();
        policy.setRetainSizeWhenHidden(!m_pField->isHidden());
        setSizePolicy(policy);
    }
    // A field that is off is still read: the note shows beside it too.
    setVisible(m_bDiffers && !m_pField->isHidden());
}

bool StoredValueNote::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pField &&
        (pEvent->type() == QEvent::ShowToParent || pEvent->type() == QEvent::HideToParent))
    {
        refresh();
    }
    return QLabel::eventFilter(pWatched, pEvent);
}

void StoredValueNote::changeEvent(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange)
    {
        refresh();
    }
    QLabel::changeEvent(pEvent);
}
