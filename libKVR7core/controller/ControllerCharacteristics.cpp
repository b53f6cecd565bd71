/*
 * Keeps three records: the controller's, read from the file that matches the controller type, the
 * removable module's, and their merge, from which the limits below are computed. INIT_Subscription
 * fetches the services, loads and merges in that order, because loading needs the file system and
 * the controller type, and merging needs the loaded record. RESET_Subscription drops two of the
 * services but no record, so queries still answer afterwards.
 */
#include "ControllerCharacteristics.h"

#include "Directory.h"
#include "File.h"
#include "IFileSystemManagerForITM.h"
#include "ISystemInfoManager.h"
#include "MarkUpPSBuffer.h"

#include <algorithm>

namespace
{
const char* const kFile = "ControllerCharacteristics";
} // namespace

ControllerCharacteristics::ControllerCharacteristics() = default;

ControllerCharacteristics::~ControllerCharacteristics()
{
    RESET_Subscription();
    // The registry must not keep a console that is going away.
    if (itsISystemCLI)
        itsISystemCLI->unregisterCLI(getClassName());
    itsISystemCLI = nullptr;
}

// A message passes when the current log level is at or above its own. Callers have built the text
// by then, even if nothing is logged.
void ControllerCharacteristics::logAt(int level, int line, const char* function,
                                      const std::string& message) const
{
    if (Loggable::getLogLevel() > level - 1)
        log(level, kFile, line, true, function, message);
}

// A missing service is logged and turns the result false, but the remaining steps still run, so
// the merge takes place even after a failure.
bool ControllerCharacteristics::INIT_Subscription()
{
    bool ok = true;
    itsISystemCLI = SystemCLISpecificationPkg::ISystemCLI::GetInstance();
    if (itsISystemCLI)
        itsISystemCLI->registerCLI(getClassName(), this);
    else
    {
        logAt(Loggable::ERROR, 68, "INIT_Subscription", "ptr on ISystemCLI is NULL !");
        ok = false;
    }
    itsISystemInfoManager = GenericSingleton<ISystemInfoManager>::GetInstance();
    if (!itsISystemInfoManager)
    {
        logAt(Loggable::ERROR, 80, "INIT_Subscription", "itsISystemInfoManager is NULL");
        ok = false;
    }
    itsIFileSystemManagerForITM = GenericSingleton<IFileSystemManagerForITM>::GetInstance();
    if (!itsIFileSystemManagerForITM)
    {
        logAt(Loggable::ERROR, 88, "INIT_Subscription", "itsIFileSystemManagerForITM is NULL");
        ok = false;
    }
    const bool loaded = LoadCharactController();
    zunoCharacteristics.resetToDefaults();
    mergedCharacteristics.resetToDefaults();
    mergedCharacteristics.Merge(controllerCharacteristics, zunoCharacteristics);
    return ok && loaded;
}

// Leaves itsISystemCLI set, since the destructor still needs it to unregister.
void ControllerCharacteristics::RESET_Subscription()
{
    itsIFileSystemManagerForITM = nullptr;
    itsISystemInfoManager = nullptr;
}

bool ControllerCharacteristics::LoadCharactController()
{
    if (!itsIFileSystemManagerForITM)
    {
        logAt(Loggable::ERROR, 123, "LoadCharactController", "itsIFileSystemManagerForITM is NULL");
        return false;
    }
    int wantedType = 0;
    // A negative type counts as 0, the value also used without the manager: -1 looks for a file of
    // type 0.
    if (itsISystemInfoManager)
        wantedType = std::max(itsISystemInfoManager->getControllerType(), 0);
    else
        logAt(Loggable::WARNING, 130, "LoadCharactController",
              "itsISystemInfoManager is NULL -> Use Talvor controller type");

    const std::string prefix = controllerCharacteristics.getPersistentClassName();
    bool found = false;
    if (Directory* folder = itsIFileSystemManagerForITM->getCfgDirectory(getClassName()))
    {
        folder->loadFiles();
        // Nothing between here and unlock may return early, or the folder would stay locked.
        folder->lock();
        // Each characteristics file is read once and dropped from the list
        // (not from the disk); the first of the wanted type wins.
        while (!found)
        {
            File* candidate = nullptr;
            // The search starts over each turn because deleteItsFile changes the list being
            // walked. Each turn drops one file, so the loop ends.
            for (File* file : folder->getFileIterator())
                if (file && file->getName().compare(0, prefix.size(), prefix) == 0)
                {
                    candidate = file;
                    break;
                }
            if (!candidate)
                break;
            // Every attempt loads into controllerCharacteristics itself; its type is compared only
            // after a load that gave 0.
            found = loadControllerFile(*candidate) == 0 &&
                    controllerCharacteristics.getUiControllerType() == wantedType;
            folder->deleteItsFile(candidate);
        }
        folder->unlock();
    }
    if (!found)
    {
        // The record may still hold the last file tried, one of another type or one whose load
        // failed.
        controllerCharacteristics.resetToDefaults();
        logAt(Loggable::ERROR, 180, "LoadCharactController",
              "Characteristics file not found for the controller");
    }
    return found;
}

