// The small frames of a tool session through the API adapter: the first byte is the tool's API
// version (28 to 63, so that versions without a frame are reached too), the second picks the
// operation, the rest is the block the tool sent, or the values a build is given. Any bytes end
// with a code, never a read past the block; what a frame reads it builds again, and what it
// builds it reads back.
#include "ADCDriver3BT.h"
#include "APListBT.h"
#include "ActionResult.h"
#include "AssemblyProcess.h"
#include "BTBuzzerConfig.h"
#include "BTFrameEnvelope.h"
#include "BTFrameResultFamily.h"
#include "BTFrameToolContextV32.h"
#include "BTPartialFrameDateTimeV32.h"
#include "BTPartialFrameDescriptionV32.h"
#include "BTPartialFrameGUIDV32.h"
#include "BTPartialFrameRemovableAcccessoryParamNumDataV32.h"
#include "BatteryToolAPIAdapter.h"
#include "CommModuleInfo.h"
#include "Curve.h"
#include "Cycle.h"
#include "MotorParameters.h"
#include "PSetBTInfos.h"
#include "PSetListBT.h"
#include "RemovableAccessoryForBT.h"
#include "Result.h"
#include "RunReverseParam.h"
#include "ScannerConfig.h"
#include "SelectionRecordsBT.h"
#include "TUConfig.h"
#include "TUConfigBT.h"
#include "TightCode.h"
#include "TimeValue.h"
#include "ToolCharacteristics.h"
#include "ToolConfig.h"
#include "ToolContextBT.h"
#include "ToolLocksBT.h"
#include "ToolParameters.h"
#include "UniqueIdentifier.h"
#include "UsrInfoBT.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <list>
#include <string>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define OVIK_FUZZ_ASAN 1
#endif
#endif
#ifndef OVIK_FUZZ_ASAN
// A compiler without __has_feature, or a build without the address sanitizer, ends here, and
// FenceAfter then does nothing.
#define OVIK_FUZZ_ASAN 0
#endif

namespace
{
// Values for the builds, read from the front of the payload; zeros once it is used up.
class Values
{
public:
    // The bytes are borrowed, so the payload has to outlive this object. Tests take it by
    // reference and share one cursor: each read moves the next one along, and a changed order of
    // reads gives old inputs another meaning.
    Values(const unsigned char* data, size_t size) : p(data), n(size) {}

