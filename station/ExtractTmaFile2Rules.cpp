// The rules that decide whether a loaded package fits its target.
#include "ExtractTmaFile2.h"

#include <QRegularExpression>

bool ExtractTmaFile2::isToolModelAllowed(const QString& sModel, bool bSkip)
{
    if (bSkip)
    {
        return true;
    }
    static const QRegularExpression family("([Qq][Mm][Vv]){1,1}");
    return family.match(sModel).hasMatch();
}

bool ExtractTmaFile2::isModelCompatible() const
{
    if (sPackageModel.isEmpty() || sToolModel.isEmpty() || eFixAddressType == -1)
    {
        return false;
    }
    if (eFixAddressType == ADDRESS_TYPE_TOOL)
    {
        return sPackageModel.contains("QMV", Qt::CaseInsensitive) &&
               sToolModel.contains("QMV", Qt::CaseInsensitive);
    }
    return sPackageModel.compare(sToolModel, Qt::CaseInsensitive) == 0;
}

QString ExtractTmaFile2::entryMismatch(const FirmwareEntry& entry, const PackageToolInfo& toolInfo) const
{
    // Outside a package query, a restriction that the target's identity cannot be
    // checked against refuses the entry rather than letting it through.
    const bool bStrict = !bInspectOnly;
    if (!entry.boardRefs.isEmpty())
    {
        if (toolInfo.sBoardRef.isEmpty())
        {
            if (bStrict)
            {
                return "boardref is unknown";
            }
        }
        else if (!entry.boardRefs.contains(toolInfo.sBoardRef))
        {
            return "boardref does not match";
        }
    }
    const VersionUtils lowest(0, 0, 0, 1);
    const struct
    {
        const char* pcName;
        const VersionUtils& tool;
        const VersionUtils& min;
        const VersionUtils& max;
        bool bUnreadable;
    } versions[] = {{"bootloader", toolInfo.bootloaderVersion, entry.bootloaderMin, entry.bootloaderMax,
                     entry.bBootloaderBoundUnreadable},
                    {"application", toolInfo.applicationVersion, entry.applicationMin, entry.applicationMax,
                     entry.bApplicationBoundUnreadable}};
    for (const auto& version : versions)
    {
        const QString sName = version.pcName;
        if (bStrict && version.bUnreadable)
        {
            return sName + " version bound cannot be read";
        }
        if (!version.min.isValid() && !version.max.isValid())
        {
            continue;
        }
        if (version.tool.compare(lowest) < 0)
        {
            if (bStrict)
            {
                return sName + " version is unknown";
            }
            continue;
        }
        if (version.min.isValid() && version.tool.compare(version.min) == -1)
        {
            return sName + " version is lower than required";
        }
        if (version.max.isValid() && version.tool.compare(version.max) == 1)
        {
            return sName + " version is higher than required";
        }
    }
    if (!entry.productRefs.isEmpty())
    {
        if (toolInfo.sProductRef.isEmpty())
        {
            if (bStrict)
            {
                return "productref is unknown";
            }
        }
        else if (!entry.productRefs.contains(toolInfo.sProductRef))
        {
            return "productref does not match";
        }
    }
    return QString();
}

bool ExtractTmaFile2::checkCompatibility(const PackageToolInfo& toolInfo, bool bSkipModelCheck)
{
    iSelectedFirmware = -1;
    sLastError.clear();
    if (iDescriptionForm == 2)
    {
        if (!bSkipModelCheck && !isModelCompatible())
        {
            setError("incompatible model read " + sPackageModel + " but " + sToolModel + " needed");
            return false;
        }
        for (int i = 0; i < firmwareList.size(); ++i)
        {
            const QString sReason = entryMismatch(firmwareList.at(i), toolInfo);
            if (sReason.isEmpty())
            {
                iSelectedFirmware = i;
                sLastError.clear();
                return true;
            }
            sLastError = sReason;
        }
        setError(sLastError + " - no valid firmware found");
        return false;
    }
    if (iDescriptionForm == 1)
    {
        // The first form names the files to erase and program a tool with: its model
        // is checked as that of the second form is.
        if (!bSkipModelCheck && !isModelCompatible())
        {
            setError("incompatible model read " + sPackageModel + " but " + sToolModel + " needed");
            return false;
        }
        if (!sProgFileV1.isEmpty() && !sEraseFileV1.isEmpty() && !sVersionV1.isEmpty())
        {
            sLastError.clear();
            return true;
        }
    }
    setError(" - no valid firmware found");
    return false;
}
