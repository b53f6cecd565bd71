/*
 * Puts one set of build, extract and check operations in front of the message frames of a battery
 * tool, so a caller names an operation and never a frame version. Builders turn plain values or
 * objects into a buffer, or a list of buffers; extractors read a buffer into objects the caller
 * supplies. Behind them stands one private pointer per frame type, and a null pointer is the sign
 * that the tool's version lacks that type. The adapter needs the version at construction, before
 * any operation can be called. Results are not uniform: some operations answer a bool, others an
 * integer code, so the test on the result must fit the operation.
 */
#pragma once

#include "BTFrameADCDriver3.h"
#include "BTFrameAPList.h"
#include "BTFrameAPSelect.h"
#include "BTFrameAckCurve.h"
#include "BTFrameAckGUID.h"
#include "BTFrameAckResult.h"
#include "BTFrameAssemblyProcess.h"
#include "BTFrameAssemblyProcessInRAM.h"
#include "BTFrameBatchAction.h"
#include "BTFrameBatteryInfo.h"
#include "BTFrameCommModule.h"
#include "BTFrameCurve.h"
#include "BTFrameCustomizedProtocolInfo.h"
#include "BTFrameDataMarker.h"
#include "BTFrameDisplayButtonsStatus.h"
#include "BTFrameFormatNand.h"
#include "BTFrameGetGyroCalibStatus.h"
#include "BTFrameGetTuningStatus.h"
#include "BTFrameIdentifier.h"
#include "BTFrameLiveResult.h"
#include "BTFrameLocalProgram.h"
#include "BTFrameMotorParameters.h"
#include "BTFramePSet.h"
#include "BTFramePSetList.h"
#include "BTFramePSetSelect.h"
#include "BTFrameRemoteControlModeSelect.h"
#include "BTFrameRemoteControlModeSelectFixture.h"
#include "BTFrameRemoteControlPsetLoad.h"
#include "BTFrameRemoteControlStart.h"
#include "BTFrameRemoteControlStartFixture.h"
#include "BTFrameRemovableAccessoryParameter.h"
#include "BTFrameResult.h"
#include "BTFrameResultCount.h"
#include "BTFrameSAPProtocol.h"
#include "BTFrameScreenTestSelect.h"
#include "BTFrameSendNetworkParameters.h"
#include "BTFrameSetLegacyMode.h"
#include "BTFrameSetMaintenanceMode.h"
#include "BTFrameSetWirelessMode.h"
#include "BTFrameStartStopTuning.h"
#include "BTFrameTUConfig.h"
#include "BTFrameTightCode.h"
#include "BTFrameTighteningCounter.h"
#include "BTFrameToolContext.h"
#include "BTFrameToolEvent.h"
#include "BTFrameToolLocks.h"
#include "BTFrameToolMaxAcceleration.h"
#include "BTFrameToolMaxTorque.h"
#include "BTFrameToolMinTorque.h"
#include "BTFrameToolOutputs.h"
#include "BTFrameToolType.h"
#include "BTFrameTorqueFilterFrequency.h"
#include "BTFrameUsrInfo.h"
#include "Loggable.h"
#include "RhpBinary.h"

#include <cstdint>
#include <list>
#include <string>

// API version of a battery tool; the values are the version numbers.
enum Enum_BTAPIVersion : std::int32_t
{
    // The underlying type is fixed, so a variable of this enum can legally hold a number that is
    // not listed. Threshold comparisons still order such a number correctly: 37 counts as at least
    // 36 and as below 40.
    BT_API_V0 = 0,
    BT_API_V1 = 1,
    BT_API_V30 = 30,
    // The list jumps from 1 to 30 here, and later from 36 to 40. Code that walks through versions
    // has to go by these numbers, since adding one to a member does not always give another
    // member.
    BT_API_V31 = 31,
    BT_API_V32 = 32,
    BT_API_V33 = 33,
    BT_API_V34 = 34,
    BT_API_V35 = 35,
    BT_API_V36 = 36,
    BT_API_V40 = 40,
    BT_API_V41 = 41,
    BT_API_V42 = 42,
    BT_API_V43 = 43,
    BT_API_V44 = 44,
    BT_API_V45 = 45,
    BT_API_V46 = 46,
    BT_API_V47 = 47,
    BT_API_V48 = 48,
    BT_API_V49 = 49,
    BT_API_V50 = 50,
    BT_API_V51 = 51,
    BT_API_V52 = 52,
    BT_API_V53 = 53,
    BT_API_V54 = 54,
    BT_API_V55 = 55,
    BT_API_V56 = 56,
    BT_API_V57 = 57,
    BT_API_V58 = 58,
    BT_API_V59 = 59
};

