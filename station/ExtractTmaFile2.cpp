#include "ExtractTmaFile2.h"

#include "CKNestConnection.h"
#include "ExtractTmaFile.h"
#include "FileUtils.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace
{
// A member name that stays inside the folder it is extracted to.
bool extractTmaFile2IsSafeName(const QString& sName)
{
    if (sName.isEmpty() || sName.startsWith('/') || sName.startsWith('\\') || sName.contains(':'))
    {
        return false;
    }
    const QStringList parts = sName.split(QRegularExpression("[/\\\\]"));
    return !parts.contains("..") && !parts.last().isEmpty();
}
} // namespace

ExtractTmaFile2::ExtractTmaFile2()
{
    reset();
}

ExtractTmaFile2::~ExtractTmaFile2() = default;

void ExtractTmaFile2::reset()
{
    sPackageFile.clear();
    sLastError.clear();
    eFixAddressType = -1;
    iFilesLeft = 0;
    iDescriptionForm = 0;
    sPackageModel.clear();
    sToolModel.clear();
    iSelectedFirmware = -1;
    firmwareList.clear();
    sVersionV1.clear();
    sEraseFileV1.clear();
    sProgFileV1.clear();
    pExtractDir.reset();
}

void ExtractTmaFile2::setError(const QString& sText)
{
    sLastError = sText;
    qDebug().noquote() << sText;
}

bool ExtractTmaFile2::findElement(const QDomElement& parent, const QString& sName, QDomElement& element,
                                  bool bSilent, bool bFirst)
{
    element = bFirst ? parent.firstChildElement(sName) : element.nextSiblingElement(sName);
    if (element.isNull() && !bSilent)
    {
        setError("tag not found : " + sName);
    }
    return !element.isNull();
}

bool ExtractTmaFile2::readTag(const QDomElement& parent, const QString& sName, QString& sText, bool bSilent)
{
    const QDomElement element = parent.firstChildElement(sName);
    if (element.isNull())
    {
        if (!bSilent)
        {
            setError("invalid tag : " + sName);
        }
        return false;
    }
    sText = element.text();
    return true;
}

bool ExtractTmaFile2::loadTmaFile(int eAddressType, const QString& sPackage, const QString& sTargetModel,
                                  const PackageToolInfo& toolInfo, bool bSkipModelCheck)
{
    reset();
    if (eAddressType != ADDRESS_TYPE_TOOL && eAddressType != ADDRESS_TYPE_BT_UWB_TRACKER &&
        eAddressType != ADDRESS_TYPE_BT_UWB_TRACKING_BASE)
    {
        setError(
            "eFixAddressType must be ADDRESS_TYPE_BT_UWB_TRACKER or ADDRESS_TYPE_BT_UWB_TRACKING_BASE or "
            "ADDRESS_TYPE_CABLE");
        return false;
    }
    if (eAddressType == ADDRESS_TYPE_TOOL)
    {
        if (!isToolModelAllowed(sTargetModel, bSkipModelCheck))
        {
            setError("a valid sToolModel is needed for ADDRESS_TYPE_TOOL, found \"" + sTargetModel + "\"");
            return false;
        }
        sToolModel = sTargetModel;
    }
    else
    {
        sToolModel = eAddressType == ADDRESS_TYPE_BT_UWB_TRACKER ? "UWBTracker" : "UWBTrackingBase";
    }
    if (!sPackage.toLower().endsWith(".zip"))
    {
        setError(sPackage + " file must be end with .zip");
        return false;
    }
    // The description is the first member whose name holds a character and "xml" in
    // any case; it is read in memory, nothing is written.
    QStringList members;
    if (!ExtractTmaFile::listPackageMembers(sPackage, members))
    {
        setError("error while unzip file " + sPackage);
        return false;
    }
    const QRegularExpression xmlPattern(".[Xx][Mm][Ll]");
    QString sDescriptionMember;
    for (const QString& sMember : members)
    {
        if (!sMember.endsWith('/') && xmlPattern.match(sMember).hasMatch())
        {
            sDescriptionMember = sMember;
            break;
        }
    }
    if (sDescriptionMember.isEmpty())
    {
        setError("error while unzip file " + sPackage + " no Xml Software Package Description File");
        return false;
    }
    QByteArray description;
    const ExtractTmaFile::MemberRead eRead =
        ExtractTmaFile::readPackageMember(sPackage, sDescriptionMember, description);
    if (eRead == ExtractTmaFile::MEMBER_NOT_READ)
    {
        setError("error while unzip file " + sPackage);
        return false;
    }
    if (eRead != ExtractTmaFile::MEMBER_READ)
    {
        setError("failed to load package description filename " + sPackage);
        return false;
    }
    QDomDocument document;
    QString sXmlError;
    int iLine = 0;
    int iColumn = 0;
    if (!document.setContent(description, true, &sXmlError, &iLine, &iColumn))
    {
        setError("error while reading " + sDescriptionMember + " not a valid xml description file " +
                 QCoreApplication::translate("QObject", "DCT_MOT_PARSE_ERROR_AT_LINE") +
                 QString(" %1, ").arg(iLine) + QCoreApplication::translate("QObject", "DCT_MOT_COLUMN") +
                 QString(" %2:\n%3").arg(iColumn).arg(sXmlError));
        reset();
        return false;
    }
    if (!readPackageDescription(document.documentElement()))
    {
        setError("failed to read package description filename " + sPackage);
        return false;
    }
    eFixAddressType = eAddressType;
    sPackageFile = sPackage;
    iFilesLeft = iDescriptionForm == 1 ? 2 : 1;
    if (!checkCompatibility(toolInfo, bSkipModelCheck))
    {
        reset();
        return false;
    }
    return true;
}

