#pragma once

#include "AOCplxSequential.h"
#include "AOSetOutput.h"
#include "APRunner.h"
#include "AssemblyProcess.h"
#include "AssemblyTestDoubles.h"
#include "CfgFile.h"
#include "IDataCollector.h"
#include "IFileSystemManagerForITM.h"
#include "IOTextSerializerFactory.h"
#include "IPsetSelector.h"
#include "ITUMgr.h"
#include "ITighteningCfgDirectory.h"
#include "IUsrInfoHandler.h"
#include "MarkUpPSBuffer.h"
#include "TUCharacteristics.h"
#include "TempFolder.h"
#include "XMLHeader.h"
#include "XSLRef.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

// Recording stand-ins for the controller interfaces that the process runner
// calls, and a runner started on its own thread with all of them.
namespace aprunnertest
{
using assemblytest::Journal;

// The unit manager's configuration, tool lock and cycle parts.
class RecordingTUMgr : public ITUMgrConfig, public IToolLockManager, public ISGCycle
{
public:
    explicit RecordingTUMgr(Journal& j) : journal(j) {}
    int getRunningMode(int) override { return runningMode; }
    int getPsetSelectionSource(int) override { return selectionSource; }
    int getTUType(int) override { return tuType; }
    bool isIdentifierHandlingEnabled(int) override { return identifierHandling; }
    bool isIdentifierActionEnabled(int) override { return identifierActions; }
    bool isAbortTypeSet(int) override { return false; }
    bool getReselectionFlag() override { return false; }
    void lockTool(int unit, int spindle, int reason, int&) override
    {
        journal.add("lockTool " + std::to_string(unit) + " " + std::to_string(spindle) + " " +
                    std::to_string(reason));
    }
    void unlockTool(int unit, int spindle, int reason) override
    {
        journal.add("unlockTool " + std::to_string(unit) + " " + std::to_string(spindle) + " " +
                    std::to_string(reason));
    }
    std::string getPsetListText(int) override { return psetList; }
    void selectPset(int, int pset, int&, bool) override
    {
        journal.add("SGCycle selectPset " + std::to_string(pset));
    }

    Journal& journal;
    int runningMode = 1;
    int selectionSource = 5;
    int tuType = 3;
    bool identifierHandling = false;
    bool identifierActions = false;
    std::string psetList = "1,2,3";
};

class RecordingUsrInfo : public IUsrInfoHandler
{
public:
    explicit RecordingUsrInfo(Journal& j) : journal(j) {}
    void clearUsrInfo(int code, int unit, int) override
    {
        journal.add("clearUsrInfo " + std::to_string(code) + " " + std::to_string(unit));
    }
    void showUsrInfo(int code, int unit, int, int, const std::string&, int) override
    {
        journal.add("showUsrInfo " + std::to_string(code) + " " + std::to_string(unit));
    }
    Journal& journal;
};

class RecordingDataCollector : public IDataCollector
{
public:
    explicit RecordingDataCollector(Journal& j) : journal(j) {}
    bool getAPPosition(unsigned apId, int, int& p) override
    {
        journal.add("getAPPosition " + std::to_string(apId));
        p = position;
        return true;
    }
    bool storeAPResult(int unit, const std::string& identifier, std::int64_t t, unsigned apId,
                       const std::string& text, const std::vector<std::string>& codes) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        time = t;
        lastIdentifier = identifier;
        lastText = text;
        lastCodes = codes;
        journal.add("storeAPResult " + std::to_string(unit) + " " + std::to_string(apId));
        return true;
    }
    void notifyLastAPRunChanged() override { journal.add("notifyLastAPRunChanged"); }

    Journal& journal;
    std::mutex mutex;
    int position = 0;
    std::int64_t time = -1;
    std::string lastIdentifier;
    std::string lastText;
    std::vector<std::string> lastCodes;
};

// The unit's capability record, when it has one.
class Characteristics : public ITUMgr_TUCharacteristics
{
public:
    TUCharacteristics* getTUCharacteristics(int) override { return present ? &record : nullptr; }
    TUCharacteristics record;
    bool present = true;
};

