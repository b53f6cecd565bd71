/*
 * Turns one macro list of attributes into a persistent record: the list is expanded once for the
 * public accessors and again for the private data members, so a name added there gains both
 * together. Loading starts from the defaults and takes values from a persistence support, and
 * storing hands them back in the same document order. Two loaded records, a controller's and a
 * module's, can be merged into a third, which its caller must have reset beforehand. The read
 * texts tie these steps together: loading keeps them, merging consults them, and storing leaves
 * them out. The list and the three hand-kept things beside it, the counts, the row type and the
 * static table, have to change together.
 */
#pragma once

#include "Loggable.h"
#include "PersistentItem.h"

#include <string>

// Every attribute of a controller's characteristics, in document order:
// LIMIT "ui" keys (int, -1 unset), TEXT "s" keys, FLAG "b" keys with a read
// text, PLAIN "b" keys without one. bIsPowerOverEthernetAvailable is the one
// PLAIN flag whose default is true.
#define OVIK_CHARACTERISTICS_ATTRIBUTES(LIMIT, TEXT, FLAG, PLAIN)                                            \
    LIMIT(ControllerType)                                                                                    \
    LIMIT(ZunoModel)                                                                                         \
    LIMIT(ZunoVersion)                                                                                       \
    TEXT(ZunoShortText)                                                                                      \
    TEXT(ZunoLongText)                                                                                       \
    TEXT(ZunoCustomer)                                                                                       \
    LIMIT(NbMaxResults)                                                                                      \
    LIMIT(NbMaxResultsAP)                                                                                    \
    LIMIT(NbMaxCurve)                                                                                        \
    LIMIT(NbMaxPsetVersions)                                                                                 \
    LIMIT(NbMaxGeoLocBoxPosition)                                                                            \
    LIMIT(NbMaxGeoLocPosition)                                                                               \
    LIMIT(NbMaxGeoLocPositionLoaded)                                                                         \
    LIMIT(NbMaxGeoLocPositionVersion)                                                                        \
    LIMIT(MaxNbOfEvents)                                                                                     \
    LIMIT(NbMaxSpindle)                                                                                      \
    LIMIT(NbMaxTU)                                                                                           \
    LIMIT(NbMaxBTTU)                                                                                         \
    LIMIT(NbMaxBTTUInternalAP)                                                                               \
    LIMIT(NbMaxBTTUStationMixed)                                                                             \
    LIMIT(NbMaxTotalTU)                                                                                      \
    LIMIT(NbMaxPset)                                                                                         \
    LIMIT(NbMaxPsetForOvikTU)                                                                                \
    LIMIT(NbMaxPsetLoaded)                                                                                   \
    LIMIT(NbMaxStep)                                                                                         \
    LIMIT(NbMaxAAForBTTU)                                                                                    \
    LIMIT(NbMaxAAForCabledTU)                                                                                \
    LIMIT(NbMaxAAForOvikTU)                                                                                  \
    LIMIT(NbMaxAP)                                                                                           \
    LIMIT(NbMaxAPForOvikTU)                                                                                  \
    LIMIT(NbMaxAPLoaded)                                                                                     \
    LIMIT(NbMaxBatchCount)                                                                                   \
    LIMIT(NbMaxSynchronousWorkgroupTools)                                                                    \
    LIMIT(NbMaxDrivesPerPowerbox)                                                                            \
    LIMIT(NbMaxDrives)                                                                                       \
    LIMIT(NbMaxPowerbox)                                                                                     \
    LIMIT(NbInternalInput)                                                                                   \
    LIMIT(NbInternalOutput)                                                                                  \
    FLAG(LearningMode)                                                                                       \
    FLAG(QuickStep)                                                                                          \
    FLAG(KVRHub)                                                                                             \
    FLAG(Vextra)                                                                                             \
    FLAG(KVR7HdlTool)                                                                                        \
    FLAG(KVR2HdlTool)                                                                                        \
    FLAG(KVR7Spindle)                                                                                        \
    FLAG(KVR2Spindle)                                                                                        \
    FLAG(KVRMatix)                                                                                           \
    FLAG(VirtualCable)                                                                                       \
    FLAG(Backup)                                                                                             \
    FLAG(ResultsOnZuno)                                                                                      \
    FLAG(PsetsAPsOnZuno)                                                                                     \
    FLAG(PsetRemoteProg)                                                                                     \
    FLAG(Webserver)                                                                                          \
    FLAG(KVRDK)                                                                                              \
    FLAG(RemoteProg)                                                                                         \
    FLAG(SimpleAP)                                                                                           \
    FLAG(StaticAP)                                                                                           \
    FLAG(DynamicAP)                                                                                          \
    FLAG(DistributedAP)                                                                                      \
    FLAG(OneAccessPoint)                                                                                     \
    FLAG(EmbeddedFieldbuses)                                                                                 \
    FLAG(OpenProtocol)                                                                                       \
    FLAG(TarvoProtocol)                                                                                      \
    FLAG(PendrakeProtocol)                                                                                   \
    FLAG(OlvantaProtocol)                                                                                    \
    FLAG(KelmarProtocol)                                                                                     \
    FLAG(ZantorProtocol)                                                                                     \
    FLAG(QZXMLProtocol)                                                                                      \
    FLAG(UlmeraSJC)                                                                                          \
    FLAG(HemuraProtocol)                                                                                     \
    FLAG(VarnelProtocol)                                                                                     \
    FLAG(BrevandelProtocolActivation)                                                                        \
    FLAG(Jog)                                                                                                \
    FLAG(Quenvard)                                                                                           \
    FLAG(SocketRelease)                                                                                      \
    FLAG(VibrationOnNok)                                                                                     \
    FLAG(TightTorqueCtrl)                                                                                    \
    FLAG(TightAngleCtrl)                                                                                     \
    FLAG(TightTqOrAngleCtrl)                                                                                 \
    FLAG(TightTqAndAngleCtrl)                                                                                \
    FLAG(TightYieldPt)                                                                                       \
    FLAG(TightTorqueRate)                                                                                    \
    FLAG(LoosTorqueCtrl)                                                                                     \
    FLAG(LoosAngleCtrl)                                                                                      \
    FLAG(SelfTapStd)                                                                                         \
    FLAG(SelfTapAdv)                                                                                         \
    FLAG(PrevalingBw)                                                                                        \
    FLAG(PrevalingFw)                                                                                        \
    FLAG(JumpStep)                                                                                           \
    FLAG(ActionOnNok)                                                                                        \
    FLAG(MotorCtlr2Speed)                                                                                    \
    FLAG(MotorCtlr3Speed)                                                                                    \
    FLAG(MotorAutoSpeed)                                                                                     \
    FLAG(HoldTorque)                                                                                         \
    FLAG(StepSynchro)                                                                                        \
    FLAG(TorqueSynchro)                                                                                      \
    FLAG(SeatingDetection)                                                                                   \
    FLAG(ZeroTorqueAngle)                                                                                    \
    FLAG(ECompass)                                                                                           \
    FLAG(BrakeRundownCtrl)                                                                                   \
    FLAG(BrakingCtrl)                                                                                        \
    FLAG(MonRehit)                                                                                           \
    FLAG(MonOverAllAngle)                                                                                    \
    FLAG(MonOverAllTime)                                                                                     \
    FLAG(MonCurrent)                                                                                         \
    FLAG(MonSlipOff)                                                                                         \
    FLAG(MonStickSlip)                                                                                       \
    FLAG(Mon2ndTorque)                                                                                       \
    FLAG(MonYieldPoint)                                                                                      \
    FLAG(MonTorqueRate)                                                                                      \
    FLAG(Mon2ndPartAngle)                                                                                    \
    FLAG(Mon2ndAngle)                                                                                        \
    FLAG(MonTime)                                                                                            \
    FLAG(ToolCalib)                                                                                          \
    FLAG(ToolCalibComplete)                                                                                  \
    FLAG(SynchronousWorkgroup)                                                                               \
    FLAG(SynchronousWorkgroupPrimary)                                                                        \
    TEXT(VersionNumberArg)                                                                                   \
    PLAIN(GeolocPosition)                                                                                    \
    PLAIN(RemovableAccessory)                                                                                \
    PLAIN(BatteryTool)                                                                                       \
    PLAIN(KVR7Node)                                                                                          \
    PLAIN(KVR7Station)                                                                                       \
    PLAIN(MultiKVR7)                                                                                         \
    PLAIN(EDU)                                                                                               \
    PLAIN(HalqAdvanced)                                                                                      \
    LIMIT(NbMaxWirelessAccessories)                                                                          \
    LIMIT(MaxPavorConfig)                                                                                    \
    LIMIT(MaxSynchronousWorkgroupPavorConfig)                                                                \
    LIMIT(OpenProtocolV2Level)                                                                               \
    PLAIN(IsPowerOverEthernetAvailable)