bool ExtractTmaFile2::readPackageDescription(const QDomElement& root)
{
    return readDescriptionV2(root) || readDescriptionV1(root);
}

bool ExtractTmaFile2::readDescriptionV2(const QDomElement& root)
{
    if (root.tagName() != "Software_Package_Description")
    {
        return false;
    }
    if (root.hasAttribute("version") && root.attribute("version") != "2.0")
    {
        return false;
    }
    if (!readTag(root, "Model", sPackageModel, false))
    {
        return false;
    }
    QDomElement progFile;
    for (bool bFound = findElement(root, "Prog_File", progFile, true, true); bFound;
         bFound = findElement(root, "Prog_File", progFile, true, false))
    {
        firmwareList.append(FirmwareEntry());
        FirmwareEntry& entry = firmwareList.last();
        if (!readTag(progFile, "Description", entry.sDescription, false) ||
            !readTag(progFile, "Version", entry.sEntryVersion, false) ||
            !readTag(progFile, "Filename", entry.sFilename, false) || entry.sEntryVersion.isEmpty() ||
            entry.sFilename.isEmpty())
        {
            return false;
        }
        QDomElement restrictions;
        if (!findElement(progFile, "Restrictions", restrictions, true, true))
        {
            continue;
        }
        QString sText;
        if (readTag(restrictions, "BoardRef", sText, true))
        {
            entry.boardRefs = sText.split(';');
        }
        const struct
        {
            const char* pcElement;
            VersionUtils* pMin;
            VersionUtils* pMax;
            bool* pUnreadable;
        } bounds[] = {{"BootloaderVersion", &entry.bootloaderMin, &entry.bootloaderMax,
                       &entry.bBootloaderBoundUnreadable},
                      {"ApplicationVersion", &entry.applicationMin, &entry.applicationMax,
                       &entry.bApplicationBoundUnreadable}};
        for (const auto& bound : bounds)
        {
            QDomElement element;
            if (!findElement(restrictions, bound.pcElement, element, true, true))
            {
                continue;
            }
            if (readTag(element, "Min", sText, true) && !bound.pMin->fromString(sText))
            {
                *bound.pUnreadable = true;
            }
            if (readTag(element, "Max", sText, true) && !bound.pMax->fromString(sText))
            {
                *bound.pUnreadable = true;
            }
        }
        if (readTag(restrictions, "ProductRef", sText, true))
        {
            entry.productRefs = sText.split(',');
        }
    }
    if (firmwareList.isEmpty())
    {
        return false;
    }
    iDescriptionForm = 2;
    return true;
}

bool ExtractTmaFile2::readDescriptionV1(const QDomElement& root)
{
    if (root.tagName() != "Identification")
    {
        return false;
    }
    QDomElement eraseFile;
    QDomElement progFile;
    if (!readTag(root, "Model", sPackageModel, false) || !readTag(root, "Version", sVersionV1, false) ||
        !findElement(root, "Erase_File", eraseFile, false, true) ||
        !readTag(eraseFile, "Main_Bank0", sEraseFileV1, false) ||
        !findElement(root, "Prog_File", progFile, false, true) ||
        !readTag(progFile, "Main_Bank2", sProgFileV1, false))
    {
        return false;
    }
    iDescriptionForm = 1;
    return true;
}

QString ExtractTmaFile2::getVersion() const
{
    if (iDescriptionForm == 2)
    {
        return iSelectedFirmware >= 0 && iSelectedFirmware < firmwareList.size()
                   ? firmwareList.at(iSelectedFirmware).sEntryVersion
                   : QString();
    }
    return iDescriptionForm == 1 ? sVersionV1 : QString();
}

QString ExtractTmaFile2::getEraseFile() const
{
    return iDescriptionForm == 1 ? sEraseFileV1 : QString();
}

QString ExtractTmaFile2::getProgFile() const
{
    if (iDescriptionForm == 2)
    {
        return iSelectedFirmware >= 0 && iSelectedFirmware < firmwareList.size()
                   ? firmwareList.at(iSelectedFirmware).sFilename
                   : QString();
    }
    return iDescriptionForm == 1 ? sProgFileV1 : QString();
}

