#include "myComboBox.h"

#include "CmdUndoMyWidget.h"
#include "FocusedWheel.h"

#include <QCoreApplication>
#include <QTimer>
#include <QtDebug>

namespace
{
// The item-flags role of the standard item model behind a combo box.
const int kFlagsRole = Qt::UserRole - 1;

const QString kSheetEnabled = QStringLiteral("QComboBox { background-color: white; color:black; } "
                                             "QComboBox:disabled { background-color: lightgray; }");
const QString kSheetDisabledBlack = QStringLiteral(
    "QComboBox { background-color: Red; color:black; } QComboBox:disabled { background-color: lightgray; }");
const QString kSheetDisabledWhite = QStringLiteral(
    "QComboBox { background-color: Red; color:white; } QComboBox:disabled { background-color: lightgray; }");
} // namespace

myComboBox::myComboBox(QWidget* parent) : QComboBox(parent)
{
    connect(this, SIGNAL(currentIndexChanged(int)), this, SLOT(updateUndoList(int)));
    connect(this, SIGNAL(currentIndexChanged(int)), this, SLOT(updateBackgroundColor(int)));
    connect(this, SIGNAL(sg_addUndo(CmdUndoBase*)), QCoreApplication::instance(),
            SLOT(onAppendUndo(CmdUndoBase*)));
    FocusedWheel::takeFocusOnlyByClickOrTab(this);
    // A choice of the user (list, keys, wheel) is told by activated, after the index change
    // it made, if any; each of these user actions starts with no change seen.
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { m_bChangedSinceChoice = true; });
    connect(this, QOverload<int>::of(&QComboBox::activated), this,
            [this](int iIndex)
            {
                m_bEntered = true;
                const bool bKept = !m_bChangedSinceChoice;
                m_bChangedSinceChoice = false;
                if (bKept)
                {
                    emit sg_choiceKept(iIndex);
                }
            });
}

void myComboBox::initOldValue()
{
    m_iOldIndex = currentIndex();
    m_bEntered = false;
    m_bChangedSinceChoice = false;
}

bool myComboBox::isItemDisabled(int index) const
{
    const QVariant flags = itemData(index, kFlagsRole);
    return flags.isValid() && flags.toInt() == 0;
}

void myComboBox::disableItem(int index)
{
    setItemData(index, 0, kFlagsRole);
}

void myComboBox::enableItem(int index)
{
    setItemData(index, QVariant(uint(Qt::ItemIsSelectable | Qt::ItemIsEnabled)), kFlagsRole);
}

void myComboBox::setItemBackgroundRed(int index)
{
    setItemData(index, QColor(Qt::red), Qt::BackgroundRole);
}

void myComboBox::setItemBackgroundWhite(int index)
{
    setItemData(index, QColor(Qt::white), Qt::BackgroundRole);
}

void myComboBox::setItemEnabled(int index, bool enabled)
{
    if (enabled)
    {
        setItemBackgroundWhite(index);
        enableItem(index);
    }
    else
    {
        setItemBackgroundRed(index);
        disableItem(index);
    }
    if (index == currentIndex())
    {
        updateBackgroundColor(index);
    }
}

void myComboBox::disableAllItems()
{
    for (int i = 0; i < count(); ++i)
    {
        setItemEnabled(i, false);
    }
}

void myComboBox::resetBackground()
{
    setStyleSheet(kSheetEnabled);
}

void myComboBox::setBackgroundDisabledItem()
{
    setStyleSheet(m_bBlackText ? kSheetDisabledBlack : kSheetDisabledWhite);
}

void myComboBox::updateBackgroundColor(int iIndex)
{
    if (isItemDisabled(iIndex))
    {
        setBackgroundDisabledItem();
    }
    else
    {
        resetBackground();
    }
}

void myComboBox::updateUndoList(int iNewValue)
{
    if (!m_bUserAction || iNewValue == m_iOldIndex)
    {
        return;
    }
    auto* command = new CmdComboBox(this, nullptr);
    command->setValues(m_iOldIndex, iNewValue);
    emit sg_addUndo(command);
    m_iOldIndex = iNewValue;
    m_bUserAction = false;
}

void myComboBox::onStopUserAction()
{
    m_bUserAction = false;
}

void myComboBox::showPopup()
{
    m_bUserAction = true;
    m_bChangedSinceChoice = false;
    QComboBox::showPopup();
}

void myComboBox::hidePopup()
{
    QComboBox::hidePopup();
    // The closing list reports the chosen item just after it is hidden.
    QTimer::singleShot(100, this, SLOT(onStopUserAction()));
}

void myComboBox::wheelEvent(QWheelEvent* event)
{
    qDebug() << "myComboBox::wheelEvent()";
    if (!FocusedWheel::accepts(this, event))
    {
        return;
    }
    m_bUserAction = true;
    m_bChangedSinceChoice = false;
    QComboBox::wheelEvent(event);
    m_bUserAction = false;
}

void myComboBox::keyPressEvent(QKeyEvent* event)
{
    m_bUserAction = true;
    m_bChangedSinceChoice = false;
    QComboBox::keyPressEvent(event);
    m_bUserAction = false;
}

QString formatUInt128Hex(quint64 high, quint64 low)
{
    return QStringLiteral("%1%2").arg(high, 16, 16, QLatin1Char('0')).arg(low, 16, 16, QLatin1Char('0'));
}

void parseUInt128Hex(QString text, quint64* high, quint64* low)
{
    if (high)
    {
        *high = text.left(16).toULongLong(nullptr, 16);
    }
    if (low)
    {
        *low = text.right(16).toULongLong(nullptr, 16);
    }
}