class RecordingSelector : public IPsetSelector
{
public:
    explicit RecordingSelector(Journal& j) : journal(j) {}
    void releaseTU(int unit) override { journal.add("releaseTU " + std::to_string(unit)); }
    void reselectPset(int, int, int&, bool, bool) override { journal.add("reselectPset"); }
    Journal& journal;
};

// Process events, statuses and PSet batch counts, into the journal.
class RecordingAPListener : public ListenerForAPEvents,
                            public ListenerForAPStatus,
                            public ListenerForPsetBatchCount
{
public:
    explicit RecordingAPListener(Journal& j) : journal(j) {}
    std::string getName() const override { return "RecordingAPListener"; }
    bool INIT_Subscription() override { return true; }
    void RESET_Subscription() override {}
    void onAPAborted(int apId, int) override { journal.add("onAPAborted " + std::to_string(apId)); }
    void onAPFinished(int apId, int) override { journal.add("onAPFinished " + std::to_string(apId)); }
    void onAPSelected(int apId, int) override { journal.add("onAPSelected " + std::to_string(apId)); }
    void onAPEventValues(int, int) override {}
    void onAPStatus(AssemblyProcess& process, int, int& status) override
    {
        journal.add("onAPStatus " + std::to_string(status));
        if (onStatus)
            onStatus(process, status);
    }
    void onPsetBatchCount(AssemblyProcess& process, int unit) override
    {
        journal.add("onPsetBatchCount " + std::to_string(process.getUiId()) + " " + std::to_string(unit));
    }
    Journal& journal;
    std::function<void(AssemblyProcess&, int)> onStatus;
};

// A unit's configuration folder on the disk: a support of a name reads the
// file of that name and writes it back when released after a store.
class TempCfgDirectory : public ITighteningCfgDirectory
{
public:
    explicit TempCfgDirectory(const std::string& folder) : ITighteningCfgDirectory(folder), folder(folder) {}
    PersistenceSupport* getSupport(const std::string& name) override
    {
        auto support = std::make_unique<MarkUpPSBuffer>(name);
        std::ifstream in(path(name), std::ios::binary);
        if (in)
        {
            std::ostringstream text;
            text << in.rdbuf();
            support->setBuffer(text.str());
            loaded = text.str();
        }
        else
            loaded.clear();
        names[support.get()] = name;
        return support.release();
    }
    void releaseItsFile(PersistenceSupport* support) override
    {
        auto* buffer = static_cast<MarkUpPSBuffer*>(support);
        const std::string text = buffer->getBuffer();
        if (!text.empty() && text != loaded)
        {
            std::ofstream out(path(names[support]), std::ios::binary | std::ios::trunc);
            out << text;
        }
        names.erase(support);
        delete buffer;
    }
    // A status support reads and writes the file of its name as well.
    PersistenceSupport* getStatusSupport(const std::string& name) override
    {
        statusNames.push_back(name);
        return getSupport(name);
    }
    // The ".cfg" files read from the disk are configuration files, unless
    // plainFiles asks for ordinary ones.
    File* newItsFile(const std::string& name) override
    {
        if (plainFiles || name.size() < 4 || name.compare(name.size() - 4, 4, ".cfg") != 0 ||
            getItsFile(name))
            return Directory::newItsFile(name);
        auto* file = new CfgFile(name, getFullPath());
        addItsFile(file);
        return file;
    }
    // Replaces a listed file of that name.
    CfgFile* newCfgFile(const std::string& name) override
    {
        if (!canCreate)
            return nullptr;
        if (File* old = getItsFile(name))
            deleteItsFile(old);
        auto* file = new CfgFile(name, getFullPath());
        addItsFile(file);
        return file;
    }
    std::string path(const std::string& name) const { return folder + "/" + name; }

    std::string folder;
    std::string loaded;
    std::map<PersistenceSupport*, std::string> names;
    std::vector<std::string> statusNames;
    bool canCreate = true;
    bool plainFiles = false;
};

class TempFileSystem : public IFileSystemManagerForITM
{
public:
    explicit TempFileSystem(ITighteningCfgDirectory* d) : dir(d) {}
    Directory* getCfgDirectory(const std::string&) override { return nullptr; }
    ITighteningCfgDirectory* getTighteningCfgDirectory(int) override { return dir; }
    Directory* getWebDirectory() override { return web; }
    ITighteningCfgDirectory* getSharedDirectory(int& tightUnitId) override
    {
        sharedAskedFor = tightUnitId;
        return shared;
    }
    ITighteningCfgDirectory* dir;
    Directory* web = nullptr;
    ITighteningCfgDirectory* shared = nullptr;
    int sharedAskedFor = 0;
};