// The capability record of a tightening controller, read from a
// characteristics document (one "key : value" line per attribute). A flag's
// read text keeps the flag's value as the document wrote it, so that a merge
// tells a flag that a document set from one that holds its default. Holds
// data only: setters store what they are given.
class Characteristics : public PersistentItem, public virtual Loggable
{
public:
    // The member initializers further down apply before the constructor body runs: limits at -1,
    // texts empty, flags false. An attribute with another default, such as
    // bIsPowerOverEthernetAvailable, needs its value assigned on top of them. Loggable is a
    // virtual base, so a class derived from this one constructs Loggable itself, and whatever this
    // constructor passes to it is then ignored.
    Characteristics();
    // The record holds its ints, bools and strings by value and owns no raw resource, so the
    // default destructor is enough. A future member that owns something through a raw pointer
    // would end that, for the two copy operations below as well.
    ~Characteristics() override = default;
    // Copies member by member, so the read texts travel with the flags and a copy behaves in a
    // merge as its source does. The strings are duplicated, and later changes to one record don't
    // reach the other.
    Characteristics(const Characteristics& other) = default;
    // Replaces the whole record, not just the attributes that are set: a limit of -1 in the source
    // overwrites a limit of 250 here. Use Merge when values should be combined instead.
    Characteristics& operator=(const Characteristics& other) = default;

