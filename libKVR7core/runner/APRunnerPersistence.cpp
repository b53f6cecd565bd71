#include "APRunner.h"

#include "AssemblyOperation.h"
#include "AssemblyProcess.h"
#include "CfgFile.h"
#include "File.h"
#include "IDataCollector.h"
#include "IFileSystemManagerForITM.h"
#include "ITighteningCfgDirectory.h"
#include "MarkUpPSBuffer.h"
#include "OMResourceGuard.h"
#include "PersistenceSupport.h"
#include "StartCondition.h"
#include "TimeValue.h"
#include "XMLMarkUpPSBuffer.h"

#include <vector>

bool APRunner::lastAPRun::operator==(const lastAPRun& o) const
{
    return eRunningMode == o.eRunningMode && eSelectionSource == o.eSelectionSource && iId == o.iId &&
           uiJobSequenceNumber == o.uiJobSequenceNumber;
}

int APRunner::lastAPRun::Store(PersistenceSupport& support)
{
    const int rc = support.beginStore(this);
    if (rc != 0)
        return rc;
    support.putInt("iId", iId);
    support.putInt("eRunningMode", eRunningMode);
    support.putInt("eSelectionSource", eSelectionSource);
    support.putUnsigned("uiJobSequenceNumber", uiJobSequenceNumber);
    return support.endStore(this);
}

int APRunner::lastAPRun::Load(PersistenceSupport& support, int pass)
{
    if (pass < 0 || pass > 2)
        return 0;
    if (pass != 2)
    {
        const int rc = support.loadRootObject(this, 0);
        if (rc == -1 || rc == -2 || rc == -5)
            return rc;
        // Read into a copy: a record that does not read whole leaves this one as it was.
        lastAPRun read(*this);
        support.getInt("iId", read.iId);
        support.getInt("eRunningMode", read.eRunningMode);
        support.getInt("eSelectionSource", read.eSelectionSource);
        int sequence = static_cast<int>(read.uiJobSequenceNumber);
        support.getInt("uiJobSequenceNumber", sequence);
        read.uiJobSequenceNumber = static_cast<unsigned>(sequence);
        *this = read;
        support.endLoad(this, pass == 0 ? 1 : 0);
        if (pass == 1)
            return 0;
    }
    const int rc = support.loadRootObject(this, 1);
    if (rc == -1 || rc == -2 || rc == -5)
        return rc;
    support.endLoad(this, 0);
    return 0;
}

APRunner::lastAPRun APRunner::getLastAPRun() const
{
    OMResourceGuard<OMProtected> guard(lastRunLock);
    return itsLastAPRun;
}

template <class F>
void APRunner::withLastAPRunSupport(const char* function, const std::string& noSupport, F op)
{
    if (!itsIFileSystemManagerForITM)
        return;
    ITighteningCfgDirectory* directory =
        itsIFileSystemManagerForITM->getTighteningCfgDirectory(evolutiveTUId);
    if (!directory)
    {
        logError(function, "getTighteningCfgDirectory is NULL");
        return;
    }
    directory->lock();
    PersistenceSupport* support = directory->getSupport("lastAPRun");
    if (!support)
        logError(function, noSupport);
    else
    {
        op(*support);
        directory->releaseItsFile(support);
    }
    directory->unlock();
}

void APRunner::loadLastAPRun()
{
    OMResourceGuard<OMProtected> guard(lastRunLock);
    withLastAPRunSupport("loadLastAPRun", "Could not get pointer on last AP run file ",
                         [this](PersistenceSupport& support)
                         {
                             lastAPRun read(itsLastAPRun);
                             if (read.Load(support, 0) != 0)
                                 logError("loadLastAPRun", "Could not load last AP run persistence error ");
                             else
                                 itsLastAPRun = read;
                         });
}

void APRunner::writeLastAPRun(const lastAPRun& record)
{
    OMResourceGuard<OMProtected> guard(lastRunLock);
    const unsigned sequence = itsLastAPRun.getUiJobSequenceNumber();
    itsLastAPRun = record;
    itsLastAPRun.setUiJobSequenceNumber(sequence);
    withLastAPRunSupport("writeLastAPRun", "Could not get pointer on file last AP run ",
                         [this](PersistenceSupport& support)
                         {
                             if (itsLastAPRun.Store(support) != 0)
                                 logError("writeLastAPRun", "Could not persist last AP run ");
                         });
}

