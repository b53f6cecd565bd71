/*
 * Shows a text and, for the timed types, starts the one timer whose timeout runs the same
 * hideDisplay that callers can use directly. Each new message restarts or stops that timer, so the
 * time left from an earlier message cannot cut a later one short.
 */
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
        // The timer is not single-shot, so it would fire again and again if it were not stopped
        // here.
        m_pTimer->stop();
    }
    setStyleSheet(QString());
    hide();
}

QSize myLabelDisplayInfo::sizeHint() const
{
    const QSize hint = QLabel::sizeHint();
    if (!wordWrap() || text().isEmpty() || textFormat() == Qt::RichText)
    {
        return hint;
    }
    const QMargins margins = contentsMargins();
    int iWidth = 0;
    for (const QString& sLine : text().split('\n'))
    {
        iWidth = qMax(iWidth, fontMetrics().horizontalAdvance(sLine));
    }
    // Adds the space around the text; a negative indent, Qt's default of -1, counts as 0.
    iWidth += margins.left() + margins.right() + 2 * margin() + qMax(indent(), 0);
    return iWidth > hint.width() ? QSize(iWidth, heightForWidth(iWidth)) : hint;
}