    // Every value and every read text equal.
    bool operator==(const Characteristics& other) const;
    // Defined as the negation of ==, so the two can't disagree. As read texts count in the
    // comparison, two records whose flags all have the same values still differ if a document set
    // a flag in one of them and the other merely holds the default.
    bool operator!=(const Characteristics& other) const { return !(*this == other); }

    // Mode 1 reads the attributes, 0 the attributes then the (empty) relation
    // pass, 2 the relation pass only. 0, or -1, -2, -5 from the support.
    int Load(PersistenceSupport& support, int mode) override;
    // From the defaults, every attribute by its key; upper bounds applied.
    void LoadAttributes(PersistenceSupport& support);
    // 0, or -1, -3, -4 from the support.
    int Store(PersistenceSupport& support) override;
    // Every attribute in document order; read texts are not written.
    void StoreAttributes(PersistenceSupport& support);
    // Gives the starting state that LoadAttributes builds on and that Merge expects. Reusing a
    // record as a merge target without this call risks mixing values from its earlier use into the
    // result. Read texts belong to that state too, since one left over would make a default look
    // like a value from a document.
    void resetToDefaults();
    // This record becomes the merge of a module's record over a controller's;
    // the caller resets it first. Lower bounds applied; never fails.
    void Merge(const Characteristics& controller, const Characteristics& module);

    // Empty because no attribute refers to another persistent item: all of them are plain values,
    // so there is no relation to drop.
    void cleanUpRelations() override {}
    // The name is a fixed literal, not derived from the C++ type. Renaming the class therefore
    // leaves it unchanged, and a derived class that doesn't override this method reports the same
    // name.
    std::string getPersistentClassName() const override { return "Characteristics"; }
    // Both arguments are unnamed because they are ignored. A link handed to this record is dropped
    // without an error, as the method returns nothing.
    void newLink(const std::string&, const std::string&) override {}