bool APRunner::persistLastApSelected(int apId, StartCondition* startCondition)
{
    if (!startCondition)
    {
        logError("persistLastApSelected", "AP[" + std::to_string(apId) + "] StartCondition is NULL");
        return false;
    }
    lastAPRun record;
    record.setERunningMode(Enum_TU_RUNNING_MODE_AP);
    int source = 5;
    if (!startCondition->isStartByNumber(source))
        source = 5;
    record.setESelectionSource(source);
    record.setIId(apId);
    writeLastAPRun(record);
    if (itsIDataCollector)
        itsIDataCollector->notifyLastAPRunChanged();
    return true;
}

void APRunner::incrementJobSequenceNumber()
{
    OMResourceGuard<OMProtected> guard(lastRunLock);
    itsLastAPRun.setUiJobSequenceNumber((itsLastAPRun.getUiJobSequenceNumber() + 1) % 65535);
}

void APRunner::persistAPResult()
{
    if (previousRunningMode != Enum_TU_RUNNING_MODE_AP)
        return;
    OMResourceGuard<OMProtected> guard(getProcessLock());
    if (!itsAssemblyProcess || !itsIDataCollector)
        return;
    AssemblyOperation* root = itsAssemblyProcess->getItsAssemblyOperation();
    const bool aborted = root && root->getICompletionStatus() == AO_ABORTED;
    const bool workBegun = root && root->isWorkBegun();
    if (aborted && !pendingText.isEmpty() && !workBegun)
    {
        logError("persistAPResult", "AP aborted not selected due to new AP selection do not persist");
        return;
    }
    // The result carries the time it was stored.
    TimeValue now;
    now.setToCurrentTime();
    itsAssemblyProcess->setUiDateTime(static_cast<int32_t>(now.getSeconds()));
    MarkUpPSBuffer buffer("AssemblyProcessFile");
    if (itsAssemblyProcess->Store(buffer) != 0)
        return;
    std::vector<std::string> codes;
    for (unsigned i = 0; i < 10; ++i)
    {
        TightCode* code = itsAssemblyProcess->getItsTightCode(i);
        codes.push_back(code ? code->getSCode() : std::string());
    }
    if (!itsIDataCollector->storeAPResult(
            tuNumber, itsAssemblyProcess->getItsUniqueIdentifier()->getHexString(), now.getSeconds(),
            itsAssemblyProcess->getUiId(), buffer.getBuffer(), codes))
        logError("persistAPResult", "Could not store Assembly process result");
}

