/*
 * Runs a Wi-Fi job as a chain of states: entering a state emits a signal, and a posted ComEvent
 * chooses the next state. Control passes from the signal to the job's work, then through
 * postComEvent to the ComTransition whose number matches. The normal road is serial port, command
 * mode, AT ready, a loop of commands, results, error handling, close and end. Failures join it at
 * error handling, so both roads reach the closing state. The boot loader flag adds three states,
 * two of them on the normal road.
 */
#include "ComStateMachine.h"

#include "ComEventType.h"
#include "ShortFuncInfo.h"

#include <QFinalState>
#include <QState>
#include <QThread>
#include <QtDebug>

namespace
{
// Indexed by the value of Enum_ComEvent, so both must keep the same order. The null holds place
// 13; without it, value 14 would show the name of 15.
const char* const s_aszEventNames[] = {"EVENT_TRANSFER_START_MACHINE",
                                       "EVENT_TRANSFER_INIT_SERIAL_CONNECT_OK",
                                       "EVENT_TRANSFER_INIT_SERIAL_CONNECT_RETRY",
                                       "EVENT_TRANSFER_INIT_SERIAL_CONNECT_NOK",
                                       "EVENT_TRANSFER_INIT_YARV_ANSWSER_ERROR",
                                       "EVENT_TRANSFER_COMMAND_MODE_OK",
                                       "EVENT_TRANSFER_COMMAND_MODE_RETRY",
                                       "EVENT_TRANSFER_COMMAND_MODE_NOK",
                                       "EVENT_TRANSFER_AT_READY",
                                       "EVENT_TRANSFER_AT_READY_NOK",
                                       "EVENT_TRANSFER_START_COM_OK",
                                       "EVENT_TRANSFER_START_COM_LIST_EMPTY",
                                       "EVENT_TRANSFER_START_COM_NOK",
                                       nullptr,
                                       "EVENT_TRANSFER_READ_RESULTS_OK",
                                       "EVENT_TRANSFER_READ_RESULTS_NEXT",
                                       "EVENT_TRANSFER_READ_RESULTS_RETRY",
                                       "EVENT_TRANSFER_READ_RESULTS_NOK",
                                       "EVENT_TRANSFER_END_OF_COM",
                                       "EVENT_TRANSFER_SEND_RESULTS_TO_IHM",
                                       "EVENT_TRANSFER_ERROR_MANAGE",
                                       "EVENT_TRANSFER_CLOSE_CONNECTION",
                                       "EVENT_TRANSFER_SERIAL_ERROR",
                                       "EVENT_TRANSFER_COMMAND_MODE_ERROR",
                                       "EVENT_TRANSFER_AT_COMMAND_ERROR",
                                       "EVENT_TRANSFER_GET_COMMAND_ERROR",
                                       "EVENT_TRANSFER_GEN_COMMANDLIST_ERROR",
                                       "EVENT_TRANSFER_YARV_ANSWSER_ERROR",
                                       "EVENT_BOOTLOADER_MODE_OK",
                                       "EVENT_YARV_APPLICATION_OK",
                                       "EVENT_TRANSFER_END"};
} // namespace

const char* comEventName(Enum_ComEvent eEvent)
{
    const int i = static_cast<int>(eEvent);
    // The bound follows the table's size: 30 is the last valid index, while -1 and 31 give null.
    // Value 13 passes this test and gets its null from the table.
    if (i < 0 || i >= static_cast<int>(sizeof(s_aszEventNames) / sizeof(s_aszEventNames[0])))
    {
        return nullptr;
    }
    return s_aszEventNames[i];
}

ComEvent::ComEvent(Enum_ComEvent eEvent) : QEvent(getType()), m_eEvent(eEvent) {}

void ComEvent::registerType()
{
    ComEventType::registerType();
}

QEvent::Type ComEvent::getType()
{
    return static_cast<QEvent::Type>(ComEventType::registerType());
}

ComTransition::ComTransition(Enum_ComEvent eEvent) : QAbstractTransition(nullptr), m_eEvent(eEvent) {}

ComTransition::ComTransition(Enum_ComEvent eEvent, QAbstractState* target)
    : QAbstractTransition(nullptr), m_eEvent(eEvent)
{
    setTargetState(target);
}

// The type is tested first because only a ComEvent has m_eEvent, which the cast relies on. An
// event that no transition of the active state accepts is dropped: AT_READY posted during
// command_mode changes nothing.
bool ComTransition::eventTest(QEvent* event)
{
    if (event == nullptr || event->type() != ComEvent::getType())
    {
        return false;
    }
    return static_cast<ComEvent*>(event)->m_eEvent == m_eEvent;
}

// Pure virtual in QAbstractTransition, so it needs a body; the work hangs on the entry signal of
// the target state.
void ComTransition::onTransition(QEvent*) {}