    // Counts of the attribute table: 39 limits, 4 texts, 79 flags with a read text, 9 without.
    static const int kNbLimits = 39;
    // Three of these sit near the top of the list, and VersionNumberArg comes much later, between
    // the last flag with a read text and the first plain one. The counts are per kind, so they say
    // nothing about where in the document a kind begins or ends.
    static const int kNbTexts = 4;
    // Each of these flags takes two data members, a bool and its string, but counts as one
    // attribute: 79 flags make 158 members and 79 rows. Moving a flag from FLAG to PLAIN lowers
    // this count by one, raises the next by one and leaves the total alone.
    static const int kNbReadFlags = 79;
    // Eight of these stand in one run, and IsPowerOverEthernetAvailable closes the list after four
    // limits. Having no read text, they give a merge only true or false to go by, with no sign of
    // whether a document wrote the value.
    static const int kNbPlainFlags = 9;

// The ## operator pastes the name onto each prefix, so ControllerType yields getUiControllerType,
// setUiControllerType and the member uiControllerType. The type is a signed int despite the
// prefix, because -1 has to be representable. A caller must test for -1 before using a limit as a
// size or a loop bound; the setter does no range check, and a value of -7 would be kept as -7.
#define OVIK_CHARACTERISTICS_LIMIT_ACCESSORS(name)                                                           \
    int getUi##name() const                                                                                  \
    {                                                                                                        \
        return ui##name;                                                                                     \
    }                                                                                                        \
    void setUi##name(int value)                                                                              \
    {                                                                                                        \
        ui##name = value;                                                                                    \
    }
// The getter returns a copy, so a pointer taken with c_str() directly on its result dangles once
// the full expression ends. Keep the returned string in a variable if the pointer is needed for
// longer.
#define OVIK_CHARACTERISTICS_TEXT_ACCESSORS(name)                                                            \
    std::string getS##name() const                                                                           \
    {                                                                                                        \
        return s##name;                                                                                      \
    }                                                                                                        \
    void setS##name(const std::string& value)                                                                \
    {                                                                                                        \
        s##name = value;                                                                                     \
    }
// Serves both kinds of flag, as the next macro builds on it. The B comes before the name as
// listed, so the last attribute reads getBIsPowerOverEthernetAvailable.
#define OVIK_CHARACTERISTICS_PLAIN_ACCESSORS(name)                                                           \
    bool getB##name() const                                                                                  \
    {                                                                                                        \
        return b##name;                                                                                      \
    }                                                                                                        \
    void setB##name(bool value)                                                                              \
    {                                                                                                        \
        b##name = value;                                                                                     \
    }
// The value and its read text have separate setters, and neither updates the other. After
// setBBackup(true) on a fresh record, bBackup is true while bBackupReadText is still empty, so the
// flag still looks like one that no document set. Code that wants such a flag to count as set in a
// merge must fill in the text too. The name is handed on to the macro above without ##, so a
// preprocessor macro called Backup, for example, would be expanded there and change the accessor
// names.
#define OVIK_CHARACTERISTICS_FLAG_ACCESSORS(name)                                                            \
    OVIK_CHARACTERISTICS_PLAIN_ACCESSORS(name)                                                               \
    std::string getB##name##ReadText() const                                                                 \
    {                                                                                                        \
        return b##name##ReadText;                                                                            \
    }                                                                                                        \
    void setB##name##ReadText(const std::string& value)                                                      \
    {                                                                                                        \
        b##name##ReadText = value;                                                                           \
    }
    // The four macro names are passed without parentheses, so they stay untouched as arguments and
    // expand only once the list puts a name in brackets behind them. They must therefore still be
    // defined at this point, and are removed just after it so that they don't leak into including
    // files. The list macro itself stays defined. The result is 420 inline methods: two for each
    // limit, text and plain flag, and four for each flag with a read text. Their bodies may use
    // members declared further down, since a class is complete inside its method bodies.
    OVIK_CHARACTERISTICS_ATTRIBUTES(OVIK_CHARACTERISTICS_LIMIT_ACCESSORS, OVIK_CHARACTERISTICS_TEXT_ACCESSORS,
                                    OVIK_CHARACTERISTICS_FLAG_ACCESSORS, OVIK_CHARACTERISTICS_PLAIN_ACCESSORS)
#undef OVIK_CHARACTERISTICS_LIMIT_ACCESSORS
#undef OVIK_CHARACTERISTICS_TEXT_ACCESSORS
#undef OVIK_CHARACTERISTICS_FLAG_ACCESSORS
#undef OVIK_CHARACTERISTICS_PLAIN_ACCESSORS

private:
// Starting at -1 keeps 0 free as a real value: a limit of 0 means none allowed, while -1 means
// nobody has given a limit.
#define OVIK_CHARACTERISTICS_LIMIT_MEMBER(name) int ui##name = -1;
// Needs no initializer, as a std::string starts out empty. There is no separate unset mark for
// texts, so a text written as empty and one never written look the same.
#define OVIK_CHARACTERISTICS_TEXT_MEMBER(name) std::string s##name;
// Applies to all nine plain flags alike, so the default of true for bIsPowerOverEthernetAvailable
// can't come from this line and has to be assigned separately.
#define OVIK_CHARACTERISTICS_PLAIN_MEMBER(name) bool b##name = false;
// Declares two members per name, with the text directly after its flag. The bool alone has two
// states but three cases matter: absent, written as false and written as true. Absent and false
// both give false here, and only the text tells them apart.
#define OVIK_CHARACTERISTICS_FLAG_MEMBER(name)                                                               \
    bool b##name = false;                                                                                    \
    std::string b##name##ReadText;
    // Lays out 210 data members: 39 limits, 4 texts, 79 flags with 79 read texts, and 9 plain
    // flags. They are initialized in list order whatever order a constructor's initializer list
    // uses. The defaulted copy operations pick up a new attribute by themselves, as they work on
    // whatever members this expansion declares.
    OVIK_CHARACTERISTICS_ATTRIBUTES(OVIK_CHARACTERISTICS_LIMIT_MEMBER, OVIK_CHARACTERISTICS_TEXT_MEMBER,
                                    OVIK_CHARACTERISTICS_FLAG_MEMBER, OVIK_CHARACTERISTICS_PLAIN_MEMBER)
#undef OVIK_CHARACTERISTICS_LIMIT_MEMBER
#undef OVIK_CHARACTERISTICS_TEXT_MEMBER
#undef OVIK_CHARACTERISTICS_PLAIN_MEMBER
#undef OVIK_CHARACTERISTICS_FLAG_MEMBER

