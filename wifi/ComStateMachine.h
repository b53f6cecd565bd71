#pragma once

#include <QAbstractTransition>
#include <QEvent>
#include <QList>
#include <QStateMachine>

// The events of a Wi-Fi job's state machine.
enum Enum_ComEvent
{
    EVENT_TRANSFER_START_MACHINE = 0,
    EVENT_TRANSFER_INIT_SERIAL_CONNECT_OK = 1,
    EVENT_TRANSFER_INIT_SERIAL_CONNECT_RETRY = 2,
    EVENT_TRANSFER_INIT_SERIAL_CONNECT_NOK = 3,
    EVENT_TRANSFER_INIT_YARV_ANSWSER_ERROR = 4,
    EVENT_TRANSFER_COMMAND_MODE_OK = 5,
    EVENT_TRANSFER_COMMAND_MODE_RETRY = 6,
    EVENT_TRANSFER_COMMAND_MODE_NOK = 7,
    EVENT_TRANSFER_AT_READY = 8,
    EVENT_TRANSFER_AT_READY_NOK = 9,
    EVENT_TRANSFER_START_COM_OK = 10,
    EVENT_TRANSFER_START_COM_LIST_EMPTY = 11,
    EVENT_TRANSFER_START_COM_NOK = 12,
    EVENT_TRANSFER_RESERVED_13 = 13,
    EVENT_TRANSFER_READ_RESULTS_OK = 14,
    EVENT_TRANSFER_READ_RESULTS_NEXT = 15,
    EVENT_TRANSFER_READ_RESULTS_RETRY = 16,
    EVENT_TRANSFER_READ_RESULTS_NOK = 17,
    EVENT_TRANSFER_END_OF_COM = 18,
    EVENT_TRANSFER_SEND_RESULTS_TO_IHM = 19,
    EVENT_TRANSFER_ERROR_MANAGE = 20,
    EVENT_TRANSFER_CLOSE_CONNECTION = 21,
    EVENT_TRANSFER_SERIAL_ERROR = 22,
    EVENT_TRANSFER_COMMAND_MODE_ERROR = 23,
    EVENT_TRANSFER_AT_COMMAND_ERROR = 24,
    EVENT_TRANSFER_GET_COMMAND_ERROR = 25,
    EVENT_TRANSFER_GEN_COMMANDLIST_ERROR = 26,
    EVENT_TRANSFER_YARV_ANSWSER_ERROR = 27,
    EVENT_BOOTLOADER_MODE_OK = 28,
    EVENT_YARV_APPLICATION_OK = 29,
    EVENT_TRANSFER_END = 30
};

// The enumerator's name; null for a value without one (13 and values out of range).
const char* comEventName(Enum_ComEvent eEvent);

// One step's outcome, posted to the job's state machine.
class ComEvent : public QEvent
{
public:
    explicit ComEvent(Enum_ComEvent eEvent);

    // Asks Qt once for the process's event type; later calls change nothing.
    static void registerType();
    static QEvent::Type getType();

    Enum_ComEvent m_eEvent;
};

// Fires on exactly one Enum_ComEvent value.
class ComTransition : public QAbstractTransition
{
public:
    explicit ComTransition(Enum_ComEvent eEvent);
    ComTransition(Enum_ComEvent eEvent, QAbstractState* target);

protected:
    bool eventTest(QEvent* event) override;
    void onTransition(QEvent* event) override;

private:
    Enum_ComEvent m_eEvent;
};

// The steps of a Wi-Fi job and their error roads. Its states only announce their
// entry; the job does the work and posts the outcome.
class ComStateMachine : public QStateMachine
{
    Q_OBJECT

public:
    explicit ComStateMachine(bool bUseBootLoader);
    ~ComStateMachine() override;

    void addComTransition(QState* source, Enum_ComEvent eEvent, QAbstractState* target);
    // Posts the event from any thread; it is handed to the machine in the machine's own
    // thread, in the order posted. QStateMachine::postEvent called from another thread can
    // leave its event queued and never processed when it meets the machine just ending
    // its processing: the job would wait for ever.
    void postComEvent(Enum_ComEvent eEvent);

signals:
    void sg_entering_InitSerialPortState();
    void sg_entering_CommandModeState();
    void sg_entering_ATReadyState();
    void sg_entering_StartComState();
    void sg_entering_SendCommandState();
    void sg_entering_ReadResultState();
    void sg_entering_EndComState();
    void sg_entering_SendResultToIHM();
    void sg_entering_ErrorManageState();
    void sg_entering_CloseConnectionState();
    void sg_entering_SerialNOKState();
    void sg_entering_YARVAnswerErrorState();
    void sg_entering_CommandNOKState();
    void sg_entering_ATCommandModeError();
    void sg_entering_GetCommandModeError();
    void sg_entering_GenCommandListError();
    void sg_entering_ComEndState();
    void sg_entering_GoToBootLoaderMode();
    void sg_entering_GoToYARVApplication();

public slots:
    void startInitialState();

private:
    QList<ComTransition*> m_listTransitions;
};