// The frames of one connected tool: for each frame type the newest version not above the tool's
// API version, owned here (null where the version has none). Built, used and destroyed by the
// tool's session thread; nothing changes after construction.
class BatteryToolAPIAdapter : public virtual Loggable
{
public:
    // The constructor is explicit, so a bare version number constant never turns into an adapter
    // by accident in a function call. Because Loggable is a virtual base, it is initialised by the
    // most derived class, not by this constructor when a subclass is being built.
    explicit BatteryToolAPIAdapter(const Enum_BTAPIVersion& version);
    // Virtual, so that deleting a subclass through a pointer to this class runs both destructors.
    // The frame members are raw pointers, which free nothing on their own; a new owned frame
    // therefore needs its release written out.
    virtual ~BatteryToolAPIAdapter();
    // A member-wise copy would leave two adapters owning the same frames, and both would release
    // them. Deleting the copy operations also keeps the compiler from generating moves, so an
    // adapter is handed around by reference or pointer.
    BatteryToolAPIAdapter(const BatteryToolAPIAdapter&) = delete;
    BatteryToolAPIAdapter& operator=(const BatteryToolAPIAdapter&) = delete;

    // This operation and the two for the communication module are the ones a subclass can
    // override; the other operations are not virtual, and a function of the same name in a
    // subclass would merely hide them.
    virtual int buildFrameCustomizedProtocolInfo(RhpBinary& aBuffer, UniqueIdentifier& guid, int& iValue,
                                                 const RhpBinary& aData);
    virtual bool buildFrameCommModule(RhpBinary& aBuffer, const CommModuleInfo& info);
    // Unlike its building partner, which answers a bool, this one answers a code. Both take the
    // buffer first and the module data second.
    virtual int extractFrameCommModule(const RhpBinary& aBuffer, CommModuleInfo& info);

    Enum_BTAPIVersion getAPIVersion() const { return tAPIVersion; }

