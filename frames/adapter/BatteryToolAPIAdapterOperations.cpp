/*
 * Routes each build, extract and size check to the frame object chosen for the tool's version,
 * testing the pointer first so that a type the version lacks ends in a report and not a null
 * dereference. No operation changes the adapter itself; data flows between the caller's arguments
 * and the frame. Three styles of result exist side by side: a bool, the frame's own integer code
 * passed through, and a yes/no answer translated to 0 or 1. The value for a missing frame also
 * varies by operation, with 12 the most frequent. The list identifier functions go through the
 * data marker pair, and the gyro calibration start asks about the version without using a frame.
 */
#include "BatteryToolAPIAdapter.h"

// Every operation hands its arguments unchanged to the frame the tool's version chose, or reports
// that the version has no frame of the type and answers the empty-relation value.

int BatteryToolAPIAdapter::buildFrameCustomizedProtocolInfo(RhpBinary& aBuffer, UniqueIdentifier& guid,
                                                            int& iValue, const RhpBinary& aData)
{
    // The identifier and the value are non-const references, so the frame may write to the
    // caller's variables. Its yes/no answer becomes a code: true gives 0 and false gives 1.
    if (itsBTFrameCustomizedProtocolInfo != nullptr)
        return itsBTFrameCustomizedProtocolInfo->build(aBuffer, guid, iValue, aData) ? 0 : 1;
    reportTypeNotHandled("buildFrameCustomizedProtocolInfo", "CustomizedProtocolInfo");
    // 12 differs from the 0 and 1 above, so a caller can tell a type that does not exist for this
    // tool from a build that did not succeed.
    return 12;
}

// Keeps the frame's bool as it is. A caller used to the integer builders must remember that the
// successful answer here is true, not 0.
bool BatteryToolAPIAdapter::buildFrameCommModule(RhpBinary& aBuffer, const CommModuleInfo& info)
{
    if (itsBTFrameCommModule != nullptr)
        return itsBTFrameCommModule->build(aBuffer, info);
    reportNull("buildFrameCommModule", "itsBTFrameCommModule");
    return false;
}

// The frame's code is returned untranslated, so its meaning is defined by the frame class. This
// layer contributes just the 12 below.
int BatteryToolAPIAdapter::extractFrameCommModule(const RhpBinary& aBuffer, CommModuleInfo& info)
{
    if (itsBTFrameCommModule != nullptr)
        return itsBTFrameCommModule->extract(aBuffer, info);
    // On this path the module data is not touched, so the caller's object keeps what it held
    // before the call.
    reportNotHandledInAPI("extractFrameCommModule");
    return 12;
}

// The process pointer is not looked at here; whatever the caller passes, null included, reaches
// the frame.
bool BatteryToolAPIAdapter::buildFrameAP(RhpBinary& aBuffer, AssemblyProcess* pProcess)
{
    if (itsBTFrameAssemblyProcess != nullptr)
        return itsBTFrameAssemblyProcess->build(aBuffer, pProcess);
    // This report includes the API version, whereas extractFrameAP, which misses the same frame,
    // makes the plain one.
    reportNullForAPI("buildFrameAP", "itsBTFrameAssemblyProcess");
    return false;
}

// Building and extracting a selection share one frame but answer its absence differently: false
// here, 7 in extractFrameAPSelect.
bool BatteryToolAPIAdapter::buildFrameAPSelect(RhpBinary& aBuffer, APSelectBT* pSelect)
{
    if (itsBTFrameAPSelect != nullptr)
        return itsBTFrameAPSelect->build(aBuffer, pSelect);
    reportNullForAPI("buildFrameAPSelect", "itsBTFrameAPSelect");
    return false;
}

// The index travels as a pointer and is not read here, so it needs to stay valid just as long as
// the call into the frame uses it.
bool BatteryToolAPIAdapter::buildFrameAckCurve(RhpBinary& aBuffer, int* pIndex)
{
    if (itsBTFrameAckCurve != nullptr)
        return itsBTFrameAckCurve->build(aBuffer, pIndex);
    reportNullForAPI("buildFrameAckCurve", "itsBTFrameAckCurve");
    return false;
}

// Acknowledges by identifier where its two neighbours take an index. The three use separate
// frames, so one of them can be missing while the others work.
bool BatteryToolAPIAdapter::buildFrameAckGUID(RhpBinary& aBuffer, UniqueIdentifier* pIdentifier)
{
    if (itsBTFrameAckGUID != nullptr)
        return itsBTFrameAckGUID->build(aBuffer, pIdentifier);
    reportNullForAPI("buildFrameAckGUID", "itsBTFrameAckGUID");
    return false;
}

// Takes the same arguments as buildFrameAckCurve, so calling the wrong one of the two compiles
// without complaint and acknowledges the wrong kind of data.
bool BatteryToolAPIAdapter::buildFrameAckResult(RhpBinary& aBuffer, int* pIndex)
{
    if (itsBTFrameAckResult != nullptr)
        return itsBTFrameAckResult->build(aBuffer, pIndex);
    reportNullForAPI("buildFrameAckResult", "itsBTFrameAckResult");
    return false;
}

// Both numbers go on without a range check. Since they are of the same type, their order, action
// and then parameter, has to be kept by hand.
int BatteryToolAPIAdapter::buildFrameBatchAction(RhpBinary& aBuffer, int iAction, int iParameter)
{
    if (itsBTFrameBatchAction != nullptr)
        return itsBTFrameBatchAction->build(aBuffer, iAction, iParameter) ? 0 : 1;
    reportNotHandledInAPI("buildFrameBatchAction");
    return 12;
}

// The buffer is the sole argument because the flags travel the other way, through
// extractFrameDisplayButtonsStatus on the same frame.
int BatteryToolAPIAdapter::buildFrameDisplayButtonsStatus(RhpBinary& aBuffer)
{
    if (itsBTFrameDisplayButtonsStatus != nullptr)
        return itsBTFrameDisplayButtonsStatus->build(aBuffer) ? 0 : 1;
    reportNotHandledInAPI("buildFrameDisplayButtonsStatus");
    return 12;
}

