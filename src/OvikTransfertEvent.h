#pragma once

#include <QAbstractTransition>
#include <QEvent>
#include <QLatin1String>
#include <QList>
#include <QState>

// Step results of the reading transfer, carried by OvikTransfertReadEvent.
enum Enum_TransferReadEvent : qint32
{
    READ_EVENT_TOOL_CONNECTED = 0,
    READ_EVENT_NO_TOOL = 1,
    READ_EVENT_PORT_ALREADY_USED = 2,
    READ_EVENT_TYPE_OK = 3,
    READ_EVENT_TYPE_NOK = 4,
    READ_EVENT_TABLE_OK = 5,
    READ_EVENT_TABLE_NOK = 6,
    READ_EVENT_IDENTIFIER_OK = 7,
    READ_EVENT_IDENTIFIER_NOK = 8,
    READ_EVENT_IDENTIFIER_ACCEPTED = 9,
    READ_EVENT_TOOL_COMPATIBLE = 10,
    READ_EVENT_TOOL_INCOMPATIBLE = 11,
    READ_EVENT_SERIAL_NUMBER_OK = 12,
    READ_EVENT_SERIAL_NUMBER_NOK = 13,
    READ_EVENT_SERIAL_NUMBER_ACCEPTED = 14,
    READ_EVENT_TRANSFER_OK = 15,
    READ_EVENT_TRANSFER_NOK = 16,
    READ_EVENT_TRANSFER_ENDED = 17
};

// Step results of the writing transfer, carried by OvikTransfertWriteEvent.
enum Enum_TransferWriteEvent : qint32
{
    WRITE_EVENT_TOOL_CONNECTED = 0,
    WRITE_EVENT_NO_TOOL = 1,
    WRITE_EVENT_PORT_ALREADY_USED = 2,
    WRITE_EVENT_TYPE_OK = 3,
    WRITE_EVENT_TYPE_NOK = 4,
    WRITE_EVENT_TOOL_COMPATIBLE = 5,
    WRITE_EVENT_TOOL_INCOMPATIBLE = 6,
    WRITE_EVENT_SERIAL_NUMBER_OK = 7,
    WRITE_EVENT_SERIAL_NUMBER_NOK = 8,
    WRITE_EVENT_SERIAL_NUMBER_ACCEPTED = 9,
    WRITE_EVENT_TRANSFER_OK = 10,
    WRITE_EVENT_TRANSFER_NOK = 11,
    WRITE_EVENT_TRANSFER_ENDED = 12
};

// A transfer step result posted to the transfer's state machine. Each kind has its
// own process-wide event type, registered on first use (main does it at start-up).
template <typename Value> class OvikTransfertEvent : public QEvent
{
public:
    explicit OvikTransfertEvent(Value eValue)
        : QEvent(static_cast<QEvent::Type>(eventType())), m_eValue(eValue)
    {
    }

    static int eventType()
    {
        static int s_iType = 0;
        if (s_iType == 0)
        {
            s_iType = QEvent::registerEventType();
        }
        return s_iType;
    }

    Value value() const { return m_eValue; }

private:
    Value m_eValue;
};

class OvikTransfertReadEvent : public OvikTransfertEvent<Enum_TransferReadEvent>
{
public:
    using OvikTransfertEvent::OvikTransfertEvent;
};

class OvikTransfertWriteEvent : public OvikTransfertEvent<Enum_TransferWriteEvent>
{
public:
    using OvikTransfertEvent::OvikTransfertEvent;
};

// Fires on one step result of its transfer kind.
template <typename Value> class TransferTransition : public QAbstractTransition
{
public:
    TransferTransition(Value eValue, QAbstractState* pTarget) : m_eValue(eValue) { setTargetState(pTarget); }
    explicit TransferTransition(Value eValue) : m_eValue(eValue) {}

protected:
    bool eventTest(QEvent* pEvent) override
    {
        return pEvent != nullptr && pEvent->type() == OvikTransfertEvent<Value>::eventType() &&
               static_cast<OvikTransfertEvent<Value>*>(pEvent)->value() == m_eValue;
    }
    void onTransition(QEvent*) override {}

private:
    Value m_eValue;
};

class TransferReadTransition : public TransferTransition<Enum_TransferReadEvent>
{
public:
    using TransferTransition::TransferTransition;
};

class TransferWriteTransition : public TransferTransition<Enum_TransferWriteEvent>
{
public:
    using TransferTransition::TransferTransition;
};

// Building blocks shared by the two transfer machines.
namespace TransferMachine
{
// A step state, child of `parent`, named for the log and the tests.
inline QState* makeState(QState* parent, const char* pcObjectName)
{
    auto* pState = new QState(parent);
    pState->setObjectName(QLatin1String(pcObjectName));
    return pState;
}

// The transition goes into the source state (its owner) and into the machine's list.
template <typename Transition, typename Value>
void addTransition(QList<Transition*>& transitions, QState* pSource, Value eValue, QAbstractState* pTarget)
{
    auto* pTransition = new Transition(eValue, pTarget);
    pSource->addTransition(pTransition);
    transitions.append(pTransition);
}

template <typename Transition> void releaseTransitions(QList<Transition*>& transitions)
{
    while (!transitions.isEmpty())
    {
        transitions.takeFirst()->deleteLater();
    }
}
} // namespace TransferMachine