    // Frames of the first group.
    bool buildFrameAP(RhpBinary& aBuffer, AssemblyProcess* pProcess);
    // For the operations that return bool, false has two causes: the frame answered false, or
    // there is no frame for this version. The second case also leaves a report, which is the way
    // to tell them apart.
    bool buildFrameAPSelect(RhpBinary& aBuffer, APSelectBT* pSelect);
    bool buildFrameAckCurve(RhpBinary& aBuffer, int* pIndex);
    bool buildFrameAckGUID(RhpBinary& aBuffer, UniqueIdentifier* pIdentifier);
    bool buildFrameAckResult(RhpBinary& aBuffer, int* pIndex);
    // In the integer builders that translate a yes/no answer, 0 stands for a true answer, 1 for a
    // false one and 12 for a type that this version does not have. Testing such a result as if it
    // were a bool reverses its meaning.
    int buildFrameBatchAction(RhpBinary& aBuffer, int iAction, int iParameter);
    int buildFrameDisplayButtonsStatus(RhpBinary& aBuffer);
    // Fills a list, not a single buffer, so the caller must be ready to handle several frames in
    // list order.
    bool buildFrameFormatNand(std::list<RhpBinary>& frames, std::uint16_t usValue);
    // There are two overloads, told apart by the number of arguments. This one carries the run
    // reverse parameters; the one with five arguments calls a build function of the same frame
    // that does without them.
    int buildFrameLocalProgram(RhpBinary& aBuffer, Cycle* pPSet, ToolParameters* pToolParameters,
                               unsigned int uiSpindle, CheckReport* pReport, RunReverseParam* pRunReverse);
    // Passes on the frame's own integer code, and uses 5, not 12, when the frame is missing.
    int buildFramePSet(RhpBinary& aBuffer, SpindlePrgForBT* pProgram, RunReverseParam* pRunReverse,
                       CycleParameterPerSpindle* pBundle, ToolParameters* pToolParameters);
    bool buildFramePSetSelect(RhpBinary& aBuffer, PSetSelectBT* pSelect);
    bool buildFrameRemoteControlModeSelect(RhpBinary& aBuffer, const int& iMode);
    int buildFrameRemoteControlPsetLoad(RhpBinary& aBuffer, int iPSetNumber);
    bool buildFrameRemoteControlStart(RhpBinary& aBuffer, bool bRelease, int iValue);
    bool buildFrameRemovableAccessoryParameter(RhpBinary& aBuffer, RemovableAccessoryForBT* pAccessory);
    int buildFrameScreenTestSelect(RhpBinary& aBuffer, int iImage);
    int buildFrameSendNetworkParameters(RhpBinary& aBuffer, unsigned int uiValue1, unsigned int uiValue2,
                                        unsigned int uiValue3);
    int buildFrameSetMaintenanceMode(RhpBinary& aBuffer, bool bEnter,
                                     const std::list<Enum_BTMaintenanceService>& services);
    int buildFrameStartStopTuning(RhpBinary& aBuffer, bool bStart);
    int buildFrameTUConfig(RhpBinary& aBuffer, TUConfig* pTUConfig);
    bool buildFrameToolLocks(std::list<RhpBinary>& frames, const ToolLocksBT& locks);
    bool buildFrameUsrInfo(RhpBinary& aBuffer, UsrInfoBT* pInfo);
    // The size checks need the same frame as the matching extraction, because the accepted size
    // belongs to the frame version. With no frame no size is accepted.
    bool checkCurveSize(unsigned int uiSize);
    bool checkResultSize(unsigned int uiSize);
    int extractBTFrameIdentifier(std::string& sIdentifier, const RhpBinary& aBuffer);
    int extractFrameAP(AssemblyProcess* pProcess, const RhpBinary& aBuffer);
    int extractFrameAPList(APListBT* pList, const RhpBinary& aBuffer);
    int extractFrameAPSelect(APSelectBT* pSelect, const RhpBinary& aBuffer);
    // The tool number is a plain int here but unsigned in the result extractors. It also goes into
    // the report when no curve frame exists.
    int extractFrameCurve(Curve* pCurve, const RhpBinary& aBuffer, ToolParameters* pToolParameters,
                          int iTuNumber, unsigned int uiIdentifier);
    int extractFrameCustomizedProtocolInfo(UniqueIdentifier* pGuid, const RhpBinary& aBuffer);
    // The flags are not in numeric order: bits 4, 5 and 6 come first, then 3 down to 0. As all
    // seven have the same type, the compiler cannot notice two of them swapped at the call.
    int extractFrameDisplayButtonsStatus(const RhpBinary& aBuffer, bool& bBit4, bool& bBit5, bool& bBit6,
                                         bool& bBit3, bool& bBit2, bool& bBit1, bool& bBit0);
    int extractFrameGetTuningStatus(unsigned int& uiFirst, unsigned int& uiSecond, const RhpBinary& aBuffer);
    // The program and run reverse pointers are passed by reference, so the frame can make the
    // caller's pointers point elsewhere. Callers need real pointer variables here, not
    // temporaries.
    int extractFrameLocalProgram(Cycle*& pPSet, unsigned int uiSpindle, const RhpBinary& aBuffer,
                                 ToolParameters* pToolParameters, RunReverseParam*& pRunReverse);
    int extractFramePSetList(PSetListBT* pList, const RhpBinary& aBuffer);
    int extractFramePSetSelect(PSetSelectBT* pSelect, const RhpBinary& aBuffer);
    int extractFrameRemoteControlPsetLoad(int& iPSetNumber, const RhpBinary& aBuffer);
    int extractFrameRemovableAccessoryParameter(RemovableAccessoryForBT* pAccessory,
                                                const RhpBinary& aBuffer);
    int extractFrameResult(Result* pResult, const RhpBinary& aBuffer, ToolParameters* pToolParameters,
                           unsigned int uiTuNumber, unsigned int uiSpindle, int* pbCorruptedResult);
    int extractFrameToolContext(ToolContextBT* pContext, const RhpBinary& aBuffer);
    int extractFrameToolLocks(ToolLocksBT& locks, const RhpBinary& aBuffer);
    int extractFrameUsrInfo(UsrInfoBT* pInfo, const RhpBinary& aBuffer);