// The list is not cleared here before the frame gets it, so start with an empty list if earlier
// entries are not wanted.
bool BatteryToolAPIAdapter::buildFrameFormatNand(std::list<RhpBinary>& frames, std::uint16_t usValue)
{
    if (itsBTFrameFormatNand != nullptr)
        return itsBTFrameFormatNand->build(frames, usValue);
    reportNull("buildFrameFormatNand", "itsBTFrameFormatNand");
    return false;
}

// Chooses the frame's build function that takes the run reverse parameters. Both overloads report
// under the same operation name, so the report does not show which of them was called.
int BatteryToolAPIAdapter::buildFrameLocalProgram(RhpBinary& aBuffer, Cycle* pPSet,
                                                  ToolParameters* pToolParameters, unsigned int uiSpindle,
                                                  CheckReport* pReport, RunReverseParam* pRunReverse)
{
    // The check report is handed along next to the yes/no answer. Only that answer decides between
    // 0 and 1; the report's content is not consulted here.
    if (itsBTFrameLocalProgram != nullptr)
        return itsBTFrameLocalProgram->build(aBuffer, pPSet, pToolParameters, uiSpindle, pReport, pRunReverse)
                   ? 0
                   : 1;
    reportNotHandledInAPI("buildFrameLocalProgram");
    return 12;
}

// The frame already answers with a code, so nothing is translated. Wrapping this result in the 0
// or 1 mapping used elsewhere would lose the detail and turn a 0 into a 1.
int BatteryToolAPIAdapter::buildFramePSet(RhpBinary& aBuffer, SpindlePrgForBT* pProgram,
                                          RunReverseParam* pRunReverse, CycleParameterPerSpindle* pBundle,
                                          ToolParameters* pToolParameters)
{
    if (itsBTFramePSet != nullptr)
        return itsBTFramePSet->build(aBuffer, pProgram, pRunReverse, pBundle, pToolParameters);
    reportNull("buildFramePSet", "itsBTFramePSet");
    // A caller that tests for 12 to detect a missing type will not catch this operation, which
    // answers 5.
    return 5;
}

// A missing frame gives false here and 12 in extractFramePSetSelect, although both depend on the
// same pointer.
bool BatteryToolAPIAdapter::buildFramePSetSelect(RhpBinary& aBuffer, PSetSelectBT* pSelect)
{
    if (itsBTFramePSetSelect != nullptr)
        return itsBTFramePSetSelect->build(aBuffer, pSelect);
    reportNull("buildFramePSetSelect", "itsBTFramePSetSelect");
    return false;
}

// The mode is a reference to const, so a literal or a temporary works as an argument, and the
// value is not interpreted at this level.
bool BatteryToolAPIAdapter::buildFrameRemoteControlModeSelect(RhpBinary& aBuffer, const int& iMode)
{
    if (itsBTFrameRemoteControlModeSelect != nullptr)
        return itsBTFrameRemoteControlModeSelect->build(aBuffer, iMode);
    reportNull("buildFrameRemoteControlModeSelect", "itsBTFrameRemoteControlModeSelect");
    return false;
}

// The number is passed on as given, with no check that such a program exists.
int BatteryToolAPIAdapter::buildFrameRemoteControlPsetLoad(RhpBinary& aBuffer, int iPSetNumber)
{
    if (itsBTFrameRemoteControlPsetLoad != nullptr)
        return itsBTFrameRemoteControlPsetLoad->build(aBuffer, iPSetNumber) ? 0 : 1;
    reportTypeNotHandled("buildFrameRemoteControlPsetLoad", "RemoteControlPsetLoad");
    return 12;
}

// A bool is followed by an int, and C++ converts each to the other silently. Swapped arguments
// would compile, with any non-zero value turning into a release flag of true.
bool BatteryToolAPIAdapter::buildFrameRemoteControlStart(RhpBinary& aBuffer, bool bRelease, int iValue)
{
    if (itsBTFrameRemoteControlStart != nullptr)
        return itsBTFrameRemoteControlStart->build(aBuffer, bRelease, iValue);
    reportNull("buildFrameRemoteControlStart", "itsBTFrameRemoteControlStart");
    return false;
}

// Fills one buffer for one accessory. Its counterpart uses the same frame but answers 12 when that
// is missing, where this one answers false.
bool BatteryToolAPIAdapter::buildFrameRemovableAccessoryParameter(RhpBinary& aBuffer,
                                                                  RemovableAccessoryForBT* pAccessory)
{
    if (itsBTFrameRemovableAccessoryParameter != nullptr)
        return itsBTFrameRemovableAccessoryParameter->build(aBuffer, pAccessory);
    reportNull("buildFrameRemovableAccessoryParameter", "itsBTFrameRemovableAccessoryParameter");
    return false;
}

// The image number is not checked against a range here, so a refusal of an unsuitable number can
// come only from the frame, as a 1.
int BatteryToolAPIAdapter::buildFrameScreenTestSelect(RhpBinary& aBuffer, int iImage)
{
    if (itsBTFrameScreenTestSelect != nullptr)
        return itsBTFrameScreenTestSelect->build(aBuffer, iImage) ? 0 : 1;
    reportTypeNotHandled("buildFrameScreenTestSelect", "ScreenTestSelect");
    return 12;
}

// Three unsigned values in a row, passed by position. The compiler cannot detect an exchange, so
// new callers should copy the order from the signature.
int BatteryToolAPIAdapter::buildFrameSendNetworkParameters(RhpBinary& aBuffer, unsigned int uiValue1,
                                                           unsigned int uiValue2, unsigned int uiValue3)
{
    if (itsBTFrameSendNetworkParameters != nullptr)
        return itsBTFrameSendNetworkParameters->build(aBuffer, uiValue1, uiValue2, uiValue3) ? 0 : 1;
    reportTypeNotHandled("buildFrameSendNetworkParameters", "SendNetworkParameters");
    return 12;
}

// The list of services is handed over whether the mode is being entered or left. When leaving, the
// caller still has to supply a list, which may be empty.
int BatteryToolAPIAdapter::buildFrameSetMaintenanceMode(RhpBinary& aBuffer, bool bEnter,
                                                        const std::list<Enum_BTMaintenanceService>& services)
{
    if (itsBTFrameSetMaintenanceMode != nullptr)
        return itsBTFrameSetMaintenanceMode->build(aBuffer, bEnter, services) ? 0 : 1;
    reportTypeNotHandled("buildFrameSetMaintenanceMode", "SetMaintenanceMode");
    return 12;
}