bool ExtractTmaFile2::hasFirmwareFile(const QString& sName) const
{
    for (const FirmwareEntry& entry : firmwareList)
    {
        if (entry.sFilename == sName)
        {
            return true;
        }
    }
    return false;
}

bool ExtractTmaFile2::checkFiles()
{
    if (sPackageFile.isEmpty())
    {
        setError("package file (zip) is not set");
        return false;
    }
    if (iDescriptionForm == 2)
    {
        if (getProgFile().isEmpty())
        {
            setError("firmware file V2 is empty");
            return false;
        }
        return true;
    }
    if (iDescriptionForm == 1)
    {
        if (getEraseFile().isEmpty())
        {
            setError("erasefile V1 is empty");
            return false;
        }
        if (getProgFile().isEmpty())
        {
            setError("firmware file V1 is empty");
            return false;
        }
        return true;
    }
    return false;
}

bool ExtractTmaFile2::extractFirmware(const QString& sFile, QString& sPath)
{
    // The previous file's load has ended once the next one is asked for.
    pExtractDir.reset();
    if (!extractTmaFile2IsSafeName(sFile))
    {
        setError("error while unzip file " + sPackageFile);
        return false;
    }
    QByteArray content;
    const ExtractTmaFile::MemberRead eRead = ExtractTmaFile::readPackageMember(sPackageFile, sFile, content);
    if (eRead == ExtractTmaFile::MEMBER_NOT_FOUND)
    {
        setError("error while unzip file " + sPackageFile + " no firmware file found");
        return false;
    }
    std::unique_ptr<QTemporaryDir> pDir(new QTemporaryDir());
    const QString sTarget = pDir->path() + "/" + QFileInfo(sFile).fileName();
    if (eRead != ExtractTmaFile::MEMBER_READ || !pDir->isValid() ||
        !FileUtils::writeRawFile(sTarget, content, false))
    {
        setError("error while unzip file " + sPackageFile);
        return false;
    }
    pExtractDir = std::move(pDir);
    sPath = sTarget;
    return true;
}

bool ExtractTmaFile2::processMotFile(CKNestConnection* pKNestConnection)
{
    if (pKNestConnection == nullptr)
    {
        setError("pKNestConnection cannot be NULL");
        return false;
    }
    if (!checkFiles())
    {
        setError("processMotFile failed, please call first loadTmaFile() set the firmware file");
        return false;
    }
    QString sFile;
    if (iFilesLeft == 2)
    {
        sFile = getEraseFile();
    }
    else if (iFilesLeft == 1)
    {
        sFile = getProgFile();
    }
    else
    {
        setError("no more file to be processed");
        return false;
    }
    // A step that fails below is not offered again.
    --iFilesLeft;
    QString sPath;
    if (!extractFirmware(sFile, sPath))
    {
        return false;
    }
    if (sendFile(pKNestConnection, sPath))
    {
        setError("error when running mot file " + sFile);
        return false;
    }
    return true;
}

bool ExtractTmaFile2::sendFile(CKNestConnection* pKNestConnection, const QString& sFilePath)
{
    if (pKNestConnection == nullptr)
    {
        return false;
    }
    return pKNestConnection->DownloadTMAFile(sFilePath.toLatin1(), eFixAddressType) != 0;
}

bool ExtractTmaFile2::checkPackage(const QString& sPackage, const QString& sTargetModel, QString* sModel,
                                   QString* sForm, bool bSkipModelCheck)
{
    ExtractTmaFile2 loader;
    loader.bInspectOnly = true;
    if (!loader.loadTmaFile(ADDRESS_TYPE_TOOL, sPackage, sTargetModel, PackageToolInfo(), bSkipModelCheck))
    {
        return false;
    }
    if (sModel != nullptr)
    {
        *sModel = loader.sPackageModel;
    }
    if (sForm != nullptr)
    {
        *sForm = QString::number(loader.iDescriptionForm);
    }
    return true;
}

bool ExtractTmaFile2::readFirmwareFile(const QString& sPackage, const QString& sTargetModel,
                                       QByteArray* content, QString* sFilePath, bool bSkipModelCheck)
{
    ExtractTmaFile2 loader;
    loader.bInspectOnly = true;
    if (!loader.loadTmaFile(ADDRESS_TYPE_TOOL, sPackage, sTargetModel, PackageToolInfo(), bSkipModelCheck))
    {
        return false;
    }
    if (!loader.checkFiles())
    {
        loader.setError("processMotFile failed, please call first loadTmaFile() set the firmware file");
        return false;
    }
    QString sPath;
    if (!loader.extractFirmware(loader.getProgFile(), sPath))
    {
        return false;
    }
    if (sFilePath != nullptr)
    {
        *sFilePath = sPath;
    }
    QByteArray bytes;
    const bool bRead = FileUtils::readBinaryFile(sPath, &bytes);
    if (content != nullptr)
    {
        *content = bytes;
    }
    return bRead;
}