ComStateMachine::ComStateMachine(bool bUseBootLoader) : QStateMachine(nullptr)
{
    const QString sPrefix = QStringLiteral("TransferReadStateMachine_");
    auto* global = new QState(this);
    global->setObjectName(sPrefix + "globalState");
    const auto make = [&](const char* name)
    {
        auto* state = new QState(global);
        state->setObjectName(sPrefix + name);
        return state;
    };
    QState* start = make("start_state");
    QState* initSerial = make("init_serial_port");
    QState* commandMode = make("command_mode");
    QState* atReady = make("AT_ready");
    QState* startRead = make("start_read");
    QState* sendCommand = make("send_command");
    QState* endOfRead = make("end_of_read");
    QState* sendResult = make("send_result_to_IHM");
    QState* errorManage = make("erro_manage");
    QState* closeConnection = make("close_connection");
    QState* serialNok = make("serial_NOK");
    QState* commandModeNok = make("command_mode_NOK");
    QState* atCommandNok = make("AT_command_NOK");
    QState* getCommandNok = make("Get_command_NOK");
    QState* genCommandNok = make("Get_command_NOK");
    // These stay null without the boot loader, so each use below needs the same flag test.
    QState* yarvError = nullptr;
    QState* toBootLoader = nullptr;
    QState* toApplication = nullptr;
    if (bUseBootLoader)
    {
        yarvError = make("YARV_Answer_Error");
        toBootLoader = make("go_to_bootloader_mode");
        toApplication = make("go_to_YARV_application");
    }
    // A child of global, so entering it finishes global and not the machine:
    // QStateMachine::finished is not emitted, and sg_entering_ComEndState marks the end of the
    // job.
    auto* end = new QFinalState(global);
    end->setObjectName(sPrefix + "read_end");

    // Both levels need an initial state: the machine enters global, and global enters start, which
    // waits for EVENT_TRANSFER_START_MACHINE.
    setInitialState(global);
    global->setInitialState(start);

    // A handler may post its outcome straight from the signal: the event is queued and tested only
    // once the state is entered.
    connect(initSerial, &QState::entered, this, &ComStateMachine::sg_entering_InitSerialPortState);
    connect(commandMode, &QState::entered, this, &ComStateMachine::sg_entering_CommandModeState);
    connect(atReady, &QState::entered, this, &ComStateMachine::sg_entering_ATReadyState);
    connect(startRead, &QState::entered, this, &ComStateMachine::sg_entering_StartComState);
    connect(sendCommand, &QState::entered, this, &ComStateMachine::sg_entering_SendCommandState);
    connect(endOfRead, &QState::entered, this, &ComStateMachine::sg_entering_EndComState);
    connect(sendResult, &QState::entered, this, &ComStateMachine::sg_entering_SendResultToIHM);
    connect(errorManage, &QState::entered, this, &ComStateMachine::sg_entering_ErrorManageState);
    connect(closeConnection, &QState::entered, this, &ComStateMachine::sg_entering_CloseConnectionState);
    connect(serialNok, &QState::entered, this, &ComStateMachine::sg_entering_SerialNOKState);
    connect(commandModeNok, &QState::entered, this, &ComStateMachine::sg_entering_CommandNOKState);
    connect(atCommandNok, &QState::entered, this, &ComStateMachine::sg_entering_ATCommandModeError);
    connect(getCommandNok, &QState::entered, this, &ComStateMachine::sg_entering_GetCommandModeError);
    connect(genCommandNok, &QState::entered, this, &ComStateMachine::sg_entering_GenCommandListError);
    connect(end, &QState::entered, this, &ComStateMachine::sg_entering_ComEndState);
    if (bUseBootLoader)
    {
        connect(yarvError, &QState::entered, this, &ComStateMachine::sg_entering_YARVAnswerErrorState);
        connect(toBootLoader, &QState::entered, this, &ComStateMachine::sg_entering_GoToBootLoaderMode);
        connect(toApplication, &QState::entered, this, &ComStateMachine::sg_entering_GoToYARVApplication);
    }

    addComTransition(start, EVENT_TRANSFER_START_MACHINE, initSerial);
    addComTransition(initSerial, EVENT_TRANSFER_INIT_SERIAL_CONNECT_OK,
                     bUseBootLoader ? static_cast<QAbstractState*>(toBootLoader) : commandMode);
    if (bUseBootLoader)
    {
        addComTransition(toBootLoader, EVENT_BOOTLOADER_MODE_OK, commandMode);
        // AT_READY here skips both command_mode and AT_ready and goes straight to the commands.
        addComTransition(toBootLoader, EVENT_TRANSFER_AT_READY, startRead);
        addComTransition(toBootLoader, EVENT_TRANSFER_INIT_SERIAL_CONNECT_NOK, serialNok);
        addComTransition(toBootLoader, EVENT_TRANSFER_INIT_YARV_ANSWSER_ERROR, yarvError);
    }
    // A transition to its own source leaves and re-enters the state, so the entry signal is
    // emitted again; that is what makes a retry.
    addComTransition(initSerial, EVENT_TRANSFER_INIT_SERIAL_CONNECT_RETRY, initSerial);
    addComTransition(initSerial, EVENT_TRANSFER_INIT_SERIAL_CONNECT_NOK, serialNok);
    addComTransition(commandMode, EVENT_TRANSFER_COMMAND_MODE_OK, atReady);
    addComTransition(commandMode, EVENT_TRANSFER_COMMAND_MODE_RETRY, commandMode);
    addComTransition(commandMode, EVENT_TRANSFER_COMMAND_MODE_NOK, commandModeNok);
    addComTransition(atReady, EVENT_TRANSFER_AT_READY, startRead);
    addComTransition(atReady, EVENT_TRANSFER_AT_READY_NOK, genCommandNok);
    addComTransition(startRead, EVENT_TRANSFER_START_COM_OK, sendCommand);
    // The way out of the command loop: START_COM_OK leads round through send_command, LIST_EMPTY
    // leaves for the results.
    addComTransition(startRead, EVENT_TRANSFER_START_COM_LIST_EMPTY, endOfRead);
    addComTransition(startRead, EVENT_TRANSFER_START_COM_NOK, getCommandNok);
    addComTransition(startRead, EVENT_TRANSFER_RESERVED_13, startRead);
    addComTransition(sendCommand, EVENT_TRANSFER_READ_RESULTS_OK, startRead);
    // NEXT stays in send_command, whereas OK and RETRY both go back through start_read. The
    // machine does not tell those two apart, so the job must know whether it repeats a command.
    addComTransition(sendCommand, EVENT_TRANSFER_READ_RESULTS_NEXT, sendCommand);
    addComTransition(sendCommand, EVENT_TRANSFER_READ_RESULTS_RETRY, startRead);
    addComTransition(sendCommand, EVENT_TRANSFER_READ_RESULTS_NOK, atCommandNok);
    addComTransition(endOfRead, EVENT_TRANSFER_END_OF_COM, sendResult);
    // Success passes through erro_manage too, so EVENT_TRANSFER_ERROR_MANAGE must be posted with
    // or without an error, or close_connection is never reached.
    addComTransition(sendResult, EVENT_TRANSFER_SEND_RESULTS_TO_IHM, errorManage);
    addComTransition(errorManage, EVENT_TRANSFER_ERROR_MANAGE, closeConnection);
    // With the boot loader, go_to_YARV_application follows the close, after a failed job as well.
    addComTransition(closeConnection, EVENT_TRANSFER_CLOSE_CONNECTION,
                     bUseBootLoader ? static_cast<QAbstractState*>(toApplication) : end);
    if (bUseBootLoader)
    {
        addComTransition(toApplication, EVENT_YARV_APPLICATION_OK, end);
    }
    // Each failure state emits its own signal, then needs its own event to move on to erro_manage;
    // another failure's event leaves it waiting.
    addComTransition(serialNok, EVENT_TRANSFER_SERIAL_ERROR, errorManage);
    addComTransition(commandModeNok, EVENT_TRANSFER_COMMAND_MODE_ERROR, errorManage);
    if (bUseBootLoader)
    {
        addComTransition(yarvError, EVENT_TRANSFER_YARV_ANSWSER_ERROR, errorManage);
    }
    // The one failure state with a way back: RETRY enters command_mode again instead of ending the
    // job.
    addComTransition(commandModeNok, EVENT_TRANSFER_COMMAND_MODE_RETRY, commandMode);
    addComTransition(atCommandNok, EVENT_TRANSFER_AT_COMMAND_ERROR, errorManage);
    addComTransition(getCommandNok, EVENT_TRANSFER_GET_COMMAND_ERROR, errorManage);
    addComTransition(genCommandNok, EVENT_TRANSFER_GEN_COMMANDLIST_ERROR, errorManage);

    // postEvent refuses events while the machine is not running, so the first event waits for
    // started.
    connect(this, &QStateMachine::started, this, &ComStateMachine::startInitialState);
}