// Gives -1 when the file cannot be opened, else the result of Load, where the caller takes 0 as
// success.
int ControllerCharacteristics::loadControllerFile(File& file)
{
    // The file object only reaches the bytes; the document is read from its text.
    int mode = 0;
    if (!file.open(mode))
    {
        logAt(Loggable::ERROR, __LINE__, "LoadCharactController", "Error when opening " + file.getName());
        return -1;
    }
    const int size = file.getSize();
    const std::string text = size > 0 ? file.readText(size) : std::string();
    file.close();
    MarkUpPSBuffer support;
    support.setBuffer(text);
    return controllerCharacteristics.Load(support, 1);
}

void ControllerCharacteristics::resetZunoCharacteristics()
{
    zunoCharacteristics.resetToDefaults();
    mergedCharacteristics.resetToDefaults();
    mergedCharacteristics.Merge(controllerCharacteristics, zunoCharacteristics);
}

std::string ControllerCharacteristics::commandLine(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        return "Invalid number of parameters !";
    const std::string& command = arguments.front();
    if (command == "getMergedConfig" || command == "gmc")
        return "Merged controller characteristics \n" + getSerialization();
    if (command == "setCurrProt")
        return "Operation not permitted";
    return "Invalid command !";
}

std::string ControllerCharacteristics::help()
{
    return "ControllerCharacteristics commands:\n"
           "get Merged Controller characteristics      - gmc \n";
}

bool ControllerCharacteristics::isConnectType() const
{
    const int type = mergedCharacteristics.getUiControllerType();
    return type == 4 || type == 6;
}

// For the connect types a single cabled unit is enough to select the mixed limit, whatever
// bInternalAP says. Other types share one total: with a maximum of 10, a total of 12 and 5 cabled
// units, min(10, 12 - 5) gives 7.
int ControllerCharacteristics::getUiNbMaxBTTU(int iNbCabledTU, bool bInternalAP) const
{
    const Characteristics& m = mergedCharacteristics;
    if (isConnectType())
    {
        if (iNbCabledTU != 0)
            return m.getUiNbMaxBTTUStationMixed();
        return bInternalAP ? m.getUiNbMaxBTTUInternalAP() : m.getUiNbMaxBTTU();
    }
    return std::min(m.getUiNbMaxBTTU(), m.getUiNbMaxTotalTU() - iNbCabledTU);
}

// The units passed in use up the total only as far as their own maximum. With a unit limit of 8, a
// total of 10, a BTTU maximum of 4 and iNbBTTU 6, the result is min(8, 10 - 4) = 6.
int ControllerCharacteristics::getUiNbMaxTU(int iNbBTTU) const
{
    const Characteristics& m = mergedCharacteristics;
    if (isConnectType() && m.getUiNbMaxBTTUStationMixed() < iNbBTTU)
        return 0;
    return std::min(m.getUiNbMaxTU(), m.getUiNbMaxTotalTU() - std::min(iNbBTTU, m.getUiNbMaxBTTU()));
}

// Outside the connect types both arguments are ignored. For them, with no cabled unit, limits of 6
// for the internal AP and 10 for the station, and 2 from getUiNbMaxTU, give 10 + 2 = 12.
int ControllerCharacteristics::getUiNbMaxTotalTU(int iNbCabledTU, int iNbBTTU) const
{
    if (!isConnectType())
        return mergedCharacteristics.getUiNbMaxTotalTU();
    const unsigned int internalAP = static_cast<unsigned int>(getUiNbMaxBTTU(iNbCabledTU, true));
    const unsigned int station = static_cast<unsigned int>(getUiNbMaxBTTU(iNbCabledTU, false));
    return static_cast<int>(std::max(internalAP, station)) + getUiNbMaxTU(iNbBTTU);
}

std::string ControllerCharacteristics::getSerialization()
{
    MarkUpPSBuffer support("ConfigFile");
    mergedCharacteristics.Store(support);
    return support.getBuffer();
}