// The text serializer, also for processes handed over as bytes. For an XML
// support the text follows the XML declaration and the support's style-sheet
// line, which a read skips.
class ProcessTextFactory : public IOTextSerializerFactory
{
public:
    bool serializeToText(Serializable& object, std::string& text, int kind, const std::string& root,
                         const std::string& style) override
    {
        if (!IOTextSerializerFactory::serializeToText(object, text, kind, root, style))
            return false;
        if (kind == SerializableCompatiblePersistentItem::XML_SUPPORT)
        {
            XSLRef sheet;
            sheet.setName(style);
            const std::string sheetLine = sheet.getText();
            text = XMLHeader().getText() + "\n" + (sheetLine.empty() ? "" : sheetLine + "\n") + text;
        }
        return true;
    }
    bool unserializeFromText(Serializable& object, const std::string& text, int kind, std::string& root,
                             std::string& style) override
    {
        if (kind != SerializableCompatiblePersistentItem::XML_SUPPORT)
            return IOTextSerializerFactory::unserializeFromText(object, text, kind, root, style);
        size_t start = 0;
        while (text.compare(start, 2, "<?") == 0 && text.find('\n', start) != std::string::npos)
            start = text.find('\n', start) + 1;
        IOTextSerialization::Node node;
        if (!IOTextSerialization::parse(text.substr(start), node) || !fill(object, node))
            return false;
        root.clear();
        style.clear();
        return true;
    }
    bool serializeToBinary(Serializable& object, RhpBinary& block, int mode, const std::string& root,
                           const std::string& style) override
    {
        std::string text;
        if (!serializeToText(object, text, mode, root, style))
            return false;
        block = RhpBinary(text.data(), static_cast<unsigned>(text.size()));
        return true;
    }
    bool unserializeFromBinary(Serializable& object, const unsigned char* data, unsigned length, int) override
    {
        IOTextSerialization::Node root;
        const std::string text(reinterpret_cast<const char*>(data), length);
        return IOTextSerialization::parse(text, root) && fill(object, root);
    }

private:
    // The model's parents own the parts they create as soon as they hand them out.
    static bool fill(Serializable& object, const IOTextSerialization::Node& node)
    {
        if (node.className != object.getClassName())
            return false;
        IOTextSerialization::Reader reader(node);
        object.unserializeAttributes(reader);
        for (const auto& role : node.roles)
        {
            int index = 0;
            for (const IOTextSerialization::Node& child : role.second)
            {
                bool created = false;
                Serializable* part =
                    object.unserializeGetCompositionPointer(role.first, child.className, index++, created);
                if (part == nullptr)
                    return false;
                if (!fill(*part, child))
                    return false;
                if (created)
                    object.unserializeFillMap(role.first, part);
            }
        }
        object.postUnserialize();
        return true;
    }
};

// A tightening of one PSet on unit 1, with a set output before it.
inline AssemblyProcess* makeProcess(unsigned apId, PostCondition* post = nullptr)
{
    auto* root = new AOCplxSequential();
    auto* set = new AOSetOutput();
    set->setEOutputEvent(140);
    set->setUiTightUnitId(1);
    root->addItsAssemblyOperation(set);
    root->addItsAssemblyOperation(assemblytest::tight(11, 1));
    auto* process = new AssemblyProcess();
    process->setUiId(apId);
    process->setSName("AP" + std::to_string(apId));
    process->setItsAssemblyOperation(root);
    if (post)
        process->setItsPostCondition(post);
    return process;
}

// The process as the runner receives it.
inline RhpBinary processText(AssemblyProcess* process)
{
    RhpBinary text;
    process->serialize(text, 0, std::string(), std::string());
    delete process;
    return text;
}