    // Tool parameter frames.
    bool buildFrameMotorParameters(RhpBinary& aBuffer, const MotorParameters& params,
                                   const ToolParameters& tool);
    int buildFrameTightCode(RhpBinary& aBuffer, TightCode* pTightCode);
    bool buildFrameToolMaxAcceleration(RhpBinary& aBuffer, int iAcceleration, int iAccelerationLowVoltage,
                                       int iPulseAcceleration, int iPulseAccelerationLowVoltage);
    bool buildFrameToolMaxTorque(RhpBinary& aBuffer, bool bPulse, double rMax, double rMaxLowVoltage,
                                 double rContinuous, double rContinuousLowVoltage);
    bool buildFrameToolMinTorque(RhpBinary& aBuffer, double rMin, double rMinLowVoltage);
    // The family and type are non-const references even though this is a builder, so literals
    // cannot be passed and the frame is able to change the caller's variables.
    bool buildFrameToolType(RhpBinary& aBuffer, int& iFamily, int& iType, bool bSameDirection, bool bPulse,
                            bool bSoundNotSupported, bool bDisplayNotSupported);
    bool buildFrameTorqueFilterFrequency(RhpBinary& aBuffer, unsigned int uiFrequency,
                                         unsigned int uiSoftwareFrequency);
    // Takes the destination first and the buffer last, while most extractors of this group start
    // with the buffer. Check the order at each call when adding one.
    int extractFrameADCDriver3(ADCDriver3BT* pRecord, const RhpBinary& aBuffer);
    int extractFrameMotorParameters(const RhpBinary& aBuffer, MotorParameters& params,
                                    const ToolParameters& tool);
    int extractFrameTUConfig(const RhpBinary& aBuffer, TUConfig* pTUConfig);
    int extractFrameTightCode(const RhpBinary& aBuffer, TightCode* pTightCode);
    int extractFrameTighteningCounter(const RhpBinary& aBuffer, int& iTightenings, int& iPulses);
    int extractFrameToolMaxAcceleration(const RhpBinary& aBuffer, int& iAcceleration,
                                        int& iAccelerationLowVoltage, int& iPulseAcceleration,
                                        int& iPulseAccelerationLowVoltage);
    int extractFrameToolMaxTorque(const RhpBinary& aBuffer, bool& bPulse, double& rMax,
                                  double& rMaxLowVoltage, double& rContinuous, double& rContinuousLowVoltage);
    int extractFrameToolMinTorque(const RhpBinary& aBuffer, double& rMin, double& rMinLowVoltage);
    int extractFrameToolType(const RhpBinary& aBuffer, int& iFamily, int& iType, bool& bSameDirection,
                             bool& bPulse, bool& bSoundNotSupported, bool& bDisplayNotSupported);
    int extractFrameTorqueFilterFrequency(const RhpBinary& aBuffer, int& iFrequency, int& iSoftwareFrequency);
    // This pair does the work for the eight list identifier operations that follow, which differ
    // in name alone.
    int buildFrameDataMarker(RhpBinary& aBuffer, UniqueIdentifier* pIdentifier);
    int extractFrameDataMarker(UniqueIdentifier* pIdentifier, const RhpBinary& aBuffer);
    int buildFrameAPListGUID(RhpBinary& aBuffer, UniqueIdentifier* pIdentifier);
    int buildFrameLocalProgramListGUID(RhpBinary& aBuffer, UniqueIdentifier* pIdentifier);
    int buildFramePSetListGUID(RhpBinary& aBuffer, UniqueIdentifier* pIdentifier);
    int buildFrameRAListGUID(RhpBinary& aBuffer, UniqueIdentifier* pIdentifier);
    int extractFrameAPListGUID(UniqueIdentifier* pIdentifier, const RhpBinary& aBuffer);
    int extractFrameLocalProgramListGUID(UniqueIdentifier* pIdentifier, const RhpBinary& aBuffer);
    int extractFramePSetListGUID(UniqueIdentifier* pIdentifier, const RhpBinary& aBuffer);
    int extractFrameRAListGUID(UniqueIdentifier* pIdentifier, const RhpBinary& aBuffer);

