#pragma once

#include "ActiveObjectEnd.h"
#include "IYarvImageLoader.h"
#include "OMReactive.h"
#include "OMThread.h"

#include <atomic>
#include <condition_variable>
#include <cstdarg>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace YarvImageLoaderImplementationPkg
{

class TMAFile;
struct SRecord;
class YarvImageLoaderSystemCLI;

// Loads the firmware of a TMA file into a device through its session, one load at a
// time on the loader's own thread "YarvImageLoader". The session list and the active
// session are changed by the callers' threads under the loader's lock; removing the
// session that a load is using stops that load and waits (bounded) until the load no
// longer uses it. The image loaded is the one whose header answers the device's own
// model and variant; a file without one is refused before anything is written.
class YarvImageLoader : public OMThread,
                        public OMReactive,
                        public YarvImageLoaderSpecificationPkg::IYarvImageLoader
{
public:
    enum State
    {
        STATE_NONE = 0,
        STATE_LOADING = 2,
        STATE_IDLE = 3
    };
    static constexpr size_t LINE_BUFFER = 518;
    static constexpr int MAX_WRITES_PER_RECORD = 4;

    // Signalled when the loader is destroyed, so that an owner can wait for its end.
    using EndSignal = ActiveObjectEnd;

    YarvImageLoader();
    YarvImageLoader(IEventLog* eventLog, SystemCLISpecificationPkg::ISystemCLI* registry);
    ~YarvImageLoader() override;

    void addYarvSession(YarvStackSpecificationPkg::IYarvSession* session) override;
    void removeAllYarvSessions() override;
    YarvStackSpecificationPkg::IYarvSession* getActiveYarvSession() override;
    int loadTMAFile(const std::string& path,
                    YarvImageLoaderSpecificationPkg::IYarvImageLoaderCallback* callback,
                    uint8_t deviceAddress, uint8_t prepareLoad, uint8_t completeLoad) override;
    void removeYarvSession(YarvStackSpecificationPkg::IYarvSession* session) override;
    bool selectActiveYarvSession(uint16_t deviceType) override;
    void setup(IEventLog* eventLog, SystemCLISpecificationPkg::ISystemCLI* registry) override;
    // Sends evTerminate to the loader's thread; once ended, the runtime deletes it.
    void terminate() override;
    bool start() override;
    // The thread alone, as OMThread starts it (not hidden by the one above).
    void start(bool fork) override { OMThread::start(fork); }

    void enterDefaultState() override;
    int dispatchToStatechart() override;

    std::shared_ptr<EndSignal> getEndSignal() const { return mEndSignal; }
    YarvImageLoaderSystemCLI* getConsole() const { return mConsole; }
    int getState() const { return mState.load(); }
    // Whether the session of the load under way has been removed.
    bool isLoadSessionRemoved();

    // The two readings of a file; public for the console and the tests.
    int executeLoadTMAFile(const std::string& path,
                           YarvImageLoaderSpecificationPkg::IYarvImageLoaderCallback* callback,
                           uint8_t deviceAddress, uint8_t prepareLoad, uint8_t completeLoad);
    int validateTMAFile(const std::string& path);
    int validateSRec(int length, const char* line);
    // The checks of a load on an image file's text, without a device: every record (its
    // form, its checksum, the images' headers and trailers), when the board's model is
    // known an image for that model and variant, and, given a bank (0 or more), that
    // every erase record of every image names that bank (or the package bank 4), and that
    // one does before the image's first data record: the erase record is what makes the
    // boot loader erase a bank and what selects the bank the data go to. 0 when it passes,
    // else -1 and why.
    static int checkTMAText(const std::string& text, bool bModelKnown, uint16_t model, uint16_t variant,
                            std::string& reason, int bank = -1);
    int processTMAFile(const std::string& path, uint8_t deviceAddress, uint8_t prepareLoad);
    int processSRec(int length, const char* line, uint8_t deviceAddress, uint8_t prepareLoad);
    int processSRec(const SRecord& record, uint8_t deviceAddress);
    TMAFile* getTMAFile() const { return mTMAFile; }
    void setTMAFile(TMAFile* file);

private:
    void logError(const char* format, ...);
    void logNotice(uint32_t category, const char* format, ...);
    void vlogText(uint32_t category, uint32_t severity, const char* format, va_list args);
    void reportProgress();
    // The load's use of its session: while one exists, a removal of that session waits.
    class SessionUse
    {
    public:
        explicit SessionUse(YarvImageLoader& loader);
        SessionUse(const SessionUse&) = delete;
        SessionUse& operator=(const SessionUse&) = delete;
        ~SessionUse();
        // The load's session; null when there is none or it was removed.
        YarvStackSpecificationPkg::IYarvSession* get() const { return session; }

    private:
        YarvImageLoader& loader;
        YarvStackSpecificationPkg::IYarvSession* session = nullptr;
    };
    // Marks the load's session removed and waits (bounded) until no use of it is left.
    void forgetLoadSession(std::unique_lock<std::mutex>& lock);
    int writeRecord(YarvStackSpecificationPkg::IYarvSession* session, const SRecord& record, uint8_t bank,
                    uint8_t deviceAddress);
    // One line's record into the file's image table; the error's text when it is refused
    // (none for a line whose length does not match its count), and whether it is a
    // package record, which the device's boot loader must take; `erasedBank` gets the
    // bank an erase record names (-1 for any other record).
    static int readRecord(TMAFile& file, int length, const char* line, std::string& error,
                          bool& packageRecord, int* erasedBank = nullptr);

    YarvImageLoaderSystemCLI* mConsole = nullptr;
    YarvStackSpecificationPkg::IYarvSession* mActiveSession = nullptr;
    YarvImageLoaderSpecificationPkg::IYarvImageLoaderCallback* mCallback = nullptr;
    std::list<YarvStackSpecificationPkg::IYarvSession*> mSessions;
    IEventLog* mEventLog = nullptr;
    TMAFile* mTMAFile = nullptr;
    std::atomic<int> mState{STATE_NONE};

    // Guards the list, the active session and the load's session.
    std::mutex mSessionMutex;
    std::condition_variable mSessionReleased;
    YarvStackSpecificationPkg::IYarvSession* mLoadSession = nullptr;
    bool mLoadSessionRemoved = false;
    int mSessionUses = 0;
    bool mStarted = false;
    std::thread::id mLoaderThread;
    std::shared_ptr<EndSignal> mEndSignal = std::make_shared<EndSignal>();
};

} // namespace YarvImageLoaderImplementationPkg