// A runner of unit 1 in AP mode with every double, its chart started.
struct RunnerFixture
{
    ProcessTextFactory factory;
    Journal journal;
    assemblytest::RecordingSequencer sequencer{journal};
    assemblytest::RecordingIOCommand io{journal};
    RecordingTUMgr tuMgr{journal};
    RecordingUsrInfo usrInfo{journal};
    RecordingDataCollector collector{journal};
    RecordingSelector selector{journal};
    RecordingAPListener listener{journal};
    TempFolder temp{"ovikaprun"};
    TempCfgDirectory directory{temp.path()};
    TempFileSystem fileSystem{&directory};
    std::unique_ptr<APRunner> runner;
    std::unique_ptr<assemblytest::RunnerInbox> inbox;

    explicit RunnerFixture(int mode = 1, bool identifierHandling = false, bool identifierActions = false)
    {
        tuMgr.runningMode = mode;
        tuMgr.identifierHandling = identifierHandling;
        tuMgr.identifierActions = identifierActions;
        runner = std::make_unique<APRunner>(1, &selector);
        runner->setItsITUMgr(&tuMgr, &tuMgr, &tuMgr);
        runner->setItsIUsrInfoHandler(&usrInfo);
        runner->setItsIDataCollector(&collector);
        runner->setItsIIOCommandAPI(&io);
        runner->setItsIFileSystemManagerForITM(&fileSystem);
        runner->setItsSequencer(&sequencer);
        runner->sendINITSubscriptionDone();
        runner->apEventsPublisher().subscribe(&listener);
        runner->apStatusPublisher().subscribe(&listener);
        runner->psetBatchCountPublisher().subscribe(&listener);
        inbox = std::make_unique<assemblytest::RunnerInbox>(runner->getRunnerThread(), journal);
        runner->startStatechart();
        journal.clear();
    }
    ~RunnerFixture()
    {
        settle();
        runner->apEventsPublisher().unsubscribe(&listener);
        runner->apStatusPublisher().unsubscribe(&listener);
        runner->psetBatchCountPublisher().unsubscribe(&listener);
        // The runner ends its thread before anything else of it goes; the
        // inbox, a passive object of that thread, goes after.
        runner.reset();
        inbox.reset();
    }
    // Runs f on the runner's thread and waits for it.
    void onThread(const std::function<void()>& f)
    {
        std::mutex m;
        std::condition_variable cv;
        bool ran = false;
        inbox->send(new assemblytest::RunClosure(
            [&]
            {
                f();
                std::lock_guard<std::mutex> lock(m);
                ran = true;
                cv.notify_all();
            }));
        std::unique_lock<std::mutex> lock(m);
        if (!cv.wait_for(lock, assemblytest::kGenerousLimit, [&] { return ran; }))
        {
            ADD_FAILURE() << "the runner's thread did not run the closure";
            cv.wait(lock, [&] { return ran; });
        }
    }
    // Lets every chain of queued events up to that length pass.
    void settle(int rounds = 30)
    {
        for (int i = 0; i < rounds; ++i)
            onThread([] {});
    }
    int subState()
    {
        int s = -1;
        onThread([&] { s = runner->getSubState(); });
        return s;
    }
    // The sequencer's part: the started tightening's bolt counted, then ended with the event.
    void finishTightening(bool ok)
    {
        onThread(
            [&]
            {
                auto* t = static_cast<AOTightening*>(sequencer.started);
                ASSERT_NE(t, nullptr);
                t->getBoltStatus(0)->setEStatus(ok ? 1 : -1);
                t->computeOverAllStatus();
                if (ok)
                    t->sendDone();
                else
                    t->sendFailure();
            });
    }
    bool start(unsigned apId, PostCondition* post = nullptr)
    {
        int mode = tuMgr.runningMode;
        int change = 0;
        const bool queued = runner->requestAPInit(mode, processText(makeProcess(apId, post)), change, true);
        return queued && journal.waitForPrefix("startOperation ", ++starts);
    }
    // A change request while a process runs.
    bool change(unsigned apId, int changeMode)
    {
        int mode = tuMgr.runningMode;
        return runner->requestAPInit(mode, processText(makeProcess(apId)), changeMode, true);
    }
    size_t starts = 0;
    // The journal's entries from the first one that starts with the prefix on.
    std::vector<std::string> from(const std::string& first)
    {
        std::vector<std::string> all = journal.snapshot();
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i] == first)
                return std::vector<std::string>(all.begin() + static_cast<long>(i), all.end());
        return {};
    }
};

} // namespace aprunnertest