    // Frames of the last group.
    int buildFrameAPInRAM(RhpBinary& aBuffer, AssemblyProcess* pProcess);
    bool buildFrameEraseLiveResult(RhpBinary& aBuffer);
    int buildFrameLocalProgram(RhpBinary& aBuffer, Cycle* pPSet, ToolParameters* pToolParameters,
                               unsigned int uiSpindle, CheckReport* pReport);
    bool buildFrameRemoteControlModeSelectFixture(RhpBinary& aBuffer, const int& iMode);
    bool buildFrameRemoteControlStartFixture(RhpBinary& aBuffer, bool bRelease);
    bool buildFrameSAPProtocol(RhpBinary& aBuffer);
    int buildFrameSetLegacyMode(RhpBinary& aBuffer, bool bLegacy);
    // Takes no buffer because it builds nothing: the result only says whether the tool's version
    // has the function.
    int buildFrameStartGyroCalibration();
    bool buildFrameToolEvent(RhpBinary& aBuffer, const std::list<Enum_BTToolEvent>& first,
                             const std::list<Enum_BTToolEvent>& second);
    int buildFrameToolOutputs(RhpBinary& aBuffer, unsigned int uiValue);
    bool buildFrameWirelessMode(RhpBinary& aBuffer, bool bStandAlone);
    int extractFrameAPInRAM(AssemblyProcess* pProcess, const RhpBinary& aBuffer);
    int extractFrameBatteryInfos(const RhpBinary& aBuffer, int& iType, int& iVersion, int& iInfo3,
                                 int& iInfo4);
    int extractFrameGetGyroCalibrationStatus(int& iStatus, int& iProgression, const RhpBinary& aBuffer);
    int extractFrameLiveResult(Result* pResult, const RhpBinary& aBuffer, ToolParameters* pToolParameters,
                               unsigned int uiTuNumber, unsigned int uiSpindle);
    int extractFrameLocalProgram(Cycle*& pPSet, unsigned int uiSpindle, const RhpBinary& aBuffer);
    // Served by the same frame object as buildFramePSet, though the two names are spelled
    // differently.
    int extractFramePsetInfos(const RhpBinary& aBuffer, PSetBTInfos* pInfos);
    int extractFrameResultCount(unsigned int& uiNbResult, unsigned int& uiNbCurveOk,
                                unsigned int& uiNbCurveNOK, bool& bCurveByType, unsigned int& uiNbTotalResult,
                                const RhpBinary& aBuffer);
    int extractFrameSAPProtocol(const RhpBinary& aBuffer, std::string& sText);
    int extractFrameToolEvent(std::list<Enum_BTToolEvent>& first, std::list<Enum_BTToolEvent>& second,
                              int& iCounter1, int& iCounter2, int& iCounter3, unsigned char& ucHasCounter3,
                              const RhpBinary& aBuffer);
    // Reads just the counters through the tool event frame, for callers that do not want the two
    // event lists.
    int extractFrameToolEventCounters(int& iCounter1, int& iCounter2, int& iCounter3,
                                      unsigned char& ucHasCounter3, const RhpBinary& aBuffer);
    int extractFrameWirelessMode(const RhpBinary& aBuffer, bool& bStandAlone);

