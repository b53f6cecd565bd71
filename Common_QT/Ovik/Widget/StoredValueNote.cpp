#include "StoredValueNote.h"

#include <QBoxLayout>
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

// The field and the note side by side, in place of the field alone.
QHBoxLayout* pairOf(QWidget* pField, QWidget* pNote)
{
    auto* pPair = new QHBoxLayout;
    pPair->setContentsMargins(0, 0, 0, 0);
    pPair->addWidget(pField);
    pPair->addWidget(pNote);
    return pPair;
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
        pBox->insertWidget(pBox->indexOf(pField) + 1, this);
    }
    else if (auto* pGrid = qobject_cast<QGridLayout*>(pHolder))
    {
        int iRow = 0;
        int iColumn = 0;
        int iRows = 1;
        int iColumns = 1;
        pGrid->getItemPosition(pGrid->indexOf(pField), &iRow, &iColumn, &iRows, &iColumns);
        pGrid->removeWidget(pField);
        pGrid->addLayout(pairOf(pField, this), iRow, iColumn, iRows, iColumns);
    }
    else if (auto* pForm = qobject_cast<QFormLayout*>(pHolder))
    {
        int iRow = 0;
        QFormLayout::ItemRole role = QFormLayout::FieldRole;
        pForm->getWidgetPosition(pField, &iRow, &role);
        pForm->removeWidget(pField);
        pForm->setLayout(iRow, role, pairOf(pField, this));
    }
    pField->installEventFilter(this);
}

void StoredValueNote::setStored(bool bDiffers, const QString& sStored)
{
    m_bDiffers = bDiffers;
    m_sStored = bDiffers ? sStored : QString();
    refresh();
}

void StoredValueNote::refresh()
{
    setText(m_bDiffers ? tr("DCT_MOT_STORED_VALUE_KEPT") + QLatin1Char(' ') + m_sStored : QString());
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
