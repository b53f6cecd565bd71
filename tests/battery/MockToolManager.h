/*
 * Lets a test stand in for the whole manager: it scripts answers with EXPECT_CALL or ON_CALL
 * before the facade makes the call, and gmock verifies the expectations when the mock is
 * destroyed. Nothing is kept between calls, so a setter has no effect on the matching getter. An
 * unscripted call returns zero or false, leaves its reference arguments as they were and, on a
 * plain mock, prints a warning. The override marks make the build fail when an interface signature
 * changes and the line here does not.
 */
#pragma once

#include "IBatteryToolManager.h"
#include "IBatteryToolManagerCallBack.h"

#include <gmock/gmock.h>

#include <list>
#include <string>

// A mock of every operation of the battery-tool manager's interface, for the facade's
// tests: what the facade passes on and what it does with the answers.
class MockToolManager : public BatteryToolYarvDeviceManagerSpecificationPkg::IBatteryToolManager
{
public:
    // The unscripted answer is false, so a test whose path depends on valid parameters has to
    // script true. The other bool queries here behave alike.
    MOCK_METHOD(bool, isToolParametersValid, (), (override));
    MOCK_METHOD(int, LoadPsetInCalibrationMode, (uint32_t), (override));
    MOCK_METHOD(int, activateLegacyMode, (bool), (override));
    // Not linked to startTask: a test that starts a task and then polls it has to script each
    // poll's answer, for example with successive WillOnce actions.
    MOCK_METHOD(int, checkTask, (uint32_t, uint8_t), (override));
    MOCK_METHOD(int, checkToolProtection, (), (override));
    MOCK_METHOD(int, deleteAP, (uint32_t), (override));
    MOCK_METHOD(int, deleteAllTightCode, (), (override));
    MOCK_METHOD(int, deleteCurves, (uint32_t, uint8_t, uint32_t), (override));
    MOCK_METHOD(int, deleteLocalProgram, (uint32_t), (override));
    MOCK_METHOD(int, deletePSet, (uint32_t), (override));
    MOCK_METHOD(int, deleteRemovableAccessory, (uint32_t), (override));
    // The list is matched by content and order: ElementsAre(3u, 5u) rejects a list holding 5 then
    // 3, where UnorderedElementsAre accepts it.
    MOCK_METHOD(int, deleteTightCode, (const std::list<unsigned int>&), (override));
    // Does not change what isInMaintenanceMode answers. The two trailing flags have the same type,
    // so swapping them still compiles; match each with its own value.
    MOCK_METHOD(int, enterMaintenanceMode, (const std::list<Enum_BTMaintenanceService>&, bool, bool),
                (override));
    MOCK_METHOD(int, exitMaintenanceMode, (), (override));
    MOCK_METHOD(int, flushAllCurve, (uint32_t), (override));
    MOCK_METHOD(int, flushAllResult, (uint32_t), (override));
    MOCK_METHOD(int, flushAllTraceAndLog, (), (override));
    MOCK_METHOD(int, flushAllUsrInfo, (), (override));
    // The answer travels in two parts, the returned int and the referenced list.
    // DoAll(SetArgReferee<0>(list), Return(0)) sets both, and the last action in DoAll supplies
    // the return value.
    MOCK_METHOD(int, getAPList, (APListBT&), (override));
    MOCK_METHOD(int, getAPListGUID, (UniqueIdentifier&), (override));
    MOCK_METHOD(int, getBankInfo, (uint32_t, uint32_t), (override));
    // Left unscripted, this returns 0 while the caller's int keeps its former value, so a test
    // that looks at the level must set argument 0 as well.
    MOCK_METHOD(int, getBatteryLevel, (int&), (override));
    MOCK_METHOD(int, getBatteryVoltage, (int&), (override));
    MOCK_METHOD(int, getDomainNumber, (), (override));
    MOCK_METHOD(int, getCurrentGicLength, (uint32_t&), (override));
    MOCK_METHOD(int, getGyroCalibrationStatus, (unsigned int&, unsigned int&), (override));
    MOCK_METHOD(int, getIdentifier, (std::string&), (override));
    MOCK_METHOD(int, getLocalProgramListGUID, (UniqueIdentifier&), (override));
    MOCK_METHOD(int, getLogsAfterMotorTuning, (uint8_t, std::string&), (override));
    MOCK_METHOD(int, getMaxGicLength, (uint32_t&), (override));
    MOCK_METHOD(bool, isInMaintenanceMode, (), (override));
    // Returns bool, unlike most getters with reference outputs, so the unscripted answer is false
    // rather than a zero status, and the four outputs stay unchanged.
    MOCK_METHOD(bool, getMinimumAPIForFunctions, (unsigned int&, unsigned int&, unsigned int&, unsigned int&),
                (override));
    MOCK_METHOD(int, getModelVariant, (uint32_t, uint32_t, uint32_t, uint32_t), (override));
    // Two overloads share this name, so an expectation must give its arguments: two matchers
    // choose this one, four the next. The pointer itself is passed by reference, which lets
    // SetArgReferee<1> hand the caller a Cycle; unscripted, the caller's pointer stays as it was
    // although the status is 0.
    MOCK_METHOD(int, getPSetFromHalqAdvanced, (uint32_t, Cycle*&), (override));
    MOCK_METHOD(int, getPSetFromHalqAdvanced, (uint32_t, Cycle*&, ToolParameters&, RunReverseParam*&),
                (override));
    MOCK_METHOD(int, getPSetList, (PSetListBT&), (override));
    MOCK_METHOD(int, getPSetListForCalibration, (PSetBTForCalibrationList&), (override));
    MOCK_METHOD(int, getPSetListGUID, (UniqueIdentifier&), (override));
    MOCK_METHOD(int, getRAListGUID, (UniqueIdentifier&), (override));
    MOCK_METHOD(int, getSelectedPset, (PSetSelectBT&), (override));
    MOCK_METHOD(int, getStatusAfterMotorTuning, (std::string&), (override));
    MOCK_METHOD(int, getSync, (int), (override));
    MOCK_METHOD(int, getToolContext, (ToolContextBT&), (override));
    MOCK_METHOD(int, getToolLock, (ToolLocksBT&), (override));
    MOCK_METHOD(int, getToolMutex, (int&), (override));
    MOCK_METHOD(int, getTuningStatus, (unsigned int&, unsigned int&), (override));
    MOCK_METHOD(int, getUsrInfo, (UsrInfoBT&), (override));
    MOCK_METHOD(int, getWirelessMode, (bool&), (override));
    MOCK_METHOD(int, goToAppMode, (int), (override));
    MOCK_METHOD(int, goToBootMode, (int), (override));
    // The only const operation in the class. Without const in the qualifiers the override would
    // not match the interface and the build would fail.
    MOCK_METHOD(bool, isAPIHandled, (uint32_t), (const, override));
    MOCK_METHOD(bool, isCalibrationRunning, (), (override));
    MOCK_METHOD(bool, isFormatNANDneeded, (), (override));
    MOCK_METHOD(int, loadPSet, (uint32_t, bool), (override));
    MOCK_METHOD(int, loadTMAFile, (const std::string&, int), (override));
    MOCK_METHOD(int, readADCDriver3, (ADCDriver3BT&), (override));
    MOCK_METHOD(int, readAPIVersion, (std::string&, std::string&), (override));
    // The buffer is a bare pointer, so SetArgReferee does not apply. SetArrayArgument<4>(first,
    // last) copies a range into it, and that range must not be longer than the buffer the caller
    // passed.
    MOCK_METHOD(int, readBank, (uint32_t, uint32_t, uint32_t, uint8_t, uint8_t*), (override));
    MOCK_METHOD(int, readBatteryInfos, (int&, int&, int&, int&), (override));
    MOCK_METHOD(int, readBatterySerialNumber, (std::string&), (override));
    MOCK_METHOD(int, readCommInfo, (uint32_t, uint32_t, uint8_t*), (override));
    // The output is argument 1, between two inputs, so the action is SetArgReferee<1>; action
    // indexes count from zero over all parameters, not over the outputs alone.
    MOCK_METHOD(int, readCurve, (uint8_t, Curve&, int), (override));
    MOCK_METHOD(int, readCurveCorrupted, (uint8_t, uint8_t), (override));
    MOCK_METHOD(int, readCustomizedProtocol, (UniqueIdentifier&), (override));
    // Seven outputs of one type, told apart by position only. SetArgReferee<0>(true) with
    // SetArgReferee<6>(true) sets the first and last, and the five between keep what the caller
    // had in them.
    MOCK_METHOD(int, readDisplayButtonsStatus, (bool&, bool&, bool&, bool&, bool&, bool&, bool&), (override));
    MOCK_METHOD(int, readRemovableAcccessoryParameters, (uint32_t, RemovableAccessoryForBT&), (override));
    MOCK_METHOD(int, readResult, (Result&, int&, uint32_t), (override));
    MOCK_METHOD(int, readResultCorrupted, (uint32_t), (override));
    // The bool stands at index 3 among the counters. A number given to that index by mistake would
    // convert silently, 2 becoming true.
    MOCK_METHOD(int, readResultCount, (uint32_t&, uint32_t&, uint32_t&, bool&, uint32_t&), (override));
    MOCK_METHOD(int, readStaticOrDynamicToolParameters, (std::string&), (override));
    MOCK_METHOD(int, readSupervisorStatus, (int&, int&), (override));
    MOCK_METHOD(int, readTUParameter, (TUConfig&), (override));
    // The first two lists have the same type, so exchanging indexes 0 and 1 compiles and gives the
    // caller the wrong list.
    MOCK_METHOD(int, readToolEvent,
                (std::list<Enum_BTToolEvent>&, std::list<Enum_BTToolEvent>&, int&, int&, int&, bool&),
                (override));
    MOCK_METHOD(int, readToolStatus, (), (override));
    MOCK_METHOD(int, readTraces, (std::string&), (override));
    MOCK_METHOD(int, readTransducerTorque, (unsigned int&, unsigned int&), (override));
    MOCK_METHOD(int, remoteControlPressTrigger, (), (override));
    MOCK_METHOD(int, remoteControlPressTriggerFixture, (), (override));
    MOCK_METHOD(int, remoteControlSelectMode, (int), (override));
    MOCK_METHOD(int, remoteControlSelectModeFixture, (int), (override));
    MOCK_METHOD(int, remoteControlUnpressTrigger, (), (override));
    MOCK_METHOD(int, remoteControlUnpressTriggerFixture, (), (override));
    MOCK_METHOD(int, selectAP, (APSelectBT&), (override));
    MOCK_METHOD(int, selectPSet, (PSetSelectBT&), (override));
    MOCK_METHOD(int, selectScreenTestImage, (int), (override));
    // To check the binary's content, use Truly or a Property matcher on argument 2 rather than a
    // plain value, which would need a comparison operator for the type.
    MOCK_METHOD(int, sendCustomizedProtocol, (int, UniqueIdentifier&, const RhpBinary&), (override));
    MOCK_METHOD(int, sendRemovableAcccessoryParameters, (RemovableAccessoryForBT&), (override));
    MOCK_METHOD(int, sendUsrInfo, (UsrInfoBT&), (override));
    MOCK_METHOD(int, setAP, (AssemblyProcess&, uint8_t), (override));
    MOCK_METHOD(int, setAPListGUID, (UniqueIdentifier&), (override));
    MOCK_METHOD(int, setBatchAction, (const int&, int), (override));
    // Nothing is stored here, so no event reaches the facade by itself. A test that plays the
    // tool's side captures the pointer with SaveArg<0> and calls through it, as long as the object
    // behind it lives.
    MOCK_METHOD(void, setItsIBatteryToolManagerCallBack,
                (BatteryToolYarvDeviceManagerSpecificationPkg::IBatteryToolManagerCallBack*), (override));
    MOCK_METHOD(int, setBootOptions, (uint8_t, uint32_t), (override));
    MOCK_METHOD(int, setClearTighteningCounter, (int), (override));
    MOCK_METHOD(int, setCommSpeed, (uint32_t, int), (override));
    MOCK_METHOD(int, setCurveAck, (UniqueIdentifier&), (override));
    MOCK_METHOD(int, setCurveAckByIndex, (int), (override));
    MOCK_METHOD(int, setFormatNAND, (int), (override));
    MOCK_METHOD(void, setInitModeForRemoteControl, (), (override));
    MOCK_METHOD(int, setLastCurveAck, (UniqueIdentifier&, bool), (override));
    MOCK_METHOD(int, setLocalProgramListGUID, (UniqueIdentifier&), (override));
    // Takes 16 bits where getMaxGicLength gives 32. A caller passing 70000 from a wider variable
    // arrives here as 4464, and the matcher sees that reduced value.
    MOCK_METHOD(int, setMaxGicLength, (uint16_t), (override));
    MOCK_METHOD(int, setNewTightCode, (IdentifierHandlerPsetMode&), (override));
    // The three pointers are compared by address. Use IsNull() for one left out and Pointee(...)
    // for content; content that lives only during the call must be inspected in the action, since
    // SaveArg keeps just the address.
    MOCK_METHOD(int, setPSet, (Cycle&, RunReverseParam*, ToolParameters*, RemovableAccessoryForBT*), (override));
    // Adds a report pointer at index 4, which an action can fill with SetArgPointee<4>. That
    // action dereferences the argument, so the expectation should demand NotNull() first.
    MOCK_METHOD(int, setPSetForHalqAdvanced,
                (Cycle&, RunReverseParam*, ToolParameters*, RemovableAccessoryForBT*, CheckReport*), (override));
    MOCK_METHOD(int, setPSetListGUID, (UniqueIdentifier&), (override));
    MOCK_METHOD(int, setPlayMsg, (uint32_t), (override));
    MOCK_METHOD(int, setPlaySound, (uint32_t), (override));
    MOCK_METHOD(int, setRAListGUID, (UniqueIdentifier&), (override));
    MOCK_METHOD(int, setResetFactory, (uint32_t), (override));
    MOCK_METHOD(int, setResultAck, (UniqueIdentifier&), (override));
    MOCK_METHOD(int, setStartAcknowledge, (uint32_t, uint32_t), (override));
    MOCK_METHOD(int, setStartStopMotorTuning, (uint8_t), (override));
    MOCK_METHOD(int, setTUParameter, (TUConfig&), (override));
    MOCK_METHOD(int, setToolEepromErase, (uint32_t), (override));
    MOCK_METHOD(int, setToolEvent, (const std::list<Enum_BTToolEvent>&, const std::list<Enum_BTToolEvent>&),
                (override));
    MOCK_METHOD(int, setToolLock, (ToolLocksBT&), (override));
    MOCK_METHOD(int, setToolMutex, (uint32_t), (override));
    MOCK_METHOD(int, setToolOutputsControl, (int), (override));
    MOCK_METHOD(int, setToolProtection, (), (override));
    MOCK_METHOD(int, setToolReboot, (), (override));
    MOCK_METHOD(int, setTorqueCalibration, (), (override));
    MOCK_METHOD(int, setWirelessMode, (uint8_t), (override));
    MOCK_METHOD(int, setSXmlBTFolder, (const std::string&), (override));
    MOCK_METHOD(void, setupSystemCLI, (int), (override));
    // Does nothing when unscripted. No callback follows and later calls are still answered, so an
    // order such as shutdown being last needs InSequence or After.
    MOCK_METHOD(void, shutdown, (bool), (override));
    MOCK_METHOD(int, signalReady, (int), (override));
    MOCK_METHOD(int, startGyroCalibration, (), (override));
    MOCK_METHOD(int, startLiveResultSubscription, (int), (override));
    MOCK_METHOD(int, startSubscription, (), (override));
    MOCK_METHOD(int, startTask, (uint8_t, uint8_t), (override));
    MOCK_METHOD(int, stopSubscription, (), (override));
    MOCK_METHOD(int, updateAllChecksum, (), (override));
    MOCK_METHOD(int, updateTime, (), (override));
    // The data pointer is matched by address, so comparing the written bytes takes an action or a
    // Truly matcher that reads them while the call is running.
    MOCK_METHOD(int, writeBank, (uint32_t, uint32_t, uint8_t, const uint8_t*), (override));
    MOCK_METHOD(int, getConnectionAttribute, (), (override));
    MOCK_METHOD(int, flashTool, (int, double, int, int, int), (override));
    MOCK_METHOD(bool, isParametersRead, (), (override));
    // Returns a status and puts the running flag in the argument, whereas isCalibrationRunning
    // returns its flag directly. Return(true) here would only make the status 1.
    MOCK_METHOD(int, isTighteningRunning, (bool&), (override));
    MOCK_METHOD(int, isToolRunning, (bool&), (override));
    MOCK_METHOD(int, getManagerStatus, (), (override));
    // Having no return value, this can answer through its two references only; unscripted, the
    // caller goes on with whatever its counters held.
    MOCK_METHOD(void, readToolTighteningCounter, (uint32_t&, uint32_t&), (override));
    MOCK_METHOD(void, setLed, (uint32_t, uint32_t, uint32_t, uint32_t, double), (override));
    MOCK_METHOD(void, setMultipleLeds, (uint32_t), (override));
    // Returns a uint8_t, so a scripted value must fit 0 to 255; unscripted it is 0.
    MOCK_METHOD(uint8_t, setTorqueCheck, (uint32_t, uint32_t, uint32_t, uint32_t), (override));
    MOCK_METHOD(void, forceDisconnectTool, (), (override));
    MOCK_METHOD(void, forceToolDisconnectConnect, (), (override));
    MOCK_METHOD(int, readAllDeviceParameters, (int, std::string&, bool), (override));
    MOCK_METHOD(int, readDeviceParameter, (int, const unsigned&, std::string&), (override));
    MOCK_METHOD(void, reconnectTool, (), (override));
    MOCK_METHOD(int, writeAllDeviceParameters, (int, const std::string&), (override));
    // The second parameter is a const int& here but a const unsigned& in readDeviceParameter; each
    // override has to repeat its interface type exactly.
    MOCK_METHOD(int, writeDeviceParameter, (int, const int&, const std::string&), (override));
};
