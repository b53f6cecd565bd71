#include "DockWaitIndicator.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <utility>

DockWaitIndicator::DockWaitIndicator(QLabel* pMessage, Clock clock) : m_pMessage(pMessage), m_clock(std::move(clock))
{
    if (!m_clock)
    {
        m_clock = [] {
            static QElapsedTimer monotonic;
            if (!monotonic.isValid())
            {
                monotonic.start();
            }
            return monotonic.elapsed();
        };
    }
    BaseClassesPkg::setWaitObserver(this);
}

DockWaitIndicator::~DockWaitIndicator()
{
    BaseClassesPkg::IWaitObserver* pCurrent = BaseClassesPkg::setWaitObserver(nullptr);
    if (pCurrent != this)
    {
        // Another strip took the GUI thread's waits since: it keeps them.
        BaseClassesPkg::setWaitObserver(pCurrent);
    }
}

void DockWaitIndicator::waiting(std::chrono::milliseconds waited, std::chrono::milliseconds longest)
{
    QLabel* pMessage = m_pMessage.data();
    if (waited.count() < SHOW_AFTER_MS || pMessage == nullptr || !pMessage->isVisible())
    {
        return;
    }
    const qint64 iNow = m_clock();
    if (m_bShowing && m_iPaintedAt >= 0 && iNow - m_iPaintedAt < REPAINT_EVERY_MS)
    {
        return;
    }
    if (!m_bShowing)
    {
        m_sMessageBefore = pMessage->text();
        m_bShowing = true;
    }
    // In a transfer the wait began that long after the transfer's start: both counts run
    // from there, the whole transfer so far being on this thread's clock.
    const bool bInTransfer = m_iTransferStartedAt >= 0;
    const qint64 iSince =
        bInTransfer ? std::max<qint64>(iNow - m_iTransferStartedAt, waited.count()) : waited.count();
    const qint64 iWaitStart = iSince - waited.count();
    const qint64 iSeconds = (iSince + 500) / 1000;
    // The latest end in whole seconds, rounded up: the wait ends by then. In a transfer the
    // bound shown never goes down: an earlier request's later bound still holds.
    qint64 iLongestSeconds = longest.count() > 0 ? (iWaitStart + longest.count() + 999) / 1000 : 0;
    if (bInTransfer && iLongestSeconds > 0)
    {
        iLongestSeconds = std::max(iLongestSeconds, m_iTransferBoundSeconds);
        m_iTransferBoundSeconds = iLongestSeconds;
    }
    const char* pcText = bInTransfer ? (iLongestSeconds > 0 ? kTransferWaitingUpToText : kTransferWaitingText)
                                     : (iLongestSeconds > 0 ? kWaitingUpToText : kWaitingText);
    QString sText = QCoreApplication::translate("QObject", pcText).arg(iSeconds);
    if (iLongestSeconds > 0)
    {
        sText = sText.arg(std::max(iLongestSeconds, iSeconds));
    }
    // Within the label's present width: no layout runs during the wait.
    pMessage->setText(pMessage->fontMetrics().elidedText(sText, Qt::ElideRight, pMessage->width()));
    // Paints at once, the window's other pending paints with it; delivers no event.
    pMessage->repaint();
    m_iPaintedAt = iNow;
}

void DockWaitIndicator::waitEnded()
{
    if (!m_bShowing)
    {
        return;
    }
    m_bShowing = false;
    m_iPaintedAt = -1;
    if (m_pMessage != nullptr)
    {
        m_pMessage->setText(m_sMessageBefore);
    }
}

void DockWaitIndicator::transferStarted()
{
    m_iTransferStartedAt = m_clock();
    m_iTransferBoundSeconds = 0;
}

void DockWaitIndicator::transferEnded()
{
    m_iTransferStartedAt = -1;
    m_iTransferBoundSeconds = 0;
}