    // What the tool's API version offers.
    bool isAPIAtLeast36() const;
    bool isAPIAbove36() const;
    bool isAPIAtLeast41() const;
    bool isAPIAtLeast42() const;
    bool isAPIAtLeast43() const;
    bool isAPIAtLeast44() const;
    bool isAPIAtLeast45() const;
    bool isAPIAtLeast47() const;
    bool isAPIAtLeast49() const;
    bool isAPIAtLeast57() const;
    bool isAPIAtLeast58() const;
    bool isFunctionHandled(const unsigned int& uiFunction) const;
    unsigned int getNbTightCode() const;
    bool isTightCodeHandled(unsigned int& uiNbTightCode, bool bDeleteAll) const;
    void getMinimumAPIForFunctions(unsigned int& uiFirst, unsigned int& uiSecond, unsigned int& uiNbTightCode,
                                   unsigned int& uiFourth) const;
    int isCustomizedProtocolHandled() const;

private:
    // Gives the named test class access to the private frame pointers and helpers, which have no
    // public accessors.
    friend class BatteryToolAPIAdapterTestAccess;

    // The threshold is a plain int; the unscoped enum converts to int by itself, so the two can be
    // compared as numbers.
    bool isAtLeast(int threshold) const;
    void runCreationStep(int version);
    // Empty-relation reports: plain, with the API version, reference not handled, with the tool's
    // prefix, type not handled.
    void reportNull(const char* operation, const char* relation) const;
    // Used where the type is missing in the builders for assembly processes, their selection and
    // the three acknowledgements, and in the builder for processes in RAM.
    void reportNullForAPI(const char* operation, const char* relation) const;
    // Accompanies the answer 12 in the operations. The relation is not named, so the operation
    // name has to identify the missing frame.
    void reportNotHandledInAPI(const char* operation) const;
    // Serves curve extraction, the one operation that adds a tool number to its report.
    void reportNullForTool(const char* operation, const char* relation, int iTuNumber) const;
    void reportTypeNotHandled(const char* operation, const char* type) const;

