#include "myLabelDisplayInfo.h"

#include <QDebug>
#include <QTimer>

namespace
{
const int kShortDisplayMs = 1500;
const int kLongDisplayMs = 4000;
} // namespace

myLabelDisplayInfo::myLabelDisplayInfo(QWidget* parent) : QLabel(parent), m_pTimer(new QTimer(this))
{
    connect(m_pTimer, SIGNAL(timeout()), this, SLOT(hideDisplay()));
}

void myLabelDisplayInfo::display(QString sText, int iDisplayInfoType)
{
    if (iDisplayInfoType == 2)
    {
        m_pTimer->start(kShortDisplayMs);
    }
    else if (iDisplayInfoType == 3)
    {
        m_pTimer->start(kLongDisplayMs);
    }
    else if (m_pTimer->isActive())
    {
        m_pTimer->stop();
        qDebug() << "myLabelDisplayInfo::display() : stop timer";
    }
    setText(sText);
    show();
}

void myLabelDisplayInfo::display(QString sText, QString strStyleSheet, int iDisplayInfoType)
{
    setStyleSheet(strStyleSheet);
    display(sText, iDisplayInfoType);
}

void myLabelDisplayInfo::hideDisplay()
{
    if (m_pTimer->isActive())
    {
        m_pTimer->stop();
    }
    setStyleSheet(QString());
    hide();
}
