#pragma once

#include "AbstractImportExportWifi.h"
#include "WifiTypes.h"

class BoardWifi;

// Import and export of a Wi-Fi parameter file, in the caller's (GUI) thread, in the
// dialect of the page's radio module.
class ToolImportExportWifi : public AbstractImportExportWifi
{
    Q_OBJECT

public:
    // `board` stands in for the process's command set when given (not owned either).
    ToolImportExportWifi(Enum_Type_Board_Wifi type, QObject* parent, bool bServerPort,
                         BoardWifi* board = nullptr);

    void importWifiParam(const QString& path) override;
    void exportWifiParam(const QString& path, const Wifi_config_data& data) override;
    QStringList fileLines(const QString& path) override;
    QList<WifiCommandWrite> settingsSetBy(const QString& path) override;
    // Asks the user for the page's key twice, each dialog saying what the file does with
    // it; two keys that differ, or a key that is not the page's, are said and asked again.
    // False when the user cancels (bCancelled) or keeps mistyping; bWithKey false when the
    // user leaves the key empty, for a file without it.
    static bool confirmSecurityKey(const QString& key, bool& bWithKey, bool& bCancelled);

private:
    // The lines of the file the module is sent; false when the file cannot be taken.
    bool keptLines(const QString& path, QStringList& kept) const;

    BoardWifi* m_pBoard;
};