    // Each frame pointer starts as null through its initialiser, so a type that is never assigned
    // takes the missing-frame branch and not a wild pointer. Keep the initialiser on a new member.
    BTFrameAPList* itsBTFrameAPList = nullptr;
    BTFrameAPSelect* itsBTFrameAPSelect = nullptr;
    BTFrameAckCurve* itsBTFrameAckCurve = nullptr;
    BTFrameAckGUID* itsBTFrameAckGUID = nullptr;
    BTFrameAckResult* itsBTFrameAckResult = nullptr;
    BTFrameAssemblyProcess* itsBTFrameAssemblyProcess = nullptr;
    BTFrameBatchAction* itsBTFrameBatchAction = nullptr;
    // Used for both checking a curve's size and extracting the curve, so the two follow the same
    // version.
    BTFrameCurve* itsBTFrameCurve = nullptr;
    BTFrameCustomizedProtocolInfo* itsBTFrameCustomizedProtocolInfo = nullptr;
    BTFrameDisplayButtonsStatus* itsBTFrameDisplayButtonsStatus = nullptr;
    BTFrameFormatNand* itsBTFrameFormatNand = nullptr;
    BTFrameGetTuningStatus* itsBTFrameGetTuningStatus = nullptr;
    BTFrameIdentifier* itsBTFrameIdentifier = nullptr;
    // Shared by four operations: both overloads for building and both for extracting a local
    // program.
    BTFrameLocalProgram* itsBTFrameLocalProgram = nullptr;
    BTFramePSet* itsBTFramePSet = nullptr;
    BTFramePSetList* itsBTFramePSetList = nullptr;
    BTFramePSetSelect* itsBTFramePSetSelect = nullptr;
    BTFrameRemoteControlModeSelect* itsBTFrameRemoteControlModeSelect = nullptr;
    BTFrameRemoteControlPsetLoad* itsBTFrameRemoteControlPsetLoad = nullptr;
    BTFrameRemoteControlStart* itsBTFrameRemoteControlStart = nullptr;
    BTFrameRemovableAccessoryParameter* itsBTFrameRemovableAccessoryParameter = nullptr;
    BTFrameResult* itsBTFrameResult = nullptr;
    BTFrameScreenTestSelect* itsBTFrameScreenTestSelect = nullptr;
    BTFrameSendNetworkParameters* itsBTFrameSendNetworkParameters = nullptr;
    BTFrameSetMaintenanceMode* itsBTFrameSetMaintenanceMode = nullptr;
    BTFrameStartStopTuning* itsBTFrameStartStopTuning = nullptr;
    BTFrameTUConfig* itsBTFrameTUConfig = nullptr;
    BTFrameToolContext* itsBTFrameToolContext = nullptr;
    BTFrameToolLocks* itsBTFrameToolLocks = nullptr;
    BTFrameUsrInfo* itsBTFrameUsrInfo = nullptr;
    // The one data member here without an initialiser, so the constructor must set it. Members are
    // initialised in declaration order, which puts this one after the frames above and before
    // those below.
    Enum_BTAPIVersion tAPIVersion;
    BTFrameADCDriver3* itsBTFrameADCDriver3 = nullptr;
    // Stands behind ten operations, the general pair and eight list identifier functions, so when
    // it is null all ten fail together.
    BTFrameDataMarker* itsBTFrameDataMarker = nullptr;
    BTFrameMotorParameters* itsBTFrameMotorParameters = nullptr;
    BTFrameTightCode* itsBTFrameTightCode = nullptr;
    BTFrameTighteningCounter* itsBTFrameTighteningCounter = nullptr;
    BTFrameToolMaxAcceleration* itsBTFrameToolMaxAcceleration = nullptr;
    BTFrameToolMaxTorque* itsBTFrameToolMaxTorque = nullptr;
    BTFrameToolMinTorque* itsBTFrameToolMinTorque = nullptr;
    BTFrameToolType* itsBTFrameToolType = nullptr;
    BTFrameTorqueFilterFrequency* itsBTFrameTorqueFilterFrequency = nullptr;
    BTFrameAssemblyProcessInRAM* itsBTFrameAssemblyProcessInRAM = nullptr;
    BTFrameBatteryInfo* itsBTFrameBatteryInfo = nullptr;
    BTFrameCommModule* itsBTFrameCommModule = nullptr;
    BTFrameGetGyroCalibStatus* itsBTFrameGetGyroCalibStatus = nullptr;
    // Serves two operations with different names: extracting a live result and building the frame
    // that erases one.
    BTFrameLiveResult* itsBTFrameLiveResult = nullptr;
    BTFrameRemoteControlModeSelectFixture* itsBTFrameRemoteControlModeSelectFixture = nullptr;
    BTFrameRemoteControlStartFixture* itsBTFrameRemoteControlStartFixture = nullptr;
    BTFrameResultCount* itsBTFrameResultCount = nullptr;
    BTFrameSAPProtocol* itsBTFrameSAPProtocol = nullptr;
    BTFrameSetLegacyMode* itsBTFrameSetLegacyMode = nullptr;
    // The operations for this frame are called buildFrameWirelessMode and
    // extractFrameWirelessMode, without the "Set" of the member's name.
    BTFrameSetWirelessMode* itsBTFrameSetWirelessMode = nullptr;
    BTFrameToolEvent* itsBTFrameToolEvent = nullptr;
    BTFrameToolOutputs* itsBTFrameToolOutputs = nullptr;
};
