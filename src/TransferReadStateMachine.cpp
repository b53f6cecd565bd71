/*
 * Lays out the order of a tool read as a state machine: connection, then checks of type, table,
 * identifier, compatibility and serial number, then the transfer and its outcome. The constructor
 * builds the states, ties their entry to signals and adds the transitions. From then on control
 * goes round between the machine and its user: entering a state emits a signal, the user does the
 * step and posts its result as an event, and that event selects the next state. A step whose
 * result is never posted leaves the machine waiting in its state.
 */
#include "TransferReadStateMachine.h"

#include <QState>

using TransferMachine::makeState;

// Builds everything up front; nothing runs until the machine is started. Adding a step takes a
// state, a connection of its entered signal and transitions both into and out of it.
TransferReadStateMachine::TransferReadStateMachine() : QStateMachine(nullptr)
{
    QState* global = new QState(this);
    global->setObjectName(QStringLiteral("TransferReadStateMachine_globalState"));
    QState* start = makeState(global, "TransferReadStateMachine_startState");
    QState* noTool = makeState(global, "TransferReadStateMachine_toolNotConnectedState");
    QState* portUsed = makeState(global, "TransferReadStateMachine_PortAlreadyUsedState");
    QState* typeCheck = makeState(global, "TransferReadStateMachine_checkValidTypeState");
    QState* typeBad = makeState(global, "TransferReadStateMachine_TypeNOKState");
    QState* tableCheck = makeState(global, "TransferReadStateMachine_CheckTableState");
    QState* tableBad = makeState(global, "TransferReadStateMachine_CheckTableNOKState");
    QState* identifierCheck = makeState(global, "TransferReadStateMachine_CheckIdentifierState");
    QState* identifierWarning = makeState(global, "TransferReadStateMachine_CheckIdentifierNOKState");
    QState* compatibilityCheck = makeState(global, "TransferReadStateMachine_checkToolState");
    QState* incompatible = makeState(global, "TransferReadStateMachine_toolNokState");
    QState* serialCheck = makeState(global, "TransferReadStateMachine_toolSerialNumberState");
    QState* serialWarning = makeState(global, "TransferReadStateMachine_toolSerialNumberNokState");
    QState* transfer = makeState(global, "TransferReadStateMachine_transferState");
    QState* transferFailed = makeState(global, "TransferReadStateMachine_transferErrorState");
    QState* transferDone = makeState(global, "TransferReadStateMachine_transferOkState");
    // A plain QState and not a QFinalState, so reaching it does not stop the machine or emit
    // QStateMachine::finished; the end is told by sg_entering_finalState.
    QState* final = makeState(global, "TransferReadStateMachine_finalState");

    // Both levels need an initial state: the machine enters the global state, which in turn enters
    // the start state.
    setInitialState(global);
    global->setInitialState(start);

    connect(noTool, &QState::entered, this, &TransferReadStateMachine::sg_entering_toolNotConnectedState);
    connect(portUsed, &QState::entered, this, &TransferReadStateMachine::sg_entering_portAlreadyUsedState);
    connect(typeCheck, &QState::entered, this, &TransferReadStateMachine::sg_entering_checkTypeState);
    connect(typeBad, &QState::entered, this, &TransferReadStateMachine::sg_entering_checkTypeErrorState);
    connect(tableCheck, &QState::entered, this, &TransferReadStateMachine::sg_entering_checkTableState);
    connect(tableBad, &QState::entered, this, &TransferReadStateMachine::sg_entering_checkTableErrorState);
    connect(identifierCheck, &QState::entered, this,
            &TransferReadStateMachine::sg_entering_checkIdentifierState);
    connect(identifierWarning, &QState::entered, this,
            &TransferReadStateMachine::sg_entering_checkIdentifierWarningState);
    connect(compatibilityCheck, &QState::entered, this, &TransferReadStateMachine::sg_entering_checkState);
    connect(incompatible, &QState::entered, this, &TransferReadStateMachine::sg_entering_checkErrorState);
    connect(serialCheck, &QState::entered, this,
            &TransferReadStateMachine::sg_entering_checkToolSerialNumberState);
    connect(serialWarning, &QState::entered, this,
            &TransferReadStateMachine::sg_entering_checkToolSerialNumberWarningState);
    connect(transfer, &QState::entered, this, &TransferReadStateMachine::sg_entering_startTransferState);
    connect(transferFailed, &QState::entered, this, &TransferReadStateMachine::sg_entering_transferNOKState);
    connect(transferDone, &QState::entered, this, &TransferReadStateMachine::sg_entering_transferOKState);
    connect(final, &QState::entered, this, &TransferReadStateMachine::sg_entering_finalState);

    // Four events leave the start. An event for which the current state has no transition is
    // ignored, so a second connect report changes nothing once the type check has begun.
    addTransition(start, READ_EVENT_TOOL_CONNECTED, typeCheck);
    addTransition(start, READ_EVENT_NO_TOOL, noTool);
    addTransition(start, READ_EVENT_PORT_ALREADY_USED, portUsed);
    addTransition(start, READ_EVENT_TRANSFER_NOK, transferFailed);
    addTransition(typeCheck, READ_EVENT_TYPE_NOK, typeBad);
    addTransition(typeCheck, READ_EVENT_TYPE_OK, tableCheck);
    addTransition(tableCheck, READ_EVENT_TABLE_NOK, tableBad);
    addTransition(tableCheck, READ_EVENT_TABLE_OK, identifierCheck);
    // A different identifier only warns: the warning state leads back to the main path, but just
    // on the accepted event, which must be posted after the NOK one.
    addTransition(identifierCheck, READ_EVENT_IDENTIFIER_NOK, identifierWarning);
    addTransition(identifierWarning, READ_EVENT_IDENTIFIER_ACCEPTED, compatibilityCheck);
    addTransition(identifierCheck, READ_EVENT_IDENTIFIER_OK, compatibilityCheck);
    addTransition(compatibilityCheck, READ_EVENT_TOOL_INCOMPATIBLE, incompatible);
    addTransition(compatibilityCheck, READ_EVENT_TOOL_COMPATIBLE, serialCheck);
    // Same pattern as the identifier: a different serial number goes from check to warning to
    // transfer, a matching one goes straight to the transfer.
    addTransition(serialCheck, READ_EVENT_SERIAL_NUMBER_NOK, serialWarning);
    addTransition(serialWarning, READ_EVENT_SERIAL_NUMBER_ACCEPTED, transfer);
    addTransition(serialCheck, READ_EVENT_SERIAL_NUMBER_OK, transfer);
    addTransition(transfer, READ_EVENT_TRANSFER_NOK, transferFailed);
    addTransition(transfer, READ_EVENT_TRANSFER_OK, transferDone);
    // The seven states that end a read wait for one more event, so the user can clean up before
    // the final state. The two warning states are not among them, since the read goes on from
    // there.
    for (QState* end : {typeBad, tableBad, incompatible, transferFailed, transferDone, noTool, portUsed})
    {
        addTransition(end, READ_EVENT_TRANSFER_ENDED, final);
    }
}

TransferReadStateMachine::~TransferReadStateMachine()
{
    // Runs while the states still exist: the base class destroys its child states only after this
    // body.
    TransferMachine::releaseTransitions(m_transitions);
}

// Hands m_transitions to the shared helper; the destructor releases what that list holds.
void TransferReadStateMachine::addTransition(QState* source, const Enum_TransferReadEvent& value,
                                             QAbstractState* target)
{
    TransferMachine::addTransition(m_transitions, source, value, target);
}