    // One row per attribute, in document order; the member pointer of its kind is set.
    struct Attribute
    {
        // A bare pointer that the row doesn't own, so it must refer to storage that lasts as long
        // as the static table, such as a string literal. Following the prefixes given with the
        // list, a key reads like the member it stands for, for example uiControllerType or
        // bBackup.
        const char* key;
        // Holds which member to use, not a value, so one table serves every record: applying it to
        // an object with ->* reaches that object's own limit. It is null in rows of other kinds,
        // and applying a null member pointer is undefined behaviour, so code has to test it first.
        int Characteristics::*limit;
        // Set for the text attributes only. The string kept with a flag goes in readText instead,
        // so that it isn't taken for an attribute of its own.
        std::string Characteristics::*text;
        // Set for flags of both kinds, which makes it the test for a flag row; readText then tells
        // the two kinds apart. The Backup row has both pointers, the GeolocPosition row only this
        // one.
        bool Characteristics::*flag;
        // Null has to be written as nullptr or come from value initialization, not from zeroed
        // memory: on some platforms a data member pointer of all zero bits means the member at
        // offset 0.
        std::string Characteristics::*readText; // null for a flag without one
    };
    // Declared without a size, so code that sees only this declaration can't apply sizeof to it
    // and needs the count below as its bound. The row order matters, because it is the document
    // order. One constant table is shared by all records, so reading it from several threads needs
    // no lock.
    static const Attribute kAttributes[];
    // Adds up to 39 + 4 + 79 + 9 = 131 and must match the number of rows. If a new flag makes 132
    // rows while the counts stay as they are, a loop bounded by this value stops before the last
    // row and silently skips that attribute. If the value is too high, the loop reads past the end
    // of the table.
    static const int kNbAttributes = kNbLimits + kNbTexts + kNbReadFlags + kNbPlainFlags;
};
