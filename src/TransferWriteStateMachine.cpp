/*
 * Lays out the whole write sequence once, in the constructor, as states under one top state, and
 * reports entries as signals. A write that goes well passes from start through the type,
 * compatibility and serial number checks to the transfer and its success state. An event counts
 * only in a state that has a transition for it; elsewhere it changes nothing. Each transition is
 * also kept in a list, which the destructor releases.
 */
#include "TransferWriteStateMachine.h"

#include <QState>

using TransferMachine::makeState;

// Has no parent, so its creator must delete it. The constructor doesn't start the machine, and Qt
// refuses posted events until it runs.
TransferWriteStateMachine::TransferWriteStateMachine() : QStateMachine(nullptr)
{
    QState* global = new QState(this);
    global->setObjectName(QStringLiteral("TransferWriteStateMachine_globalState"));
    QState* start = makeState(global, "TransferWriteStateMachine_startState");
    QState* noTool = makeState(global, "TransferWriteStateMachine_toolNotConnectedState");
    // The same name as the read machine's state: the log readers know it by that name.
    QState* portUsed = makeState(global, "TransferReadStateMachine_PortAlreadyUsedState");
    QState* typeCheck = makeState(global, "TransferWriteStateMachine_checkValidTypeState");
    QState* typeBad = makeState(global, "TransferWriteStateMachine_TypeNOKState");
    QState* compatibilityCheck = makeState(global, "TransferWriteStateMachine_checkToolState");
    QState* incompatible = makeState(global, "TransferWriteStateMachine_toolNokState");
    QState* serialCheck = makeState(global, "TransferWriteStateMachine_toolSerialNumberState");
    QState* serialWarning = makeState(global, "TransferWriteStateMachine_toolSerialNumberNokState");
    QState* transfer = makeState(global, "TransferWriteStateMachine_transferState");
    QState* transferFailed = makeState(global, "TransferWriteStateMachine_transferErrorState");
    QState* transferDone = makeState(global, "TransferWriteStateMachine_transferOkState");
    // An ordinary state, not a QFinalState: reaching it neither stops the machine nor emits
    // finished(). The entry signal is what tells the outside, and no transition added here leaves
    // it.
    QState* final = makeState(global, "TransferWriteStateMachine_finalState");

    setInitialState(global);
    // Both levels need an initial state: starting the machine enters global, which in turn enters
    // start. Qt accepts only a child state here, so start must be made under global.
    global->setInitialState(start);

    // The start state has no entry signal, so the first event has to be posted without waiting for
    // one.
    connect(noTool, &QState::entered, this, &TransferWriteStateMachine::sg_entering_toolNotConnectedState);
    connect(portUsed, &QState::entered, this, &TransferWriteStateMachine::sg_entering_portAlreadyUsedState);
    connect(typeCheck, &QState::entered, this, &TransferWriteStateMachine::sg_entering_checkTypeState);
    connect(typeBad, &QState::entered, this, &TransferWriteStateMachine::sg_entering_checkTypeErrorState);
    connect(compatibilityCheck, &QState::entered, this, &TransferWriteStateMachine::sg_entering_checkState);
    connect(incompatible, &QState::entered, this, &TransferWriteStateMachine::sg_entering_checkErrorState);
    connect(serialCheck, &QState::entered, this,
            &TransferWriteStateMachine::sg_entering_checkToolSerialNumberState);
    connect(serialWarning, &QState::entered, this,
            &TransferWriteStateMachine::sg_entering_checkToolSerialNumberWarningState);
    connect(transfer, &QState::entered, this, &TransferWriteStateMachine::sg_entering_startTransferState);
    connect(transferFailed, &QState::entered, this, &TransferWriteStateMachine::sg_entering_transferNOKState);
    connect(transferDone, &QState::entered, this, &TransferWriteStateMachine::sg_entering_transferOKState);
    connect(final, &QState::entered, this, &TransferWriteStateMachine::sg_entering_finalState);

    addTransition(start, WRITE_EVENT_TOOL_CONNECTED, typeCheck);
    addTransition(start, WRITE_EVENT_NO_TOOL, noTool);
    addTransition(start, WRITE_EVENT_PORT_ALREADY_USED, portUsed);
    addTransition(typeCheck, WRITE_EVENT_TYPE_NOK, typeBad);
    addTransition(typeCheck, WRITE_EVENT_TYPE_OK, compatibilityCheck);
    addTransition(compatibilityCheck, WRITE_EVENT_TOOL_INCOMPATIBLE, incompatible);
    addTransition(compatibilityCheck, WRITE_EVENT_TOOL_COMPATIBLE, serialCheck);
    // A serial number that differs is not an outcome yet: the machine waits in the warning state
    // until the number is accepted or the transfer is reported as failed.
    addTransition(serialCheck, WRITE_EVENT_SERIAL_NUMBER_NOK, serialWarning);
    addTransition(serialWarning, WRITE_EVENT_SERIAL_NUMBER_ACCEPTED, transfer);
    addTransition(serialCheck, WRITE_EVENT_SERIAL_NUMBER_OK, transfer);
    // Every step still under way can fail. For serialWarning this is also the way out when the
    // number is not accepted. The outcome states are left out, so a late failure can't replace an
    // outcome already reached.
    for (QState* step : {start, typeCheck, compatibilityCheck, serialCheck, serialWarning, transfer})
    {
        addTransition(step, WRITE_EVENT_TRANSFER_NOK, transferFailed);
    }
    addTransition(transfer, WRITE_EVENT_TRANSFER_OK, transferDone);
    // All six outcomes hold until the end is posted, so a result stays current until then. The
    // same event during a check or the transfer does nothing.
    for (QState* end : {typeBad, incompatible, transferFailed, transferDone, noTool, portUsed})
    {
        addTransition(end, WRITE_EVENT_TRANSFER_ENDED, final);
    }
}

TransferWriteStateMachine::~TransferWriteStateMachine()
{
    // Runs while the states still exist, because the base class destroys its child states only
    // after this body.
    TransferMachine::releaseTransitions(m_transitions);
}

// Transitions have to be added through here to get into m_transitions, the list that the
// destructor releases.
void TransferWriteStateMachine::addTransition(QState* source, const Enum_TransferWriteEvent& value,
                                              QAbstractState* target)
{
    TransferMachine::addTransition(m_transitions, source, value, target);
}
