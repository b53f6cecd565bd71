#pragma once

#include "ThreadWait.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

#include <functional>

class QLabel;

// Keeps the transfer strip drawn while the GUI thread waits for the docked tool inside a
// synchronous request: once a request has waited SHOW_AFTER_MS, the strip's message says
// that it waits for the tool, for how long since the request began and, when the request
// said so, how long it may last at most; while a transfer is under way
// (transferStarted to transferEnded) both count from the transfer's start instead, the
// bound being when this request ends at the latest, or the highest bound shown before in
// the transfer: it never goes down. The window's pending paints are done,
// at most every REPAINT_EVERY_MS; when the wait ends the message is put back. It only
// paints: no event is delivered meanwhile (no user input, timer, queued signal or
// deferred delete), so nothing re-enters the transfer or deletes what it uses. Installed
// for the GUI thread while it lives. Points to the strip's message label, owns nothing.
class DockWaitIndicator : public BaseClassesPkg::IWaitObserver
{
public:
    static constexpr int SHOW_AFTER_MS = 500;
    static constexpr int REPAINT_EVERY_MS = 200;
    static constexpr const char* kWaitingText = "DCT_MOT_WAITING_FOR_TOOL_TO_ANSWER_PERCENT1_S";
    static constexpr const char* kWaitingUpToText =
        "DCT_MOT_WAITING_FOR_TOOL_TO_ANSWER_PERCENT1_S_UP_TO_ABOUT_PERCENT2_S";
    // The same, in seconds since the transfer began.
    static constexpr const char* kTransferWaitingText = "DCT_MOT_TRANSFER_WAITING_FOR_TOOL_PERCENT1_S";
    static constexpr const char* kTransferWaitingUpToText =
        "DCT_MOT_TRANSFER_WAITING_FOR_TOOL_PERCENT1_S_WAIT_ENDS_BY_PERCENT2_S";

    // Milliseconds on a monotonic clock; the default is the machine's.
    using Clock = std::function<qint64()>;

    explicit DockWaitIndicator(QLabel* pMessage, Clock clock = Clock());
    ~DockWaitIndicator() override;
    DockWaitIndicator(const DockWaitIndicator&) = delete;
    DockWaitIndicator& operator=(const DockWaitIndicator&) = delete;

    void waiting(std::chrono::milliseconds waited, std::chrono::milliseconds longest) override;
    void waitEnded() override;

    // A transfer begins: the counts run from now until transferEnded.
    void transferStarted();
    void transferEnded();

private:
    QPointer<QLabel> m_pMessage;
    QString m_sMessageBefore;
    bool m_bShowing = false;
    Clock m_clock;
    // Clock readings; -1 while there is none.
    qint64 m_iPaintedAt = -1;
    qint64 m_iTransferStartedAt = -1;
    // The highest bound shown in this transfer, in seconds since its start; 0 while none.
    qint64 m_iTransferBoundSeconds = 0;
};
