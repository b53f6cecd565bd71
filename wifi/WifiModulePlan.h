#pragma once

#include "WifiCommand.h"
#include "WifiTypes.h"
#include "Wifi_config_data.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

class BoardWifi;
struct ModuleVersion;

// What a job that sends AT lines does to the radio module, judged on the module's whole
// state: the state before (as last read), the lines applied as the module applies them,
// the state after, and the settings that change. The Write, Load from file, the Export's
// sentence and the tests all ask it. Plain values, any thread.
class WifiModulePlan
{
public:
    // The most bytes the module keeps of a network name, of its other texts and of a peer.
    static constexpr int kSsidBytes = 32;
    static constexpr int kTextBytes = 64;
    static constexpr int kUrlBytes = 256;

    // The module's settings by their names in its own store ("UWSC.2", "UDSC", "AGSSID"...),
    // each value in a plain spelling (texts unquoted; the peer "url,scheme"). A setting in
    // `unknown` may hold anything: a key a Read cannot give back, a setting not read. A
    // setting absent from both is known not to be held (a key the module has erased).
    struct State
    {
        QMap<QString, QString> values;
        QSet<QString> unknown;
        // The module's firmware as the Read gave it; empty when not known, and then the
        // lines are judged as every firmware's.
        QString sFirmware;
        bool operator==(const State& other) const
        {
            return values == other.values && unknown == other.unknown && sFirmware == other.sFirmware;
        }
    };

    // The result of a job's lines on a state.
    struct Outcome
    {
        State after;
        // Settings a line sets (a reset sets none: it takes back what earlier lines set).
        QSet<QString> setBy;
        // Settings that would change (or may, where the value before is unknown) which no
        // asked-for setting covers, in the order of `trackedSettings`; the jobs' fixed
        // steps aside.
        QStringList unasked;
        // Of those, the ones whose value before is unknown: the module may hold them.
        QStringList mayChange;
        // Keys of other security types than the one the module ends with, which the lines
        // erase and the module may hold: none joins a network, and every module read may
        // hold one, so they are named beside what is asked and ask nothing themselves. One
        // the module is known to hold is in `unasked`.
        QStringList otherKeysLost;
        // A line out of the module's order: the job would stop part way. Empty when none.
        QString sOrderFault;
        // The first line the module's command set refuses (command, parameter, range; the
        // jobs' own lines aside), and the first whose numbers are not written as the module's
        // plain decimals (the module may read them as others). Empty when none.
        QString sRefusedLine;
        QString sNotPlainLine;
        // The lines of settings the module's firmware does not have, in order (a Write's
        // job lets the module refuse them; a file's would stop there).
        QStringList firmwareLacks;
    };

    // Every setting a line of the module's command set can change, in a fixed order: those
    // a Read gives, then those it does not (unknown after a Read), then the keys.
    static QStringList trackedSettings(Enum_Type_Board_Wifi kind);
    // The settings the jobs' own fixed lines set (the station's switch and start-up flag,
    // world mode, the radio's performance settings...): no user's data, never named.
    static QStringList fixedStepSettings(Enum_Type_Board_Wifi kind);
    // The module's keys ("may be held" until a line sets or erases them).
    static QStringList secretSettings(Enum_Type_Board_Wifi kind);
    // A module whose every setting is unknown: nothing has been read.
    static State unknownState(Enum_Type_Board_Wifi kind);
    // The state a Read's record gives: every setting it read; the keys unknown.
    static State stateOfRecord(Enum_Type_Board_Wifi kind, const Wifi_config_data& read);

    // Applies `lines` to `state` as the module does (a line it refuses changes nothing);
    // `setBy` gets what they set, `pOrderFault` the first line out of the module's order,
    // `pRefusedLine` the first it refuses but for the settings its firmware lacks, which go
    // to `pFirmwareLacks`, and `pNotPlainLine` the first whose numbers are not plain decimals.
    static void apply(Enum_Type_Board_Wifi kind, State& state, const QStringList& lines,
                      QSet<QString>* setBy = nullptr, QString* pOrderFault = nullptr,
                      QString* pRefusedLine = nullptr, QString* pNotPlainLine = nullptr,
                      QStringList* pFirmwareLacks = nullptr);
    // The settings whose value differs between the two states, or is unknown before and
    // set after; a setting unknown after is not changed by the job.
    static QStringList changed(Enum_Type_Board_Wifi kind, const State& before, const State& after);
    // The key the module's security type joins its network with; empty when the type is
    // not known.
    static QString keyInUse(Enum_Type_Board_Wifi kind, const State& state);
    // The key a page's security type (0 open, 2, 3, 4, 6) joins with; empty for none.
    static QString keyOfPageType(Enum_Type_Board_Wifi kind, int iSecurityType);
    // Whether the module is known to hold no `key`: a job erased it, none set it since.
    static bool keyKnownGone(const State& state, const QString& key);
    // The whole judgement: `asked` holds the settings the user typed on the page; with
    // bLinesAsk (a file's lines) a line that sets a setting asks for it as well. A Write's
    // own steps ask for nothing.
    static Outcome judge(Enum_Type_Board_Wifi kind, const State& before, const QStringList& lines,
                         const QSet<QString>& asked, bool bLinesAsk);
    // The settings a user asks for on the page: those whose field shows another value than
    // it showed after the Read (`shown`), in `now`; bServer whether the tool is a server.
    // A key typed asks for the key of the page's type.
    static QSet<QString> askedSettings(Enum_Type_Board_Wifi kind, const Wifi_config_data& shown,
                                       const Wifi_config_data& now, bool bServer);
    // The lines every Write sends whatever the page shows, each with the setting of the
    // module it sets (empty for a line that sets none that stays): the station's switch,
    // world mode, the radio's performance settings and the other fixed steps.
    static const QList<QPair<QString, QString>>& fixedLines();

    // The lines a page Write of `data` sends, from the command set's own steps (a fresh
    // command set of the module's kind, so that the job's one is not touched). The
    // certificate upload is left out: it changes no setting a Read gives.
    // With bAsRefused, a record the job refuses gives the lines its settings would take.
    static QStringList writeLines(Enum_Type_Board_Wifi kind, const Wifi_config_data& data, bool bServerPort,
                                  bool bAsRefused = false);

    // The setting a page shows for a store setting, as the command that writes it.
    static WifiCommandWrite commandOf(const QString& setting);
    // The store setting an ODIN line is for ("UWSC.2", "UDDRP"...); empty for a line of no
    // setting's form.
    static QString settingOfLine(const QString& line);

    // The module's server as last read, "type,port,option"; empty when none or not read.
    static QString heldServer(const State& state);
    // The module's peer as last read, "tcp://address:port" (its options aside); empty when
    // none or not read.
    static QString heldPeer(const State& state);
    // The held peer as a line's parameters in the module's spelling ("url",scheme), an
    // empty url for none; empty when not read.
    static QString heldPeerParameters(const State& state);

private:
    // False where the module refuses the line; bPlain false where a number in it is not
    // written as the module writes it, bLacked true where `pFirmware` (null: not known)
    // does not take it.
    static bool applyOdin(State& state, const QString& line, QSet<QString>& setBy, bool& bPlain,
                          bool& bSwitchedOff, const ModuleVersion* pFirmware, bool& bLacked);
    static void applyConnectBlue(State& state, const QString& line, QSet<QString>& setBy);
    static void put(State& state, const QString& setting, const QString& value);
};