// One frame covers starting and stopping, selected by the flag. Reading the tuning state back uses
// a different frame, which can be present or absent independently.
int BatteryToolAPIAdapter::buildFrameStartStopTuning(RhpBinary& aBuffer, bool bStart)
{
    if (itsBTFrameStartStopTuning != nullptr)
        return itsBTFrameStartStopTuning->build(aBuffer, bStart) ? 0 : 1;
    reportNotHandledInAPI("buildFrameStartStopTuning");
    return 12;
}

int BatteryToolAPIAdapter::buildFrameTUConfig(RhpBinary& aBuffer, TUConfig* pTUConfig)
{
    if (itsBTFrameTUConfig != nullptr)
        return itsBTFrameTUConfig->build(aBuffer, pTUConfig);
    reportNull("buildFrameTUConfig", "itsBTFrameTUConfig");
    return false;
}

// Writes a list of frames, while extractFrameToolLocks reads from one buffer at a time. A caller
// that reads back what it built therefore goes through the list itself.
bool BatteryToolAPIAdapter::buildFrameToolLocks(std::list<RhpBinary>& frames, const ToolLocksBT& locks)
{
    if (itsBTFrameToolLocks != nullptr)
        return itsBTFrameToolLocks->build(frames, locks);
    reportNull("buildFrameToolLocks", "itsBTFrameToolLocks");
    return false;
}

// The user information pointer goes to the frame untested. The false below concerns the missing
// frame, not a missing pointer.
bool BatteryToolAPIAdapter::buildFrameUsrInfo(RhpBinary& aBuffer, UsrInfoBT* pInfo)
{
    if (itsBTFrameUsrInfo != nullptr)
        return itsBTFrameUsrInfo->build(aBuffer, pInfo);
    reportNull("buildFrameUsrInfo", "itsBTFrameUsrInfo");
    return false;
}

// Lets a caller test a size before calling extractFrameCurve. False is returned both for a size
// the frame rejects and for a version without curves, so it does not by itself prove that the data
// is damaged.
bool BatteryToolAPIAdapter::checkCurveSize(unsigned int uiSize)
{
    if (itsBTFrameCurve != nullptr)
        return itsBTFrameCurve->checkSize(uiSize);
    reportNull("checkCurveSize", "itsBTFrameCurve");
    return false;
}

// The result frame makes the decision, so the accepted sizes can vary with the tool's version.
// Comparing against a constant in the caller would bypass that.
bool BatteryToolAPIAdapter::checkResultSize(unsigned int uiSize)
{
    if (itsBTFrameResult != nullptr)
        return itsBTFrameResult->checkSize(uiSize);
    reportNull("checkResultSize", "itsBTFrameResult");
    return false;
}

// The string comes first and the buffer second. If the frame is missing the string keeps its old
// content, so look at the code before using it.
int BatteryToolAPIAdapter::extractBTFrameIdentifier(std::string& sIdentifier, const RhpBinary& aBuffer)
{
    if (itsBTFrameIdentifier != nullptr)
        return itsBTFrameIdentifier->extract(sIdentifier, aBuffer);
    reportNotHandledInAPI("extractBTFrameIdentifier");
    return 12;
}

int BatteryToolAPIAdapter::extractFrameAP(AssemblyProcess* pProcess, const RhpBinary& aBuffer)
{
    if (itsBTFrameAssemblyProcess != nullptr)
        return itsBTFrameAssemblyProcess->extract(pProcess, aBuffer);
    reportNull("extractFrameAP", "itsBTFrameAssemblyProcess");
    // 7 is the missing-frame answer of this function, the two after it, the curve extraction and
    // the extraction of processes in RAM; most other extractors use 12. Code that treats 12 as
    // "not handled" has to treat these separately.
    return 7;
}

// There is no builder for this frame in the adapter: the list is something that is read and not
// written.
int BatteryToolAPIAdapter::extractFrameAPList(APListBT* pList, const RhpBinary& aBuffer)
{
    if (itsBTFrameAPList != nullptr)
        return itsBTFrameAPList->extract(pList, aBuffer);
    reportNull("extractFrameAPList", "itsBTFrameAPList");
    return 7;
}

// Reads into the object the caller provides; the pointer is passed by value, so the frame cannot
// replace the object, only fill it.
int BatteryToolAPIAdapter::extractFrameAPSelect(APSelectBT* pSelect, const RhpBinary& aBuffer)
{
    if (itsBTFrameAPSelect != nullptr)
        return itsBTFrameAPSelect->extract(pSelect, aBuffer);
    reportNull("extractFrameAPSelect", "itsBTFrameAPSelect");
    return 7;
}

// The tool parameters and the identifier accompany the raw buffer into the frame, so the caller
// must have them at hand before it can extract a curve.
int BatteryToolAPIAdapter::extractFrameCurve(Curve* pCurve, const RhpBinary& aBuffer,
                                             ToolParameters* pToolParameters, int iTuNumber,
                                             unsigned int uiIdentifier)
{
    if (itsBTFrameCurve != nullptr)
        return itsBTFrameCurve->extract(pCurve, aBuffer, pToolParameters, iTuNumber, uiIdentifier);
    // The tool number is added to the report here because it is known from the arguments, which
    // most other operations do not have.
    reportNullForTool("extractFrameCurve", "itsBTFrameCurve", iTuNumber);
    return 7;
}

// The identifier is a pointer here and a reference in the builder, so the two calls are written
// differently for the same object.
int BatteryToolAPIAdapter::extractFrameCustomizedProtocolInfo(UniqueIdentifier* pGuid,
                                                              const RhpBinary& aBuffer)
{
    if (itsBTFrameCustomizedProtocolInfo != nullptr)
        return itsBTFrameCustomizedProtocolInfo->extract(pGuid, aBuffer);
    reportTypeNotHandled("extractFrameCustomizedProtocolInfo", "CustomizedProtocolInfo");
    return 12;
}

int BatteryToolAPIAdapter::extractFrameDisplayButtonsStatus(const RhpBinary& aBuffer, bool& bBit4,
                                                            bool& bBit5, bool& bBit6, bool& bBit3,
                                                            bool& bBit2, bool& bBit1, bool& bBit0)
{
    // The flags keep the order of the signature, 4, 5, 6, 3, 2, 1, 0, when they go to the frame.
    // Sorting them in just one of the two places would mix the buttons up with no compile error.
    if (itsBTFrameDisplayButtonsStatus != nullptr)
        return itsBTFrameDisplayButtonsStatus->extract(aBuffer, bBit4, bBit5, bBit6, bBit3, bBit2, bBit1,
                                                       bBit0);
    reportNotHandledInAPI("extractFrameDisplayButtonsStatus");
    return 12;
}

