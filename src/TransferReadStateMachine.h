#pragma once

#include "OvikTransfertEvent.h"

#include <QList>
#include <QStateMachine>

class QAbstractState;
class QState;

// The steps of reading a tool: the reading transfer posts each step result as an
// OvikTransfertReadEvent and reacts to the entry signals. The machine does no work
// of its own and rests in its final state. Owns its states and transitions. GUI thread.
class TransferReadStateMachine : public QStateMachine
{
    Q_OBJECT

public:
    TransferReadStateMachine();
    ~TransferReadStateMachine() override;
    TransferReadStateMachine(const TransferReadStateMachine&) = delete;
    TransferReadStateMachine& operator=(const TransferReadStateMachine&) = delete;

    void addTransition(QState* source, const Enum_TransferReadEvent& value, QAbstractState* target);

signals:
    void sg_entering_toolNotConnectedState();
    void sg_entering_portAlreadyUsedState();
    void sg_entering_checkTypeState();
    void sg_entering_checkTypeErrorState();
    void sg_entering_checkState();
    void sg_entering_checkErrorState();
    void sg_entering_checkTableState();
    void sg_entering_checkTableErrorState();
    void sg_entering_checkIdentifierState();
    void sg_entering_checkIdentifierWarningState();
    void sg_entering_checkToolSerialNumberState();
    void sg_entering_checkToolSerialNumberWarningState();
    void sg_entering_startTransferState();
    void sg_entering_transferOKState();
    void sg_entering_transferNOKState();
    void sg_entering_finalState();
    // Declared for the transfer's connections; no state emits them.
    void sg_entering_wifiCardEnabled();
    void sg_entering_wifiCardDisabled();

private:
    QList<TransferReadTransition*> m_transitions;
};