    std::uint8_t u8()
    {
        // At the end p stays where it is, so rest() and left() still describe a valid, empty
        // range.
        if (n == 0)
            return 0;
        --n;
        return *p++;
    }
    // Big-endian; each part read in its own statement, so that the first byte is the high one.
    std::uint16_t u16()
    {
        // With a single byte 0x12 left the result is 0x1200, because the missing low byte reads as
        // zero.
        const std::uint16_t high = u8();
        return static_cast<std::uint16_t>((high << 8) | u8());
    }
    std::uint32_t u32()
    {
        const std::uint32_t high = u16();
        return (high << 16) | u16();
    }
    // Large values turn negative: 0xFFFFFFFF gives -1, so the signed setters see both signs.
    int i32() { return static_cast<int>(u32()); }
    bool flag() { return (u8() & 1) != 0; }
    // Any double, the not-a-numbers and infinities included.
    double real()
    {
        const std::uint64_t high = u32();
        const std::uint64_t bits = (high << 32) | u32();
        double v;
        // Copies the bit pattern unchanged; a numeric conversion would give ordinary numbers and
        // lose the special values.
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    // Does not move the cursor, so two calls without a read in between hand out the same tail.
    const unsigned char* rest() const { return p; }
    size_t left() const { return n; }

private:
    const unsigned char* p;
    size_t n;
};

// Stops the process with abort, which the fuzzer reports as a crash along with the input. Unlike
// assert it stays active when NDEBUG is defined.
void require(bool condition)
{
    if (!condition)
        abort();
}

RhpBinary bytes(const unsigned char* data, size_t size)
{
    // An empty payload skips append and gives a default-built block, whose data pointer FenceAfter
    // tests before use.
    RhpBinary b;
    if (size != 0)
        b.append(data, static_cast<unsigned int>(size));
    return b;
}

// A block keeps a zero byte after its end: fenced off, so that the sanitizer sees a read of it.
class FenceAfter
{
public:
    // The block must neither grow nor go away while the fence stands, since the address is taken
    // once here and used again in the destructor.
    explicit FenceAfter(const RhpBinary& block)
        : at(block.getData() ? block.getData() + block.getSize() : nullptr)
    {
#if OVIK_FUZZ_ASAN
        if (at)
            ASAN_POISON_MEMORY_REGION(at, 1);
#endif
    }
    // Lifts the mark while the memory still belongs to the block. That holds because the caller
    // declares the fence after the block, and locals are destroyed in reverse order.
    ~FenceAfter()
    {
#if OVIK_FUZZ_ASAN
        if (at)
            ASAN_UNPOISON_MEMORY_REGION(at, 1);
#endif
    }
    // A copy would lift the fence in its own destructor while the first object still counts on it.
    FenceAfter(const FenceAfter&) = delete;
    FenceAfter& operator=(const FenceAfter&) = delete;

private:
    const unsigned char* at;
};

// Compares bytes from up to, but not including, to; a block shorter than to counts as different.
// from must not be above to, because the unsigned length to - from would wrap to a huge value.
bool sameBytes(const RhpBinary& a, const RhpBinary& b, unsigned int from, unsigned int to)
{
    return a.getSize() >= to && b.getSize() >= to &&
           std::memcmp(a.getData() + from, b.getData() + from, to - from) == 0;
}

// One fixed tool for the calls that need tool data, so both directions of a round trip work with
// the same gear ratio and torque limit. The setters write through to the characteristics object
// the tool hands out.
ToolParameters batteryTool()
{
    ToolParameters tool;
    tool.getItsToolCharacteristics()->setTToolFamily(4);
    tool.getItsToolCharacteristics()->setRGearRatio(10);
    tool.getItsToolCharacteristics()->setRToolMaximumTorque(50);
    return tool;
}

// Read, built again, read back: every integer field the block carries comes back (the
// current is rounded to whole amperes, a full speed of an unknown revision is sent as 0),
// and a second pass gives the same block.
void motorParameters(BatteryToolAPIAdapter& adapter, const RhpBinary& received)
{
    const ToolParameters tool = batteryTool();
    MotorParameters params;
    // A refused block is a valid outcome and ends the test. Once the read succeeds, though, the
    // build has to succeed as well.
    if (adapter.extractFrameMotorParameters(received, params, tool) != 0)
        return;
    RhpBinary built;
    require(adapter.buildFrameMotorParameters(built, params, tool));
    require(built.getSize() == received.getSize());
    // Bytes 36 to 39 are left out because the current there is rounded, so the received value need
    // not come back bit for bit.
    require(sameBytes(built, received, 0, 36) && sameBytes(built, received, 40, 104));
    const unsigned rev = params.getRevision(), minor = params.getRevisionMinor();
    // The full speed in bytes 104 to 107 has to match just for revisions 3.0 to 3.2 and 1.4. A
    // block marked 3.3, for example, is built with 0 there whatever was received.
    if ((rev == 3 && minor <= 2) || (rev == 1 && minor == 4))
        require(sameBytes(built, received, 104, 108));
    MotorParameters again;
    require(adapter.extractFrameMotorParameters(built, again, tool) == 0);
    RhpBinary rebuilt;
    require(adapter.buildFrameMotorParameters(rebuilt, again, tool));
    // Here the whole block is compared, bytes 36 to 39 included: the first pass has already
    // rounded the current, so a second one must not change it.
    require(rebuilt == built);
}

// Any values, not-a-numbers and infinities included: refused, or a block that reads back.
void motorParametersBuilt(BatteryToolAPIAdapter& adapter, Values& v)
{
    const ToolParameters tool = batteryTool();
    MotorParameters params;
    // Revision and minor both fall in 0 to 3, a range small enough that 3.0 to 3.2 come up often
    // among the combinations that may be refused.
    params.setRevision(v.u16() % 4);
    params.setRevisionMinor(v.u16() % 4);
    // The order of this table decides which payload bytes feed which setter. The 30 setters take 8
    // bytes each, so a full set uses 4 for the revisions, 240 here and 8 for the two pulse speeds,
    // 252 in all; a shorter payload leaves the last values at zero.
    void (MotorParameters::*const reals[])(double) = {&MotorParameters::setPosPGain,
                                                      &MotorParameters::setPosIGain,
                                                      &MotorParameters::setPosControllerLimit,
                                                      &MotorParameters::setSpeedPGain,
                                                      &MotorParameters::setSpeedIGain,
                                                      &MotorParameters::setSpeedDGain,
                                                      &MotorParameters::setRotorInertia,
                                                      &MotorParameters::setSpeedControllerLimit,
                                                      &MotorParameters::setIQSetLimit,
                                                      &MotorParameters::setIQPGain,
                                                      &MotorParameters::setIQIGain,
                                                      &MotorParameters::setPsiM,
                                                      &MotorParameters::setRConst,
                                                      &MotorParameters::setFRConst,
                                                      &MotorParameters::setUQOutputLimit,
                                                      &MotorParameters::setIDPGain,
                                                      &MotorParameters::setIDIGain,
                                                      &MotorParameters::setUDDecoup,
                                                      &MotorParameters::setUDOutputLimit,
                                                      &MotorParameters::setAngleSensorDelay,
                                                      &MotorParameters::setTorquePGain,
                                                      &MotorParameters::setTorqueIGain,
                                                      &MotorParameters::setTorqueDGain,
                                                      &MotorParameters::setTorqueControllerLimit,
                                                      &MotorParameters::setTuneCurrent,
                                                      &MotorParameters::setFullSpeed,
                                                      &MotorParameters::setPulseAngularShift,
                                                      &MotorParameters::setPulseBackwardPower,
                                                      &MotorParameters::setPulsePrevailingBackwardPower,
                                                      &MotorParameters::setPulsePrevailingAngularShift};
    for (auto set : reals)
        (params.*set)(v.real());
    params.setPulseFullSpeed(v.u32());
    params.setPulseFullSpeedLowVoltage(v.u32());
    RhpBinary built;
    // Refusal is the expected answer for values the block cannot carry. After a successful build
    // each later step is required to work.
    if (!adapter.buildFrameMotorParameters(built, params, tool))
        return;
    MotorParameters again;
    require(adapter.extractFrameMotorParameters(built, again, tool) == 0);
    RhpBinary rebuilt;
    require(adapter.buildFrameMotorParameters(rebuilt, again, tool));
    // The rounded current in bytes 36 to 39 is skipped again, but the tail is compared to its end.
    // The full speed must therefore settle after one build for any revision that is accepted.
    require(sameBytes(rebuilt, built, 0, 36) && sameBytes(rebuilt, built, 40, built.getSize()));
}

// Where each stack byte carries the sum of both stacks, a read cannot split them
// again: a unit read back keeps the stacks of the unit it was built from (no
// controller here, so the effective stacks are the configured ones).
void keepCurveStacks(TUConfig& read, const TUConfig& from)
{
    // Has to run after the read that fills the unit and before the next build. Otherwise that
    // build would start from the sums, and its stack bytes would differ from those of the block
    // before.
    read.setUiCurveOkStack(from.getEffectiveCurveOkStack());
    read.setUiCurveNokStack(from.getEffectiveCurveNokStack());
}

// A unit read from the block builds a block that reads and builds to itself.
void tuConfig(BatteryToolAPIAdapter& adapter, const RhpBinary& received)
{
    TUConfig unit;
    // Both units in this test get the same id, so a difference between their blocks cannot come
    // from it.
    unit.setUiTUId(1);
    if (adapter.extractFrameTUConfig(received, &unit) != 0)
        return;
    RhpBinary built;
    // This builder reports success as 1, while the extract calls report it as 0; mixing the two up
    // would turn the check around.
    require(adapter.buildFrameTUConfig(built, &unit) == 1);
    // Just the size is compared with the received block. Its content may differ, because the unit
    // keeps no more than the fields the reader takes from it.
    require(built.getSize() == received.getSize());
    TUConfig again;
    again.setUiTUId(1);
    require(adapter.extractFrameTUConfig(built, &again) == 0);
    keepCurveStacks(again, unit);
    RhpBinary rebuilt;
    require(adapter.buildFrameTUConfig(rebuilt, &again) == 1);
    require(rebuilt == built);
}

// A battery unit of any values: its block, where the version reads blocks, reads back and
// settles after one pass (a pass keeps only what the block carries).
void tuConfigBuilt(BatteryToolAPIAdapter& adapter, Values& v)
{
    TUConfig unit;
    unit.setTTypeTU(2);
    unit.setUiTUId(v.u8());
    TUConfigBT* bt = unit.newItsTUConfigBT();
    ToolConfig* tool = unit.newItsToolConfig();
    // Covers a tool that belongs to the unit and one that does not. With a unit id of 7 the tool
    // gets 7 or 8, depending on the low bit of the next byte.
    tool->setUiToolId(v.flag() ? unit.getUiTUId() : unit.getUiTUId() + 1);
    unit.setBAbortRunningAPWhenAnotherAPRequested(v.flag());
    unit.setBExecuteIdentifierAction(v.flag());
    unit.setBStoreIdentifierInResult(v.flag());
    unit.setBStoreNonTighteningResults(v.flag());
    unit.setTLockOnReject(v.i32());
    unit.setTPSetSelectionSource(v.i32());
    unit.setTRunningMode(v.i32());
    unit.setTRunReverseMode(v.i32());
    unit.setBCurveEnabled(v.flag());
    unit.setUiCurveOkStack(v.u32());
    unit.setUiCurveNokStack(v.u32());
    unit.setUiMaxCurveSamplePoint(v.u32());
    unit.setBWaitAckResult(v.flag());
    bt->setBSoundEnabled(v.flag());
    for (int type = 1; type <= 3; ++type)
    {
        // A type that is switched off uses one payload byte, and one that is switched on uses 14:
        // two flags and three 4-byte values. The fields after the loop therefore read from a place
        // that depends on these flags.
        if (!v.flag())
            continue;
        BTBuzzerConfig* buzzer = bt->newItsBTBuzzerConfig(type);
        buzzer->setBIsEntryEnabled(v.flag());
        buzzer->setUiBuzzerBeepCount(v.u32());
        buzzer->setTBuzzerBeepType(v.i32());
        buzzer->setTBuzzerBeepFreq(v.i32());
    }
    bt->setBTighteningOfflineProhibited(v.flag());
    bt->setTTorqueUnit(v.i32());
    bt->setTToolNetworkSenderPower(v.i32());
    bt->setTWorkingMode(v.i32());
    bt->setUiDisplayMode(v.u32());
    bt->setBDisplayModuleEnable(v.flag());
    bt->setIToolPowerSavingMode(v.i32());
    bt->setIToolPowerOffTime(v.i32());
    bt->setIToolDisplayStandbyTime(v.i32());
    bt->setBBlockIfResultFifoFull(v.flag());
    bt->setBBlockIfCurveFifoFull(v.flag());
    bt->setTSpeedUnit(v.i32());
    bt->setTLanguage(v.i32());
    bt->setBAutoAdaptivePSet(v.flag());
    bt->setTBatteryAllowedMode(v.i32());
    bt->setBPulsePrevailingControlModeAllowed(v.flag());
    tool->setTTriggerConfig(v.i32());
    tool->setUiTriggerSafetyTimeMs(v.u32());
    // Half of the flag values leave the tool without a scanner configuration, so the builder has
    // to cope with both cases.
    if (v.flag())
    {
        ScannerConfig* scanner = tool->newItsScannerConfig();
        scanner->setUiMaxScanTime(v.u32());
        // One byte feeds six start conditions, one bit each; its two upper bits have no effect.
        const std::uint8_t mask = v.u8();
        scanner->setBStartWithScanButton(mask & 0x01);
        scanner->setBStartWithScanInputEvent(mask & 0x02);
        scanner->setBStartWithHandleTrigger(mask & 0x04);
        scanner->setBStartWithFrontTrigger(mask & 0x08);
        scanner->setBStartWithFunctionTrigger(mask & 0x10);
        scanner->setBStartWithMiddleCourseTrigger(mask & 0x20);
    }
    RhpBinary built;
    if (adapter.buildFrameTUConfig(built, &unit) != 1)
        return;
    TUConfig read;
    read.setUiTUId(1);
    // Code 12 has to be told apart from the other failures: it ends the test quietly, while any
    // other nonzero code for a block the adapter has just built is an error.
    const int code = adapter.extractFrameTUConfig(built, &read);
    if (code == 12)
        return; // a version that only writes the block
    require(code == 0);
    RhpBinary second;
    // The first and second block are compared by size alone, because the unit may hold values that
    // the first block could not carry. From the second block on nothing more may be lost, so the
    // third has to equal it byte for byte.
    require(adapter.buildFrameTUConfig(second, &read) == 1 && second.getSize() == built.getSize());
    TUConfig again;
    again.setUiTUId(1);
    require(adapter.extractFrameTUConfig(second, &again) == 0);
    keepCurveStacks(again, read);
    RhpBinary third;
    require(adapter.buildFrameTUConfig(third, &again) == 1 && third == second);
}

// User information and accessories of any values: refused, or a block that reads back.
void recordsBuilt(BatteryToolAPIAdapter& adapter, Values& v)
{
    UsrInfoBT info;
    info.setTStatus(v.i32());
    info.setTSource(v.i32());
    info.setTId(v.i32());
    info.getItsUniqueIdentifier()->setGuidPart1(v.u32());
    // The high half is read in its own statement, so its four bytes come first in the payload.
    // With the top bit set the cast gives a negative number of seconds, which tests dates before
    // the epoch.
    const std::uint64_t seconds = v.u32();
    info.getTDate()->setSeconds(static_cast<std::int64_t>((seconds << 32) | v.u32()));
    RemovableAccessoryForBT accessory;
    accessory.setRCalibrationValueCoeff(v.real());
    accessory.setRTorqueCurrentFactorCoeff(v.real());
    accessory.setRGearRatio(v.real());
    accessory.setREfficiencyCoeff(v.real());
    accessory.setRMaxInputTorque(v.real());
    accessory.setRReindexMaxSpeed(v.real());
    accessory.setUiReindexMaxTorque(v.i32());
    accessory.setTRotationDirection(v.i32());
    accessory.setUiID(v.u32());
    accessory.setBInverter(v.flag());
    accessory.setBIsTubeNutAccessory(v.flag());
    // The accessory gets the same date as the user information, so no further payload bytes are
    // spent on it.
    accessory.getACalibrationDate().setSeconds(info.getTDate()->getSeconds());
    // The whole remaining payload becomes the text, with its length kept: it may be empty, longer
    // than the field, or hold zero bytes in the middle. Both records get the same text.
    const std::string text(reinterpret_cast<const char*>(v.rest()), v.left());
    info.setSTxt(text);
    accessory.setSDescription(text);

    RhpBinary built;
    if (adapter.buildFrameUsrInfo(built, &info))
    {
        UsrInfoBT back;
        require(adapter.extractFrameUsrInfo(&back, built) == 0);
        // However long the text was when the block was built, no more than 26 characters may come
        // back.
        require(back.getSTxt().size() <= 26);
    }
    // The accessory is built whether or not the user information was accepted, and it starts from
    // an empty block.
    built.clear();
    if (adapter.buildFrameRemovableAccessoryParameter(built, &accessory))
    {
        RemovableAccessoryForBT back;
        require(adapter.extractFrameRemovableAccessoryParameter(&back, built) == 0);
    }
}

// Each block built from the set reads back.
void buildLocksReadable(BatteryToolAPIAdapter& adapter, const ToolLocksBT& locks)
{
    // One set of locks may be spread over several blocks. Each is read into a fresh set and just
    // the return code is checked, so a set that yields no block at all passes too.
    std::list<RhpBinary> frames;
    adapter.buildFrameToolLocks(frames, locks);
    for (const RhpBinary& frame : frames)
    {
        ToolLocksBT back;
        require(adapter.extractFrameToolLocks(back, frame) == 0);
    }
}

void toolLocks(BatteryToolAPIAdapter& adapter, const RhpBinary& received)
{
    ToolLocksBT locks;
    if (adapter.extractFrameToolLocks(locks, received) == 0)
        buildLocksReadable(adapter, locks);
}

void toolLocksBuilt(BatteryToolAPIAdapter& adapter, Values& v)
{
    // Two sets in a row: the frame keeps the folded locks between builds.
    for (int round = 0; round < 2; ++round)
    {
        ToolLocksBT locks;
        // The attribute is 0, 1 or 2, and the set holds 0 to 39 locks, so an empty set and one
        // with many locks are both reached.
        locks.setAttribute(v.u8() % 3);
        const unsigned count = v.u8() % 40;
        for (unsigned i = 0; i < count; ++i)
        {
            // Ids run from -65536 to 65535: the value 5 stays 5, or becomes 5 - 65536 = -65531
            // when the flag is set. Nothing keeps them distinct, so a set may hold the same id
            // twice.
            const std::int32_t id = static_cast<std::int32_t>(v.u16()) - (v.flag() ? 0x10000 : 0);
            // The new lock is handed to the set; no pointer to it is kept here.
            locks.addLock(new ToolLockBT(id, static_cast<std::int32_t>(v.u32())));
        }
        buildLocksReadable(adapter, locks);
    }
}

void customizedProtocol(BatteryToolAPIAdapter& adapter, Values& v)
{
    UniqueIdentifier guid;
    guid.setGuidPart1(v.u32());
    guid.setGuidPart2(v.u32());
    guid.setGuidPart3(v.u32());
    guid.setGuidPart4(v.u32());
    int value = v.i32();
    // The identifier and the value take the first 20 payload bytes, and what is left, possibly
    // nothing, is the protocol data. Just the identifier is compared after the read.
    const RhpBinary data = bytes(v.rest(), v.left());
    RhpBinary built;
    if (adapter.buildFrameCustomizedProtocolInfo(built, guid, value, data) != 0)
        return;
    UniqueIdentifier back;
    require(adapter.extractFrameCustomizedProtocolInfo(&back, built) == 0);
    require(back == guid);
}

void removableAccessory(BatteryToolAPIAdapter& adapter, const RhpBinary& received)
{
    RemovableAccessoryForBT accessory;
    if (adapter.extractFrameRemovableAccessoryParameter(&accessory, received) != 0)
        return;
    RhpBinary built;
    // Reading may accept values that building refuses, so a refusal here ends the test without an
    // error.
    if (!adapter.buildFrameRemovableAccessoryParameter(built, &accessory))
        return;
    RemovableAccessoryForBT again;
    require(adapter.extractFrameRemovableAccessoryParameter(&again, built) == 0);
}

void userInfo(BatteryToolAPIAdapter& adapter, const RhpBinary& received)
{
    UsrInfoBT info;
    if (adapter.extractFrameUsrInfo(&info, received) != 0)
        return;
    RhpBinary built;
    if (!adapter.buildFrameUsrInfo(built, &info))
        return;
    UsrInfoBT again;
    require(adapter.extractFrameUsrInfo(&again, built) == 0);
    // Just the id and the identifier have to survive the round trip; status, source, date and text
    // are not compared.
    require(again.getTId() == info.getTId() &&
            *again.getItsUniqueIdentifier() == *info.getItsUniqueIdentifier());
}

// Offers the same block to one reader after another. Each decides for itself whether to accept it,
// and a reader of limits or filter frequencies that does must lead to a builder that gives the
// bytes back.
void limits(BatteryToolAPIAdapter& adapter, const RhpBinary& received, bool pulse)
{
    int a = 0, b = 0, c = 0, d = 0;
    if (adapter.extractFrameToolMaxAcceleration(received, a, b, c, d) == 0)
    {
        RhpBinary built;
        require(adapter.buildFrameToolMaxAcceleration(built, a, b, c, d));
        require(built == received);
    }
    double max = 0, maxLow = 0, cont = 0, contLow = 0;
    // Handed over as a variable of its own, because the call may change it; the build then uses
    // the value as the read left it.
    bool bPulse = pulse;
    if (adapter.extractFrameToolMaxTorque(received, bPulse, max, maxLow, cont, contLow) == 0)
    {
        RhpBinary built;
        require(adapter.buildFrameToolMaxTorque(built, bPulse, max, maxLow, cont, contLow));
        require(built.getSize() == received.getSize());
        // A tool that is not a pulse tool sends no continuous torques.
        require(sameBytes(built, received, 0, 4));
        if (pulse)
            require(built == received);
    }
    double min = 0, minLow = 0;
    if (adapter.extractFrameToolMinTorque(received, min, minLow) == 0)
    {
        RhpBinary built;
        require(adapter.buildFrameToolMinTorque(built, min, minLow));
        require(built == received);
    }
    int frequency = 0, software = 0;
    if (adapter.extractFrameTorqueFilterFrequency(received, frequency, software) == 0)
    {
        RhpBinary built;
        require(adapter.buildFrameTorqueFilterFrequency(built, static_cast<unsigned>(frequency),
                                                        static_cast<unsigned>(software)));
        require(built == received);
    }
    int tightenings = 0, pulses = 0;
    // There is no builder to compare with, so the call is made for its memory accesses alone and
    // the result is ignored.
    adapter.extractFrameTighteningCounter(received, tightenings, pulses);
}

void limitsBuilt(BatteryToolAPIAdapter& adapter, Values& v)
{
    const bool pulse = v.flag();
    // Initializers in braces are evaluated from left to right, so the four torques are taken in
    // payload order.
    const double torques[4] = {v.real(), v.real(), v.real(), v.real()};
    RhpBinary built;
    if (adapter.buildFrameToolMaxTorque(built, pulse, torques[0], torques[1], torques[2], torques[3]))
    {
        bool bPulse = pulse;
        double back[4];
        // Just the return code is checked, not the torques, which may be any doubles at all.
        require(adapter.extractFrameToolMaxTorque(built, bPulse, back[0], back[1], back[2], back[3]) == 0);
    }
    // Uses the first two torques again, so the maximum and the minimum block are tested with the
    // same values.
    if (adapter.buildFrameToolMinTorque(built, torques[0], torques[1]))
    {
        double min = 0, minLow = 0;
        require(adapter.extractFrameToolMinTorque(built, min, minLow) == 0);
    }
    const int accelerations[4] = {v.i32(), v.i32(), v.i32(), v.i32()};
    if (adapter.buildFrameToolMaxAcceleration(built, accelerations[0], accelerations[1], accelerations[2],
                                              accelerations[3]))
    {
        int back[4];
        require(adapter.extractFrameToolMaxAcceleration(built, back[0], back[1], back[2], back[3]) == 0);
        // Of the four accelerations, the first two must come back unchanged; the other two just
        // have to be readable.
        require(back[0] == accelerations[0] && back[1] == accelerations[1]);
    }
    if (adapter.buildFrameTorqueFilterFrequency(built, v.u32(), v.u32()))
    {
        int frequency = 0, software = 0;
        require(adapter.extractFrameTorqueFilterFrequency(built, frequency, software) == 0);
    }
    // Going through a signed byte gives -128 to 127, so negative families and types are tried as
    // well: 0xFF becomes -1.
    int family = static_cast<int>(static_cast<std::int8_t>(v.u8()));
    int type = static_cast<int>(static_cast<std::int8_t>(v.u8()));
    const std::uint8_t flags = v.u8();
    if (adapter.buildFrameToolType(built, family, type, flags & 1, flags & 2, flags & 4, flags & 8))
    {
        int f = 0, t = 0;
        bool same = false, p = false, sound = false, display = false;
        require(adapter.extractFrameToolType(built, f, t, same, p, sound, display) == 0);
        // Family, type and the flag from bit 0 must come back. The pulse, sound and display flags
        // are not compared here, but toolType checks all six values for a received block.
        require(f == family && t == type && same == ((flags & 1) != 0));
    }
}

void toolType(BatteryToolAPIAdapter& adapter, const RhpBinary& received)
{
    int family = 0, type = 0;
    bool same = false, pulse = false, sound = false, display = false;
    if (adapter.extractFrameToolType(received, family, type, same, pulse, sound, display) != 0)
        return;
    RhpBinary built;
    if (!adapter.buildFrameToolType(built, family, type, same, pulse, sound, display))
        return; // API 32 to 36 refuse a pulse tool
    int f = 0, t = 0;
    bool s = false, p = false, so = false, d = false;
    require(adapter.extractFrameToolType(built, f, t, s, p, so, d) == 0);
    // The rebuilt block is compared through its values rather than its bytes, so bytes that the
    // reader ignores may differ.
    require(f == family && t == type && s == same && p == pulse && so == sound && d == display);
}

void records(BatteryToolAPIAdapter& adapter, const RhpBinary& received)
{
    ToolContextBT context;
    if (adapter.extractFrameToolContext(&context, received) == 0)
    {
        // The adapter only reads the context; the frame also writes it.
        BTFrameToolContextV32 frame;
        RhpBinary built;
        require(frame.build(built, &context));
        ToolContextBT again;
        require(adapter.extractFrameToolContext(&again, built) == 0);
        require(again.getUiContextValue1() == context.getUiContextValue1() &&
                again.getUiContextValue2() == context.getUiContextValue2());
    }
    ADCDriver3BT adc;
    // The code is ignored, as for the other readers here without a follow-up check: any answer
    // will do as long as the fence behind the block is not touched.
    adapter.extractFrameADCDriver3(&adc, received);
    CommModuleInfo module;
    if (adapter.extractFrameCommModule(received, module) == 0)
    {
        RhpBinary built;
        require(adapter.buildFrameCommModule(built, module));
        // This block must come back byte for byte, so the reader has to keep each byte it accepts
        // or refuse the block.
        require(built == received);
    }
    int type = 0, version = 0, info3 = 0, info4 = 0;
    adapter.extractFrameBatteryInfos(received, type, version, info3, info4);
    int status = 0, progression = 0;
    adapter.extractFrameGetGyroCalibrationStatus(status, progression, received);
    unsigned first = 0, second = 0;
    adapter.extractFrameGetTuningStatus(first, second, received);
    std::string text;
    adapter.extractFrameSAPProtocol(received, text);
    // Holds for a refused block as well, where the string must not have grown past 16 characters
    // either.
    require(text.size() <= 16);
    bool standAlone = false;
    adapter.extractFrameWirelessMode(received, standAlone);
    int pset = -1;
    if (adapter.extractFrameRemoteControlPsetLoad(pset, received) == 0)
    {
        RhpBinary built;
        // This builder reports success as 0, unlike the bool builders above. Any program number
        // the reader accepts has to be accepted for writing too.
        require(adapter.buildFrameRemoteControlPsetLoad(built, pset) == 0);
    }
    // The array just gives each of the seven outputs a place of its own; the values are not looked
    // at.
    bool bits[7];
    adapter.extractFrameDisplayButtonsStatus(received, bits[4], bits[5], bits[6], bits[3], bits[2], bits[1],
                                             bits[0]);
}

void identifiers(BatteryToolAPIAdapter& adapter, const RhpBinary& received)
{
    std::string identifier;
    // An identifier taken from the block cannot be longer than the block itself.
    if (adapter.extractBTFrameIdentifier(identifier, received) == 0)
        require(identifier.size() <= received.getSize());
    UniqueIdentifier guid;
    adapter.extractFrameCustomizedProtocolInfo(&guid, received);
    UniqueIdentifier marker;
    if (adapter.extractFrameDataMarker(&marker, received) == 0)
    {
        RhpBinary built;
        require(adapter.buildFrameDataMarker(built, &marker) == 0);
        require(built == received);
    }
    // Each list reader gets an identifier of its own, so none starts from what another has left
    // behind.
    UniqueIdentifier lists[4];
    adapter.extractFrameAPListGUID(&lists[0], received);
    adapter.extractFrameLocalProgramListGUID(&lists[1], received);
    adapter.extractFramePSetListGUID(&lists[2], received);
    adapter.extractFrameRAListGUID(&lists[3], received);
    TightCode code(1);
    if (adapter.extractFrameTightCode(received, &code) == 0)
    {
        RhpBinary built;
        // The build runs on a code filled from received bytes; its result is not checked.
        adapter.buildFrameTightCode(built, &code);
    }
    PSetBTInfos infos;
    adapter.extractFramePsetInfos(received, &infos);
}

void events(BatteryToolAPIAdapter& adapter, const RhpBinary& received)
{
    std::list<Enum_BTToolEvent> first, second;
    int c1 = 0, c2 = 0, c3 = 0;
    unsigned char has3 = 0;
    if (adapter.extractFrameToolEvent(first, second, c1, c2, c3, has3, received) == 0)
    {
        // The event bits the version knows come back; the 8-byte answer has the third event.
        const unsigned char known = received.getSize() == 8 ? 0x07 : 0x03;
        RhpBinary built;
        require(adapter.buildFrameToolEvent(built, first, second));
        // The known bits of both event bytes must come back and the others must be gone. In an
        // 8-byte answer 0xFF is expected as 0x07, and in any other accepted size as 0x03.
        require(built.getSize() == 2 && built.getData()[0] == (received.getData()[0] & known) &&
                built.getData()[1] == (received.getData()[1] & known));
    }
    // Both calls run even if the block was refused as an event answer, since they read other
    // layouts from the same bytes.
    adapter.extractFrameToolEventCounters(c1, c2, c3, has3, received);
    unsigned results = 0, ok = 0, nok = 0, total = 0;
    bool byType = false;
    adapter.extractFrameResultCount(results, ok, nok, byType, total, received);
}

// The requests the program writes to the tool, from any values.
void commands(BatteryToolAPIAdapter& adapter, Values& v)
{
    // One output block is used for the whole row of requests, and their results are ignored: a
    // builder may refuse any value, but it must not crash or write out of bounds.
    RhpBinary out;
    const int mode = v.i32();
    adapter.buildFrameRemoteControlModeSelect(out, mode);
    adapter.buildFrameRemoteControlModeSelectFixture(out, mode);
    adapter.buildFrameRemoteControlStart(out, v.flag(), v.i32());
    adapter.buildFrameRemoteControlStartFixture(out, v.flag());
    adapter.buildFrameRemoteControlPsetLoad(out, v.i32());
    adapter.buildFrameScreenTestSelect(out, v.i32());
    adapter.buildFrameStartStopTuning(out, v.flag());
    adapter.buildFrameSetLegacyMode(out, v.flag());
    adapter.buildFrameToolOutputs(out, v.u32());
    adapter.buildFrameWirelessMode(out, v.flag());
    adapter.buildFrameDisplayButtonsStatus(out);
    adapter.buildFrameSAPProtocol(out);
    adapter.buildFrameSendNetworkParameters(out, v.u32(), v.u32(), v.u32());
    std::list<Enum_BTMaintenanceService> services;
    const bool enter = v.flag();
    // Adds 0 to 15 services. The signed byte also gives numbers that may match no service, and the
    // same service may appear twice.
    for (unsigned n = v.u8() % 16; n > 0; --n)
        services.push_back(static_cast<Enum_BTMaintenanceService>(static_cast<std::int8_t>(v.u8())));
    adapter.buildFrameSetMaintenanceMode(out, enter, services);
    std::list<RhpBinary> nand;
    adapter.buildFrameFormatNand(nand, v.u16());
    std::list<Enum_BTToolEvent> first, second;
    // Adds 0 to 7 events at two payload bytes each: a flag that picks the list and a signed byte
    // for the event.
    for (unsigned n = v.u8() % 8; n > 0; --n)
        (v.flag() ? first : second)
            .push_back(static_cast<Enum_BTToolEvent>(static_cast<std::int8_t>(v.u8())));
    adapter.buildFrameToolEvent(out, first, second);
    CommModuleInfo module;
    module.moduleType = v.i32();
    module.ucField2 = v.u8();
    module.uiField3 = v.u32();
    module.ucField4 = v.u8();
    module.ucField5 = v.u8();
    module.ucField6 = v.u8();
    module.ucField7 = v.u8();
    module.bField8 = v.flag();
    module.ucField9 = v.u8();
    module.ucField10 = v.u8();
    RhpBinary built;
    if (adapter.buildFrameCommModule(built, module))
    {
        CommModuleInfo back;
        // All fields are compared, so the builder has to refuse a module whose values do not fit
        // the block rather than shorten them.
        require(adapter.extractFrameCommModule(built, back) == 0 && back == module);
    }
}

// The other blocks of a session handed over by the adapter, or answered with its empty relation.
void sessionBlocks(BatteryToolAPIAdapter& adapter, const RhpBinary& received)
{
    // These frames have targets of their own; their many log lines would only slow this one down.
    struct QuietLog
    {
        // The destructor restores DEBUG2, the level set in LLVMFuzzerInitialize, when
        // sessionBlocks ends. The two places have to name the same level, or later inputs would
        // run with another one.
        QuietLog() { Loggable::setLogLevel(Loggable::CRITICAL); }
        ~QuietLog() { Loggable::setLogLevel(Loggable::DEBUG2); }
    } quiet;
    ToolParameters tool = batteryTool();
    // Room for the torques and speeds of the programs.
    tool.getItsToolCharacteristics()->setRToolMaximumTorque(800);
    tool.getItsToolCharacteristics()->setRToolMaximumSpeed(1000);
    Result result;
    int corrupted = -1;
    adapter.extractFrameResult(&result, received, &tool, 1, 1, &corrupted);
    // A second, fresh result, so the live reader does not depend on what the stored-result reader
    // has filled in.
    Result live;
    adapter.extractFrameLiveResult(&live, received, &tool, 1, 1);
    Curve curve;
    adapter.extractFrameCurve(&curve, received, &tool, 1, 2);
    adapter.checkCurveSize(received.getSize());
    adapter.checkResultSize(received.getSize());
    AssemblyProcess process;
    adapter.extractFrameAP(&process, received);
    AssemblyProcess inRam;
    adapter.extractFrameAPInRAM(&inRam, received);
    APListBT apList;
    adapter.extractFrameAPList(&apList, received);
    APSelectBT apSelect;
    adapter.extractFrameAPSelect(&apSelect, received);
    PSetListBT psetList;
    adapter.extractFramePSetList(&psetList, received);
    PSetSelectBT psetSelect;
    adapter.extractFramePSetSelect(&psetSelect, received);
    // The reader may put new objects into these two pointers, and this function has to delete
    // them. Both start as null, so the deletes do no harm if nothing was created.
    Cycle* pset = nullptr;
    RunReverseParam* runReverse = nullptr;
    adapter.extractFrameLocalProgram(pset, 1, received, &tool, runReverse);
    delete pset;
    delete runReverse;
    // Must be cleared before the second call: if the reader returned without setting it, the
    // delete below would free the first object again.
    pset = nullptr;
    adapter.extractFrameLocalProgram(pset, 1, received);
    delete pset;
}

// The parts the frames carry, at a place that holds exactly their bytes.
void partialFrames(Values& v)
{
    // A copy on the heap with exact bounds lets the sanitizer catch a read or write past a part.
    // It is cut or filled with zeros to 21 bytes, so any payload, even an empty one, can be used.
    std::vector<unsigned char> field(v.rest(), v.rest() + v.left());
    field.resize(21);
    BTPartialFrameGUIDV32 guidPart;
    UniqueIdentifier guid;
    require(guidPart.extractGUID(&guid, field.data()) == 0);
    std::vector<unsigned char> out(16);
    require(guidPart.buildGUID(out.data(), &guid));
    // Any 16 bytes form a valid identifier and must come back unchanged.
    require(std::memcmp(out.data(), field.data(), 16) == 0);
    // The text form takes any string, too short, too long or malformed; it must stay inside the
    // same 16 bytes, whatever it returns.
    guidPart.buildGUID(out.data(), std::string(reinterpret_cast<const char*>(v.rest()), v.left()));

    BTPartialFrameDateTimeV32 datePart;
    TimeValue time(0);
    // Holds exactly 8 bytes, used first for reading and then for writing. The bytes are not
    // compared afterwards; both calls just have to succeed.
    std::vector<unsigned char> clock(field.begin(), field.begin() + 8);
    require(datePart.extractDateTime(&time, clock.data()) == 0);
    require(datePart.buildDateTime(clock.data(), &time));

    BTPartialFrameRemovableAcccessoryParamNumDataV32 numbers;
    RemovableAccessoryForBT accessory;
    require(numbers.extractRemovableAccessoryParamNumData(accessory, field.data()) == 0);
    std::vector<unsigned char> numeric(21);
    numbers.buildRemovableAccessoryParamNumData(numeric.data(), accessory);

    BTPartialFrameDescriptionV32 description;
    // The width is 0 to 31, taken from a byte the identifier test also uses: 0x47 is 71, and 71 %
    // 32 = 7. A width of 0 tests an empty field.
    const unsigned width = field[0] % 32;
    std::vector<unsigned char> text(width);
    // The text may be much longer than the field, so the builder has to stop at the given width.
    description.buildDescription(text.data(), width,
                                 std::string(reinterpret_cast<const char*>(v.rest()), v.left()));
}
} // namespace

// The fuzzer calls this once, before the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // No dump of a corrupted result reaches the system's folders.
    const char* tmp = std::getenv("TMPDIR");
    // The process id keeps parallel runs apart. The folder is named but not created here, so a
    // dump finds no place to be written.
    BTFrameResultFamily::setDumpDirectory(std::string(tmp ? tmp : "/tmp") + "/fuzz_adapter_frames_absent_" +
                                          std::to_string(getpid()));
    // Every log line is formatted (standard output is closed by the runner).
    Loggable::setLogLevel(Loggable::DEBUG2);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Both control bytes are needed; the payload behind them may be empty.
    if (size < 2)
        return 0;
    // Gives 28 to 63: a first byte of 0 selects 28, and 40 selects 28 + 4 = 32.
    const Enum_BTAPIVersion version = static_cast<Enum_BTAPIVersion>(28 + data[0] % 36);
    BatteryToolAPIAdapter adapter(version);
    // A copy, because the input is const and seal writes into the payload. Payloads under 4 bytes
    // or above 0xFFFF are left as they are, even with bit 6 set.
    std::vector<unsigned char> payload(data + 2, data + size);
    // With bit 6 of the second byte the harness writes the size field and the CRC, so that the
    // reading behind the envelope of the framed blocks is reached.
    if ((data[1] & 0x40) && payload.size() >= 4 && payload.size() <= 0xFFFF)
        BTFrameEnvelope::seal(payload.data(), static_cast<unsigned int>(payload.size()));
    const RhpBinary received = bytes(payload.data(), payload.size());
    const FenceAfter fence(received);
    // Reads the same bytes as the received block, after sealing, so with bit 6 set the builds see
    // the written size and checksum among their values.
    Values values(payload.data(), payload.size());
    // The operation shares its byte with the two flag bits. For each setting of the flags 64
    // values remain, enough to reach all 19 operations: 141 and 198 both select limits as a pulse
    // tool, the second one sealed. Another case would change the divisor, and saved inputs would
    // then select other operations.
    switch (data[1] % 19)
    {
    case 0:
        motorParameters(adapter, received);
        break;
    case 1:
        motorParametersBuilt(adapter, values);
        break;
    case 2:
        tuConfig(adapter, received);
        break;
    case 3:
        toolLocks(adapter, received);
        break;
    case 4:
        toolLocksBuilt(adapter, values);
        break;
    case 5:
        customizedProtocol(adapter, values);
        break;
    case 6:
        removableAccessory(adapter, received);
        break;
    case 7:
        userInfo(adapter, received);
        break;
    case 8:
        limits(adapter, received, (data[1] & 0x80) != 0);
        break;
    case 9:
        limitsBuilt(adapter, values);
        break;
    case 10:
        toolType(adapter, received);
        break;
    case 11:
        records(adapter, received);
        break;
    case 12:
        identifiers(adapter, received);
        break;
    case 13:
        events(adapter, received);
        break;
    case 14:
        commands(adapter, values);
        break;
    case 15:
        tuConfigBuilt(adapter, values);
        break;
    case 16:
        recordsBuilt(adapter, values);
        break;
    case 17:
        partialFrames(values);
        break;
    // Reached for remainder 18 alone, since 0 to 17 have their own cases.
    default:
        sessionBlocks(adapter, received);
        break;
    }
    return 0;
}