// Both values are outputs and come before the buffer. They stay as they were if the version has no
// such frame, so initialise them if they are read regardless of the code.
int BatteryToolAPIAdapter::extractFrameGetTuningStatus(unsigned int& uiFirst, unsigned int& uiSecond,
                                                       const RhpBinary& aBuffer)
{
    if (itsBTFrameGetTuningStatus != nullptr)
        return itsBTFrameGetTuningStatus->extract(uiFirst, uiSecond, aBuffer);
    reportNotHandledInAPI("extractFrameGetTuningStatus");
    return 12;
}

// Fills two pointers of the caller's through references. When 12 is returned neither has been
// changed, so they should hold a defined value such as null before the call.
int BatteryToolAPIAdapter::extractFrameLocalProgram(Cycle*& pPSet, unsigned int uiSpindle,
                                                    const RhpBinary& aBuffer, ToolParameters* pToolParameters,
                                                    RunReverseParam*& pRunReverse)
{
    if (itsBTFrameLocalProgram != nullptr)
        return itsBTFrameLocalProgram->extract(pPSet, uiSpindle, aBuffer, pToolParameters, pRunReverse);
    reportNotHandledInAPI("extractFrameLocalProgram");
    return 12;
}

// Answers 12 for a missing frame, while the similar extractFrameAPList answers 7. The two lists
// cannot share one check for that case.
int BatteryToolAPIAdapter::extractFramePSetList(PSetListBT* pList, const RhpBinary& aBuffer)
{
    if (itsBTFramePSetList != nullptr)
        return itsBTFramePSetList->extract(pList, aBuffer);
    reportNotHandledInAPI("extractFramePSetList");
    return 12;
}

// Here the absent frame is reported as not handled by the API, while the builder for the same
// frame reports an empty relation.
int BatteryToolAPIAdapter::extractFramePSetSelect(PSetSelectBT* pSelect, const RhpBinary& aBuffer)
{
    if (itsBTFramePSetSelect != nullptr)
        return itsBTFramePSetSelect->extract(pSelect, aBuffer);
    reportNotHandledInAPI("extractFramePSetSelect");
    return 12;
}

// The number is an output reference, so the caller's variable must exist beforehand. It is not
// reset when the frame is missing.
int BatteryToolAPIAdapter::extractFrameRemoteControlPsetLoad(int& iPSetNumber, const RhpBinary& aBuffer)
{
    if (itsBTFrameRemoteControlPsetLoad != nullptr)
        return itsBTFrameRemoteControlPsetLoad->extract(iPSetNumber, aBuffer);
    reportNotHandledInAPI("extractFrameRemoteControlPsetLoad");
    return 12;
}

// The extraction code comes straight from the frame, in contrast to the builder's bool, so the
// results of the pair need different tests.
int BatteryToolAPIAdapter::extractFrameRemovableAccessoryParameter(RemovableAccessoryForBT* pAccessory,
                                                                   const RhpBinary& aBuffer)
{
    if (itsBTFrameRemovableAccessoryParameter != nullptr)
        return itsBTFrameRemovableAccessoryParameter->extract(pAccessory, aBuffer);
    reportNotHandledInAPI("extractFrameRemovableAccessoryParameter");
    return 12;
}

// Besides the returned code there is a second channel, the pointer to the corruption flag. It is
// passed on without being set here, so the caller should give it a starting value; on the 12 path
// it still holds that value.
int BatteryToolAPIAdapter::extractFrameResult(Result* pResult, const RhpBinary& aBuffer,
                                              ToolParameters* pToolParameters, unsigned int uiTuNumber,
                                              unsigned int uiSpindle, int* pbCorruptedResult)
{
    if (itsBTFrameResult != nullptr)
        return itsBTFrameResult->extract(pResult, aBuffer, pToolParameters, uiTuNumber, uiSpindle,
                                         pbCorruptedResult);
    reportNotHandledInAPI("extractFrameResult");
    return 12;
}

// This frame is used for reading alone in the adapter, as no building operation refers to it.
int BatteryToolAPIAdapter::extractFrameToolContext(ToolContextBT* pContext, const RhpBinary& aBuffer)
{
    if (itsBTFrameToolContext != nullptr)
        return itsBTFrameToolContext->extract(pContext, aBuffer);
    reportNotHandledInAPI("extractFrameToolContext");
    return 12;
}

// The locks are taken by reference, so there is no null case to consider, unlike the pointer
// arguments of the neighbouring extractors.
int BatteryToolAPIAdapter::extractFrameToolLocks(ToolLocksBT& locks, const RhpBinary& aBuffer)
{
    if (itsBTFrameToolLocks != nullptr)
        return itsBTFrameToolLocks->extract(locks, aBuffer);
    reportNotHandledInAPI("extractFrameToolLocks");
    return 12;
}

// Mirrors buildFrameUsrInfo with the object in front of the buffer, the reverse of the builder's
// argument order.
int BatteryToolAPIAdapter::extractFrameUsrInfo(UsrInfoBT* pInfo, const RhpBinary& aBuffer)
{
    if (itsBTFrameUsrInfo != nullptr)
        return itsBTFrameUsrInfo->extract(pInfo, aBuffer);
    reportNotHandledInAPI("extractFrameUsrInfo");
    return 12;
}

// Both the parameters and the tool description are const, so building leaves them as they are. The
// tool description is needed in both directions, since the extraction asks for it too.
bool BatteryToolAPIAdapter::buildFrameMotorParameters(RhpBinary& aBuffer, const MotorParameters& params,
                                                      const ToolParameters& tool)
{
    if (itsBTFrameMotorParameters != nullptr)
        return itsBTFrameMotorParameters->build(aBuffer, params, tool);
    reportNull("buildFrameMotorParameters", "itsBTFrameMotorParameters");
    return false;
}