ComStateMachine::~ComStateMachine()
{
    // The states own these transitions. deleteLater does not delete them twice, because Qt drops
    // the pending deletion when the state's destructor gets there first.
    while (!m_listTransitions.isEmpty())
    {
        ComTransition* transition = m_listTransitions.takeFirst();
        transition->disconnect();
        transition->deleteLater();
    }
}

// The source state takes ownership of the transition, while the list keeps a bare pointer for the
// destructor; a transition must therefore not be deleted elsewhere before that.
void ComStateMachine::addComTransition(QState* source, Enum_ComEvent eEvent, QAbstractState* target)
{
    auto* transition = new ComTransition(eEvent, target);
    source->addTransition(transition);
    m_listTransitions.append(transition);
}

void ComStateMachine::postComEvent(Enum_ComEvent eEvent)
{
    if (QThread::currentThread() == thread())
    {
        postEvent(new ComEvent(eEvent), QStateMachine::NormalPriority);
        return;
    }
    // The ComEvent is built in the machine's thread from the captured value. With the machine as
    // context object, Qt drops the call if the machine is destroyed before it runs.
    QMetaObject::invokeMethod(
        this, [this, eEvent] { postEvent(new ComEvent(eEvent), QStateMachine::NormalPriority); },
        Qt::QueuedConnection);
}

void ComStateMachine::startInitialState()
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO);
    postEvent(new ComEvent(EVENT_TRANSFER_START_MACHINE), QStateMachine::NormalPriority);
}
