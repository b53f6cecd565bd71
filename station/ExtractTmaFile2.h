#pragma once

#include "VersionUtils.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class CKNestConnection;
class QDomElement;
class QTemporaryDir;

// One firmware of a V2 package description with the restrictions of its target.
struct FirmwareEntry
{
    QString sDescription;
    QString sEntryVersion;
    QString sFilename;
    VersionUtils bootloaderMin;
    VersionUtils bootloaderMax;
    VersionUtils applicationMin;
    VersionUtils applicationMax;
    QStringList boardRefs;
    QStringList productRefs;
    // A bound was written but cannot be read as a version.
    bool bBootloaderBoundUnreadable = false;
    bool bApplicationBoundUnreadable = false;
};

// What the target tells of itself; an empty text or an invalid version is not given.
struct PackageToolInfo
{
    QString sBoardRef;
    VersionUtils bootloaderVersion;
    VersionUtils applicationVersion;
    QString sProductRef;
};

// Loads a firmware package for one target behind the dock (a tool's main board or a
// UWB device), checks it against the target and sends its firmware files one per
// call. Each file is extracted into a private temporary folder that lives until the
// next file is sent, the next load, or the loader's end, so that the dock's load can
// still read it after the call returns. GUI thread only.
class ExtractTmaFile2
{
public:
    static const int ADDRESS_TYPE_TOOL = 2;
    static const int ADDRESS_TYPE_BT_UWB_TRACKER = 129;
    static const int ADDRESS_TYPE_BT_UWB_TRACKING_BASE = 130;

    ExtractTmaFile2();
    ExtractTmaFile2(const ExtractTmaFile2&) = delete;
    ExtractTmaFile2& operator=(const ExtractTmaFile2&) = delete;
    ~ExtractTmaFile2();

    bool loadTmaFile(int eAddressType, const QString& sPackage, const QString& sTargetModel,
                     const PackageToolInfo& toolInfo, bool bSkipModelCheck);
    bool processMotFile(CKNestConnection* pKNestConnection);
    // True when the dock reported a failure; false when it took the file (or there is no connection).
    virtual bool sendFile(CKNestConnection* pKNestConnection, const QString& sFilePath);

    QString getLastError() const { return sLastError; }
    QString getVersion() const;
    QString getEraseFile() const;
    QString getProgFile() const;
    bool hasFirmwareFile(const QString& sName) const;
    int filesLeft() const { return iFilesLeft; }
    int descriptionForm() const { return iDescriptionForm; }
    QString packageModel() const { return sPackageModel; }
    QString toolModel() const { return sToolModel; }
    int selectedFirmware() const { return iSelectedFirmware; }
    const QList<FirmwareEntry>& firmwares() const { return firmwareList; }

    static bool checkPackage(const QString& sPackage, const QString& sTargetModel, QString* sModel,
                             QString* sForm, bool bSkipModelCheck);
    static bool readFirmwareFile(const QString& sPackage, const QString& sTargetModel, QByteArray* content,
                                 QString* sFilePath, bool bSkipModelCheck);

    // Compatibility rules.
    static bool isToolModelAllowed(const QString& sModel, bool bSkip);
    bool isModelCompatible() const;
    bool checkCompatibility(const PackageToolInfo& toolInfo, bool bSkipModelCheck);

private:
    void reset();
    void setError(const QString& sText);
    bool findElement(const QDomElement& parent, const QString& sName, QDomElement& element, bool bSilent,
                     bool bFirst);
    bool readTag(const QDomElement& parent, const QString& sName, QString& sText, bool bSilent);
    bool readPackageDescription(const QDomElement& root);
    bool readDescriptionV1(const QDomElement& root);
    bool readDescriptionV2(const QDomElement& root);
    bool checkFiles();
    // Writes the member into a new private folder; sPath gets the file's path.
    bool extractFirmware(const QString& sFile, QString& sPath);
    // The reason an entry does not fit the target, empty when it fits.
    QString entryMismatch(const FirmwareEntry& entry, const PackageToolInfo& toolInfo) const;

    QString sPackageFile;
    QString sLastError;
    int eFixAddressType;
    int iFilesLeft;
    int iDescriptionForm;
    QString sPackageModel;
    QString sToolModel;
    int iSelectedFirmware;
    QList<FirmwareEntry> firmwareList;
    QString sVersionV1;
    QString sEraseFileV1;
    QString sProgFileV1;
    // Set by the static package queries, which have no target identity: restrictions
    // that the identity cannot be checked against are then passed over.
    bool bInspectOnly = false;
    std::unique_ptr<QTemporaryDir> pExtractDir;
};