namespace
{
const char* const kHandlerSupport = "IdentifierHandlerPsetMode";
const char* const kHandlerFile = "IdentifierHandlerPsetMode.cfg";

// Holds a folder's lock for a scope.
class FolderLock
{
public:
    explicit FolderLock(Directory& folder) : folder(folder) { folder.lock(); }
    ~FolderLock() { folder.unlock(); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    Directory& folder;
};
} // namespace

void APRunner::loadIdentifierHandlerPsetMode()
{
    if (!itsIFileSystemManagerForITM)
        return;
    ITighteningCfgDirectory* directory =
        itsIFileSystemManagerForITM->getTighteningCfgDirectory(evolutiveTUId);
    if (!directory)
    {
        logError("loadIdentifierHandlerPsetMode", "getTighteningCfgDirectory is NULL");
        return;
    }
    FolderLock held(*directory);
    PersistenceSupport* support = directory->getSupport(kHandlerSupport);
    if (!support)
        return;
    // Read into a new handler: a file that does not read leaves the slots as they were.
    IdentifierHandlerPsetMode read;
    if (read.Load(*support, 0) != 0)
        logError("loadIdentifierHandlerPsetMode",
                 "Could not load identifier handler pset mode persistence error ");
    else
    {
        OMResourceGuard<OMProtected> guard(getProcessLock());
        identifierHandler = read;
    }
    directory->releaseItsFile(support);
}

bool APRunner::readIdentifierHandlerPsetMode(std::string& text)
{
    OMResourceGuard<OMProtected> fileGuard(identifierFileLock);
    MarkUpPSBuffer buffer("ConfigFile");
    ITighteningCfgDirectory* directory =
        itsIFileSystemManagerForITM ? itsIFileSystemManagerForITM->getTighteningCfgDirectory(evolutiveTUId)
                                    : nullptr;
    if (!directory)
        return false;
    FolderLock held(*directory);
    directory->deleteAllFiles();
    directory->loadFiles();
    // A file of that name that the folder did not make as a configuration
    // file is replaced by a default one.
    if (!dynamic_cast<CfgFile*>(directory->getItsFile(kHandlerFile)))
    {
        if (!directory->newCfgFile(kHandlerFile))
        {
            logWarning("readIdentifierHandlerPsetMode",
                       "unable to create a default IdentifierHandlerPsetMode file");
            logWarning("readIdentifierHandlerPsetMode", "unable to read IdentifierHandlerPsetMode file");
            return false;
        }
        IdentifierHandlerPsetMode defaults;
        if (defaults.storeIntoFile(*directory, kHandlerFile, kHandlerSupport) != 0)
        {
            logWarning("readIdentifierHandlerPsetMode",
                       "unable to write in the default IdentifierHandlerPsetMode file");
            logWarning("readIdentifierHandlerPsetMode", "unable to read IdentifierHandlerPsetMode file");
            return false;
        }
    }
    IdentifierHandlerPsetMode read;
    if (read.loadFromFile(*directory, kHandlerFile) != 0)
    {
        logWarning("readIdentifierHandlerPsetMode", "unserialisation error");
        return false;
    }
    if (read.Store(buffer) != 0)
    {
        logWarning("readIdentifierHandlerPsetMode", "serialisation error");
        return false;
    }
    text = buffer.getBuffer();
    return true;
}

bool APRunner::writeIdentifierHandlerPsetMode(const std::string& text)
{
    if (!itsIFileSystemManagerForITM)
        return false;
    ITighteningCfgDirectory* directory =
        itsIFileSystemManagerForITM->getTighteningCfgDirectory(evolutiveTUId);
    if (!directory)
    {
        logError("writeIdentifierHandlerPsetMode",
                 "getTighteningCfgDirectory is NULL for iTightUnitId=" + std::to_string(tuNumber));
        return false;
    }
    FolderLock held(*directory);
    MarkUpPSBuffer in(kHandlerSupport);
    in.setBuffer(text);
    IdentifierHandlerPsetMode written;
    if (written.Load(in, 0) != 0)
        return false;
    PersistenceSupport* support = directory->getSupport(kHandlerSupport);
    if (!support)
        return false;
    const bool stored = written.Store(*support) == 0;
    if (stored)
    {
        OMResourceGuard<OMProtected> fileGuard(identifierFileLock);
        OMResourceGuard<OMProtected> guard(getProcessLock());
        // The tight codes in use survive the new configuration.
        for (int i = 0; i < IdentifierHandlerPsetMode::kNbSlots; ++i)
            written.getItsIdentifiersPsetMode(i)->setTightCode(
                identifierHandler.getItsIdentifiersPsetMode(i)->getTightCode());
        identifierHandler = written;
    }
    directory->releaseItsFile(support);
    return stored;
}

namespace
{
const char* const kStatusName = "APStatus.xml";
const char* const kStatusStyleSheet = "/var/Kvr7/www/APStatus";
// Write only, created, truncated.
const int kStatusOpenFlags = 0x301;
} // namespace

void APRunner::writeAPStatusFile()
{
    OMResourceGuard<OMProtected> guard(getProcessLock());
    if (!itsAssemblyProcess || !itsIFileSystemManagerForITM)
        return;
    Directory* directory = itsIFileSystemManagerForITM->getWebDirectory();
    XMLMarkUpPSBuffer buffer;
    buffer.setStyleSheetName(kStatusStyleSheet);
    if (itsAssemblyProcess->Store(buffer) != 0)
        return;
    const std::string text = buffer.getBuffer();
    if (!directory)
        return;
    FolderLock held(*directory);
    File* file = directory->getOrNewItsFile(kStatusName);
    if (!file)
        return;
    int flags = kStatusOpenFlags;
    if (file->open(flags))
    {
        file->write(text);
        file->close();
    }
    directory->deleteItsFile(file);
}

void APRunner::storeAPStatus()
{
    OMResourceGuard<OMProtected> guard(getProcessLock());
    if (!itsAssemblyProcess || !itsIFileSystemManagerForITM)
        return;
    int anyUnit = -1;
    ITighteningCfgDirectory* directory = itsIFileSystemManagerForITM->getSharedDirectory(anyUnit);
    if (!directory)
        return;
    FolderLock held(*directory);
    PersistenceSupport* support = directory->getStatusSupport(kStatusName);
    if (!support)
        return;
    itsAssemblyProcess->Store(*support);
    directory->releaseItsFile(support);
}
