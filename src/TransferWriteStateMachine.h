#pragma once

#include "OvikTransfertEvent.h"

#include <QList>
#include <QStateMachine>

class QAbstractState;
class QState;

// The steps of writing a tool: the writing transfer posts each step result as an
// OvikTransfertWriteEvent and reacts to the entry signals. The machine does no work
// of its own and rests in its final state. Owns its states and transitions. GUI thread.
class TransferWriteStateMachine : public QStateMachine
{
    Q_OBJECT

public:
    TransferWriteStateMachine();
    ~TransferWriteStateMachine() override;
    TransferWriteStateMachine(const TransferWriteStateMachine&) = delete;
    TransferWriteStateMachine& operator=(const TransferWriteStateMachine&) = delete;

    void addTransition(QState* source, const Enum_TransferWriteEvent& value, QAbstractState* target);

signals:
    void sg_entering_toolNotConnectedState();
    void sg_entering_portAlreadyUsedState();
    void sg_entering_checkTypeState();
    void sg_entering_checkTypeErrorState();
    void sg_entering_checkState();
    void sg_entering_checkErrorState();
    void sg_entering_checkToolSerialNumberState();
    void sg_entering_checkToolSerialNumberWarningState();
    void sg_entering_startTransferState();
    void sg_entering_transferOKState();
    void sg_entering_transferNOKState();
    void sg_entering_finalState();

private:
    QList<TransferWriteTransition*> m_transitions;
};