// Returns the frame's code without translating it, and 1 when there is no frame. The check for an
// unsupported type by comparing with 12 does not apply to this operation.
int BatteryToolAPIAdapter::buildFrameTightCode(RhpBinary& aBuffer, TightCode* pTightCode)
{
    if (itsBTFrameTightCode != nullptr)
        return itsBTFrameTightCode->build(aBuffer, pTightCode);
    reportNull("buildFrameTightCode", "itsBTFrameTightCode");
    return 1;
}

// The four accelerations are ints passed by position: normal and low voltage, then the same two
// for pulse. The extraction uses the same order, so values that were built can be compared with
// those read back.
bool BatteryToolAPIAdapter::buildFrameToolMaxAcceleration(RhpBinary& aBuffer, int iAcceleration,
                                                          int iAccelerationLowVoltage, int iPulseAcceleration,
                                                          int iPulseAccelerationLowVoltage)
{
    if (itsBTFrameToolMaxAcceleration != nullptr)
        return itsBTFrameToolMaxAcceleration->build(aBuffer, iAcceleration, iAccelerationLowVoltage,
                                                    iPulseAcceleration, iPulseAccelerationLowVoltage);
    reportNull("buildFrameToolMaxAcceleration", "itsBTFrameToolMaxAcceleration");
    return false;
}

// The flag precedes the torques, which keep the order maximum, maximum at low voltage, continuous,
// continuous at low voltage. No unit is converted here, so the caller must supply what the frame
// expects.
bool BatteryToolAPIAdapter::buildFrameToolMaxTorque(RhpBinary& aBuffer, bool bPulse, double rMax,
                                                    double rMaxLowVoltage, double rContinuous,
                                                    double rContinuousLowVoltage)
{
    if (itsBTFrameToolMaxTorque != nullptr)
        return itsBTFrameToolMaxTorque->build(aBuffer, bPulse, rMax, rMaxLowVoltage, rContinuous,
                                              rContinuousLowVoltage);
    reportNull("buildFrameToolMaxTorque", "itsBTFrameToolMaxTorque");
    return false;
}

// That the minimum is below the maximum is not checked here; the two limits go out in separate
// frames and neither operation sees the other's values.
bool BatteryToolAPIAdapter::buildFrameToolMinTorque(RhpBinary& aBuffer, double rMin, double rMinLowVoltage)
{
    if (itsBTFrameToolMinTorque != nullptr)
        return itsBTFrameToolMinTorque->build(aBuffer, rMin, rMinLowVoltage);
    reportNull("buildFrameToolMinTorque", "itsBTFrameToolMinTorque");
    return false;
}

// Four bools stand side by side at the end, and the last two are phrased negatively: true means
// that sound or display is not supported. Passing a "supported" flag without inverting it reverses
// the setting.
bool BatteryToolAPIAdapter::buildFrameToolType(RhpBinary& aBuffer, int& iFamily, int& iType,
                                               bool bSameDirection, bool bPulse, bool bSoundNotSupported,
                                               bool bDisplayNotSupported)
{
    if (itsBTFrameToolType != nullptr)
        return itsBTFrameToolType->build(aBuffer, iFamily, iType, bSameDirection, bPulse, bSoundNotSupported,
                                         bDisplayNotSupported);
    reportNull("buildFrameToolType", "itsBTFrameToolType");
    return false;
}

// The two frequencies are unsigned here, but the extraction delivers them as signed ints, so take
// care when comparing written and read values.
bool BatteryToolAPIAdapter::buildFrameTorqueFilterFrequency(RhpBinary& aBuffer, unsigned int uiFrequency,
                                                            unsigned int uiSoftwareFrequency)
{
    if (itsBTFrameTorqueFilterFrequency != nullptr)
        return itsBTFrameTorqueFilterFrequency->build(aBuffer, uiFrequency, uiSoftwareFrequency);
    reportNull("buildFrameTorqueFilterFrequency", "itsBTFrameTorqueFilterFrequency");
    return false;
}

// Takes its destination first, unlike the other extractors around it, and the adapter has no
// builder for the frame.
int BatteryToolAPIAdapter::extractFrameADCDriver3(ADCDriver3BT* pRecord, const RhpBinary& aBuffer)
{
    if (itsBTFrameADCDriver3 != nullptr)
        return itsBTFrameADCDriver3->extract(pRecord, aBuffer);
    reportNotHandledInAPI("extractFrameADCDriver3");
    return 12;
}

// The parameters are filled by the frame, while the tool description is const and serves as input.
// Pass the description of the same tool the buffer came from.
int BatteryToolAPIAdapter::extractFrameMotorParameters(const RhpBinary& aBuffer, MotorParameters& params,
                                                       const ToolParameters& tool)
{
    if (itsBTFrameMotorParameters != nullptr)
        return itsBTFrameMotorParameters->extract(aBuffer, params, tool);
    reportNotHandledInAPI("extractFrameMotorParameters");
    return 12;
}

// Reports an empty relation in the plain form, yet answers 12 like the extractors that report the
// type as not handled.
int BatteryToolAPIAdapter::extractFrameTUConfig(const RhpBinary& aBuffer, TUConfig* pTUConfig)
{
    if (itsBTFrameTUConfig != nullptr)
        return itsBTFrameTUConfig->extract(aBuffer, pTUConfig);
    reportNull("extractFrameTUConfig", "itsBTFrameTUConfig");
    return 12;
}

int BatteryToolAPIAdapter::extractFrameTightCode(const RhpBinary& aBuffer, TightCode* pTightCode)
{
    if (itsBTFrameTightCode != nullptr)
        return itsBTFrameTightCode->extract(aBuffer, pTightCode);
    reportNull("extractFrameTightCode", "itsBTFrameTightCode");
    // Building and extracting tightening codes agree on 1 for a missing frame, so one check covers
    // both directions.
    return 1;
}

// The tightenings and pulses are separate outputs. Neither is cleared on the 12 path, so old
// counts in the caller's variables would look like fresh ones if the code were ignored.
int BatteryToolAPIAdapter::extractFrameTighteningCounter(const RhpBinary& aBuffer, int& iTightenings,
                                                         int& iPulses)
{
    if (itsBTFrameTighteningCounter != nullptr)
        return itsBTFrameTighteningCounter->extract(aBuffer, iTightenings, iPulses);
    reportNotHandledInAPI("extractFrameTighteningCounter");
    return 12;
}

