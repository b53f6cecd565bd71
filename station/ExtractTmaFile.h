#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

// Reads a firmware package: a zip archive whose members are opened with the package
// pass phrase, holding a package description and the S-record images (".mot") of the
// tool's banks. Stateless; its failures are shown in message boxes. GUI thread only.
class ExtractTmaFile : public QObject
{
    Q_OBJECT
public:
    static const char* const BATTERY_DESCRIPTION;
    static const char* const CABLE_DESCRIPTION;

    // Fills the package file map (Erase_File*, Prog_File*, NAND_/EEPROM_Identification*
    // entries) and the identification texts from the description.
    static bool parsePackageDescription(const QByteArray& xml, QMap<QString, QString>& mapPackageFiles,
                                        QString& sModel, QString& sVersion, QString& sApi);
    enum MemberRead
    {
        MEMBER_READ,
        ARCHIVE_NOT_OPENED,
        MEMBER_NOT_FOUND,
        // Cannot be opened or fails its check: a wrong pass phrase or a damaged member.
        MEMBER_NOT_READ
    };
    static MemberRead readPackageMember(const QString& sArchive, const QString& sMember, QByteArray& content);
    // The member names in archive order; false when the archive cannot be opened.
    static bool listPackageMembers(const QString& sArchive, QStringList& names);
    // The content of the member of exactly that name.
    static bool readPackageFile(const QString& sArchive, const QString& sMember, QByteArray& content);
    // At least iMinImages ".mot" members and a description member.
    static bool checkPackageContent(const QString& sArchive, int iMinImages);
    // Copies the member (CR LF made LF) to the output path, or "file not found" there.
    static bool extractPackageFile(const QString& sMember, const QString& sArchive,
                                   const QString& sOutputPath);
    // An empty path writes "upgrade.log" in the program's folder.
    static bool writeFile(const QByteArray& content, const QString& sPath);
    // Whether a package of this description may be written into the tool: both models
    // given and equal ignoring letter case, both versions readable (as versions, or both
    // as dotted numbers such as the tool's "4.0.7") and the package's not older than the
    // tool's. The reason of a refusal goes to sReason.
    static bool isPackageForTool(const QString& sPackageModel, const QString& sPackageVersion,
                                 const QString& sToolModel, const QString& sToolVersion, QString* sReason);
};