// The outputs are four int references in a row. Because their types are identical, the order in
// the call decides which limit lands in which variable.
int BatteryToolAPIAdapter::extractFrameToolMaxAcceleration(const RhpBinary& aBuffer, int& iAcceleration,
                                                           int& iAccelerationLowVoltage,
                                                           int& iPulseAcceleration,
                                                           int& iPulseAccelerationLowVoltage)
{
    if (itsBTFrameToolMaxAcceleration != nullptr)
        return itsBTFrameToolMaxAcceleration->extract(aBuffer, iAcceleration, iAccelerationLowVoltage,
                                                      iPulseAcceleration, iPulseAccelerationLowVoltage);
    reportNotHandledInAPI("extractFrameToolMaxAcceleration");
    return 12;
}

// A missing frame is answered with 12 here and false in the builder, so the absence of the torque
// limits shows up differently depending on the direction.
int BatteryToolAPIAdapter::extractFrameToolMaxTorque(const RhpBinary& aBuffer, bool& bPulse, double& rMax,
                                                     double& rMaxLowVoltage, double& rContinuous,
                                                     double& rContinuousLowVoltage)
{
    if (itsBTFrameToolMaxTorque != nullptr)
        return itsBTFrameToolMaxTorque->extract(aBuffer, bPulse, rMax, rMaxLowVoltage, rContinuous,
                                                rContinuousLowVoltage);
    reportNotHandledInAPI("extractFrameToolMaxTorque");
    return 12;
}

// Writes two doubles through references; if no frame exists they keep the caller's earlier values
// and are not set to zero.
int BatteryToolAPIAdapter::extractFrameToolMinTorque(const RhpBinary& aBuffer, double& rMin,
                                                     double& rMinLowVoltage)
{
    if (itsBTFrameToolMinTorque != nullptr)
        return itsBTFrameToolMinTorque->extract(aBuffer, rMin, rMinLowVoltage);
    reportNotHandledInAPI("extractFrameToolMinTorque");
    return 12;
}

// The last two outputs are negative flags, as in the builder: false means that the tool has the
// feature. A default of false before the call would therefore claim sound and display support if
// the result is 12.
int BatteryToolAPIAdapter::extractFrameToolType(const RhpBinary& aBuffer, int& iFamily, int& iType,
                                                bool& bSameDirection, bool& bPulse, bool& bSoundNotSupported,
                                                bool& bDisplayNotSupported)
{
    if (itsBTFrameToolType != nullptr)
        return itsBTFrameToolType->extract(aBuffer, iFamily, iType, bSameDirection, bPulse,
                                           bSoundNotSupported, bDisplayNotSupported);
    reportNotHandledInAPI("extractFrameToolType");
    return 12;
}

// The outputs are signed although the builder takes unsigned values. A caller that converts back
// should look at the returned code first.
int BatteryToolAPIAdapter::extractFrameTorqueFilterFrequency(const RhpBinary& aBuffer, int& iFrequency,
                                                             int& iSoftwareFrequency)
{
    if (itsBTFrameTorqueFilterFrequency != nullptr)
        return itsBTFrameTorqueFilterFrequency->extract(aBuffer, iFrequency, iSoftwareFrequency);
    reportNotHandledInAPI("extractFrameTorqueFilterFrequency");
    return 12;
}

// The list identifier builders below all end here, so a change to this function affects the
// assembly process, local program, program set and accessory lists alike.
int BatteryToolAPIAdapter::buildFrameDataMarker(RhpBinary& aBuffer, UniqueIdentifier* pIdentifier)
{
    if (itsBTFrameDataMarker != nullptr)
        return itsBTFrameDataMarker->build(aBuffer, pIdentifier);
    reportNull("buildFrameDataMarker", "itsBTFrameDataMarker");
    // 1 instead of 12, and the forwarding functions return it unchanged to their callers.
    return 1;
}

// The reading half of the shared pair. The identifier comes first and the buffer second, the
// reverse of the builder.
int BatteryToolAPIAdapter::extractFrameDataMarker(UniqueIdentifier* pIdentifier, const RhpBinary& aBuffer)
{
    if (itsBTFrameDataMarker != nullptr)
        return itsBTFrameDataMarker->extract(pIdentifier, aBuffer);
    reportNull("extractFrameDataMarker", "itsBTFrameDataMarker");
    return 1;
}

// Goes through the adapter's function and not directly to the frame, which keeps the null test in
// one place. The report for a missing frame therefore names buildFrameDataMarker and not this
// function.
int BatteryToolAPIAdapter::buildFrameAPListGUID(RhpBinary& aBuffer, UniqueIdentifier* pIdentifier)
{
    return buildFrameDataMarker(aBuffer, pIdentifier);
}

// The buffer gets no hint of which list is meant: no argument says so, and the call is identical
// to the one for assembly processes. The caller has to keep that distinction itself.
int BatteryToolAPIAdapter::buildFrameLocalProgramListGUID(RhpBinary& aBuffer, UniqueIdentifier* pIdentifier)
{
    return buildFrameDataMarker(aBuffer, pIdentifier);
}

int BatteryToolAPIAdapter::buildFramePSetListGUID(RhpBinary& aBuffer, UniqueIdentifier* pIdentifier)
{
    return buildFrameDataMarker(aBuffer, pIdentifier);
}

int BatteryToolAPIAdapter::buildFrameRAListGUID(RhpBinary& aBuffer, UniqueIdentifier* pIdentifier)
{
    return buildFrameDataMarker(aBuffer, pIdentifier);
}

// Since the four extractors make the same call, using the one for another list is not detected
// here and yields the same identifier.
int BatteryToolAPIAdapter::extractFrameAPListGUID(UniqueIdentifier* pIdentifier, const RhpBinary& aBuffer)
{
    return extractFrameDataMarker(pIdentifier, aBuffer);
}

int BatteryToolAPIAdapter::extractFrameLocalProgramListGUID(UniqueIdentifier* pIdentifier,
                                                            const RhpBinary& aBuffer)
{
    return extractFrameDataMarker(pIdentifier, aBuffer);
}

int BatteryToolAPIAdapter::extractFramePSetListGUID(UniqueIdentifier* pIdentifier, const RhpBinary& aBuffer)
{
    return extractFrameDataMarker(pIdentifier, aBuffer);
}

int BatteryToolAPIAdapter::extractFrameRAListGUID(UniqueIdentifier* pIdentifier, const RhpBinary& aBuffer)
{
    return extractFrameDataMarker(pIdentifier, aBuffer);
}

// Uses its own frame, separate from that of buildFrameAP, so support for one says nothing about
// the other. The answer is translated to 0 or 1 here, while buildFrameAP keeps the bool.
int BatteryToolAPIAdapter::buildFrameAPInRAM(RhpBinary& aBuffer, AssemblyProcess* pProcess)
{
    if (itsBTFrameAssemblyProcessInRAM != nullptr)
        return itsBTFrameAssemblyProcessInRAM->build(aBuffer, pProcess) ? 0 : 1;
    reportNullForAPI("buildFrameAPInRAM", "itsBTFrameAssemblyProcessInRAM");
    return 12;
}

// Erasing has no frame type of its own: it is the build direction of the live result frame, whose
// extract direction reads a live result.
bool BatteryToolAPIAdapter::buildFrameEraseLiveResult(RhpBinary& aBuffer)
{
    if (itsBTFrameLiveResult != nullptr)
        return itsBTFrameLiveResult->build(aBuffer);
    reportNull("buildFrameEraseLiveResult", "itsBTFrameLiveResult");
    return false;
}

// The shorter overload calls the frame's build function without run reverse parameters. It does
// not go through the longer overload with a null pointer, so a change to one is not picked up by
// the other.
int BatteryToolAPIAdapter::buildFrameLocalProgram(RhpBinary& aBuffer, Cycle* pPSet,
                                                  ToolParameters* pToolParameters, unsigned int uiSpindle,
                                                  CheckReport* pReport)
{
    if (itsBTFrameLocalProgram != nullptr)
        return itsBTFrameLocalProgram->build(aBuffer, pPSet, pToolParameters, uiSpindle, pReport) ? 0 : 1;
    reportNotHandledInAPI("buildFrameLocalProgram");
    return 12;
}

// The fixture variants have frames apart from the ordinary remote control ones. A tool's adapter
// can hold one kind and not the other, so the two checks are independent.
bool BatteryToolAPIAdapter::buildFrameRemoteControlModeSelectFixture(RhpBinary& aBuffer, const int& iMode)
{
    if (itsBTFrameRemoteControlModeSelectFixture != nullptr)
        return itsBTFrameRemoteControlModeSelectFixture->build(aBuffer, iMode);
    reportNull("buildFrameRemoteControlModeSelectFixture", "itsBTFrameRemoteControlModeSelectFixture");
    return false;
}

// Has just the release flag; the integer that buildFrameRemoteControlStart also takes does not
// exist for a fixture.
bool BatteryToolAPIAdapter::buildFrameRemoteControlStartFixture(RhpBinary& aBuffer, bool bRelease)
{
    if (itsBTFrameRemoteControlStartFixture != nullptr)
        return itsBTFrameRemoteControlStartFixture->build(aBuffer, bRelease);
    reportNull("buildFrameRemoteControlStartFixture", "itsBTFrameRemoteControlStartFixture");
    return false;
}

// No content is passed in, while the extraction of the same frame delivers a text.
bool BatteryToolAPIAdapter::buildFrameSAPProtocol(RhpBinary& aBuffer)
{
    if (itsBTFrameSAPProtocol != nullptr)
        return itsBTFrameSAPProtocol->build(aBuffer);
    reportNull("buildFrameSAPProtocol", "itsBTFrameSAPProtocol");
    return false;
}

// The flag covers switching the mode on and off through the same frame. A result of 0 says that
// the frame was built, not that the tool has changed its mode.
int BatteryToolAPIAdapter::buildFrameSetLegacyMode(RhpBinary& aBuffer, bool bLegacy)
{
    if (itsBTFrameSetLegacyMode != nullptr)
        return itsBTFrameSetLegacyMode->build(aBuffer, bLegacy) ? 0 : 1;
    reportNotHandledInAPI("buildFrameSetLegacyMode");
    return 12;
}

// The two lists have the same type and are told apart by position alone. They are const, so the
// frame reads the caller's lists and leaves them unchanged.
bool BatteryToolAPIAdapter::buildFrameToolEvent(RhpBinary& aBuffer, const std::list<Enum_BTToolEvent>& first,
                                                const std::list<Enum_BTToolEvent>& second)
{
    if (itsBTFrameToolEvent != nullptr)
        return itsBTFrameToolEvent->build(aBuffer, first, second);
    reportNull("buildFrameToolEvent", "itsBTFrameToolEvent");
    return false;
}

// The value goes to the frame as one unsigned number, with nothing masked or limited at this
// level.
int BatteryToolAPIAdapter::buildFrameToolOutputs(RhpBinary& aBuffer, unsigned int uiValue)
{
    if (itsBTFrameToolOutputs != nullptr)
        return itsBTFrameToolOutputs->build(aBuffer, uiValue) ? 0 : 1;
    reportTypeNotHandled("buildFrameToolOutputs", "ToolOutputs");
    return 12;
}

// The member behind this operation is named after setting the mode, but it also serves the reading
// in extractFrameWirelessMode.
bool BatteryToolAPIAdapter::buildFrameWirelessMode(RhpBinary& aBuffer, bool bStandAlone)
{
    if (itsBTFrameSetWirelessMode != nullptr)
        return itsBTFrameSetWirelessMode->build(aBuffer, bStandAlone);
    reportNull("buildFrameWirelessMode", "itsBTFrameSetWirelessMode");
    return false;
}

// Answers 7 for a missing frame while its builder answers 12, so the two directions need different
// checks for the same absence.
int BatteryToolAPIAdapter::extractFrameAPInRAM(AssemblyProcess* pProcess, const RhpBinary& aBuffer)
{
    if (itsBTFrameAssemblyProcessInRAM != nullptr)
        return itsBTFrameAssemblyProcessInRAM->extract(pProcess, aBuffer);
    reportNull("extractFrameAPInRAM", "itsBTFrameAssemblyProcessInRAM");
    return 7;
}

int BatteryToolAPIAdapter::extractFrameBatteryInfos(const RhpBinary& aBuffer, int& iType, int& iVersion,
                                                    int& iInfo3, int& iInfo4)
{
    if (itsBTFrameBatteryInfo != nullptr)
        return itsBTFrameBatteryInfo->extract(aBuffer, iType, iVersion, iInfo3, iInfo4);
    reportNotHandledInAPI("extractFrameBatteryInfos");
    // Zeroes the type and version so that a caller does not go on with old values, which the other
    // operations leave to the caller. The remaining two outputs are not written: with 3, 7, 5 and
    // 6 on entry, the caller finds 0, 0, 5 and 6 next to the code 12.
    iType = 0;
    iVersion = 0;
    return 12;
}

// Delivers the state and progress of a calibration. It depends on a frame of its own, whereas
// buildFrameStartGyroCalibration decides by version, so the two answers come from different
// sources.
int BatteryToolAPIAdapter::extractFrameGetGyroCalibrationStatus(int& iStatus, int& iProgression,
                                                                const RhpBinary& aBuffer)
{
    if (itsBTFrameGetGyroCalibStatus != nullptr)
        return itsBTFrameGetGyroCalibStatus->extract(iStatus, iProgression, aBuffer);
    reportNotHandledInAPI("extractFrameGetGyroCalibrationStatus");
    return 12;
}

// Needs the same tool parameters, tool number and spindle as the extraction of a stored result,
// but has no corruption flag; the returned code is the only sign of trouble.
int BatteryToolAPIAdapter::extractFrameLiveResult(Result* pResult, const RhpBinary& aBuffer,
                                                  ToolParameters* pToolParameters, unsigned int uiTuNumber,
                                                  unsigned int uiSpindle)
{
    if (itsBTFrameLiveResult != nullptr)
        return itsBTFrameLiveResult->extract(pResult, aBuffer, pToolParameters, uiTuNumber, uiSpindle);
    reportNotHandledInAPI("extractFrameLiveResult");
    return 12;
}

// The overload for callers without tool parameters or run reverse data. It calls a different
// extract function of the same frame, and the program pointer can again be replaced through its
// reference.
int BatteryToolAPIAdapter::extractFrameLocalProgram(Cycle*& pPSet, unsigned int uiSpindle,
                                                    const RhpBinary& aBuffer)
{
    if (itsBTFrameLocalProgram != nullptr)
        return itsBTFrameLocalProgram->extract(pPSet, uiSpindle, aBuffer);
    reportNotHandledInAPI("extractFrameLocalProgram");
    return 12;
}

// The buffer comes first here, unlike in the extractors for the program set list and selection. A
// missing frame gives 12, where buildFramePSet gives 5 for the same null pointer.
int BatteryToolAPIAdapter::extractFramePsetInfos(const RhpBinary& aBuffer, PSetBTInfos* pInfos)
{
    if (itsBTFramePSet != nullptr)
        return itsBTFramePSet->extract(aBuffer, pInfos);
    reportNotHandledInAPI("extractFramePsetInfos");
    return 12;
}

// Three of the unsigned outputs are followed by a bool and a fourth one, the total. The order in
// the call to the frame repeats that of the signature and must change together with it.
int BatteryToolAPIAdapter::extractFrameResultCount(unsigned int& uiNbResult, unsigned int& uiNbCurveOk,
                                                   unsigned int& uiNbCurveNOK, bool& bCurveByType,
                                                   unsigned int& uiNbTotalResult, const RhpBinary& aBuffer)
{
    if (itsBTFrameResultCount != nullptr)
        return itsBTFrameResultCount->extract(uiNbResult, uiNbCurveOk, uiNbCurveNOK, bCurveByType,
                                              uiNbTotalResult, aBuffer);
    reportNotHandledInAPI("extractFrameResultCount");
    return 12;
}

// Combines the plain empty-relation report with the code 12, so in the log this case looks like
// that of the builder, which returns false.
int BatteryToolAPIAdapter::extractFrameSAPProtocol(const RhpBinary& aBuffer, std::string& sText)
{
    if (itsBTFrameSAPProtocol != nullptr)
        return itsBTFrameSAPProtocol->extract(aBuffer, sText);
    reportNull("extractFrameSAPProtocol", "itsBTFrameSAPProtocol");
    return 12;
}

// Fills two lists and the counters in a single pass. The lists are not emptied here, so hand in
// fresh ones unless entries of an earlier call may remain.
int BatteryToolAPIAdapter::extractFrameToolEvent(std::list<Enum_BTToolEvent>& first,
                                                 std::list<Enum_BTToolEvent>& second, int& iCounter1,
                                                 int& iCounter2, int& iCounter3, unsigned char& ucHasCounter3,
                                                 const RhpBinary& aBuffer)
{
    if (itsBTFrameToolEvent != nullptr)
        return itsBTFrameToolEvent->extract(first, second, iCounter1, iCounter2, iCounter3, ucHasCounter3,
                                            aBuffer);
    reportNotHandledInAPI("extractFrameToolEvent");
    return 12;
}

// Calls a separate function of the event frame, so the same buffer argument can be used when the
// event lists are of no interest. It is available exactly when extractFrameToolEvent is, as both
// test the same pointer.
int BatteryToolAPIAdapter::extractFrameToolEventCounters(int& iCounter1, int& iCounter2, int& iCounter3,
                                                         unsigned char& ucHasCounter3,
                                                         const RhpBinary& aBuffer)
{
    if (itsBTFrameToolEvent != nullptr)
        return itsBTFrameToolEvent->extractCounters(iCounter1, iCounter2, iCounter3, ucHasCounter3, aBuffer);
    reportNotHandledInAPI("extractFrameToolEventCounters");
    return 12;
}

// The flag is written by the frame alone. After 12 it still holds the caller's value, which then
// says nothing about the tool.
int BatteryToolAPIAdapter::extractFrameWirelessMode(const RhpBinary& aBuffer, bool& bStandAlone)
{
    if (itsBTFrameSetWirelessMode != nullptr)
        return itsBTFrameSetWirelessMode->extract(aBuffer, bStandAlone);
    reportNotHandledInAPI("extractFrameWirelessMode");
    return 12;
}

// Works without a buffer or a frame pointer: 0 means that the version supports the calibration
// start, and no data has been produced. The caller must not expect something to send from this
// call.
int BatteryToolAPIAdapter::buildFrameStartGyroCalibration()
{
    // The decision rests on the version test alone, so no frame member has to be added or created
    // for this operation.
    if (isAPIAtLeast57())
        return 0;
    reportNotHandledInAPI("buildFrameStartGyroCalibration");
    return 12;
}
