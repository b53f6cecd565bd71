#include "YarvImageLoader.h"

#include "IEventLog.h"
#include "IYarvSession.h"
#include "TMAFile.h"
#include "YarvImageLoaderEvents.h"
#include "YarvImageLoaderSystemCLI.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace YarvImageLoaderImplementationPkg
{

using YarvImageLoaderSpecificationPkg::IYarvImageLoaderCallback;
using YarvStackSpecificationPkg::IYarvSession;

namespace
{
constexpr uint8_t STATUS_NO_ANSWER = 126;
constexpr uint16_t TRACKING_BASE = 0x8007;
constexpr uint32_t BOOT_PROTOCOL_1_3 = 32;
// How long a removal waits for the load to stop using the session.
constexpr auto SESSION_RELEASE_LIMIT = std::chrono::seconds(60);

// The line without its end: cut at the first carriage return or line feed.
int cutLine(char* line)
{
    const size_t length = std::strcspn(line, "\r\n");
    line[length] = '\0';
    return static_cast<int>(length);
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Two hexadecimal digits; -1 when they are not.
int hexByte(const char* text)
{
    const int high = hexDigit(text[0]);
    const int low = high < 0 ? -1 : hexDigit(text[1]);
    return low < 0 ? -1 : high * 16 + low;
}

// The record's checksum: the ones' complement of the low byte of the sum of the
// count, address and data bytes.
bool checksumMatches(int count, const uint8_t* bytes)
{
    unsigned sum = static_cast<unsigned>(count);
    for (int i = 0; i + 1 < count; ++i)
    {
        sum += bytes[i];
    }
    return static_cast<uint8_t>(~sum & 0xFF) == bytes[count - 1];
}
} // namespace

YarvImageLoader::SessionUse::SessionUse(YarvImageLoader& owner) : loader(owner)
{
    std::lock_guard<std::mutex> lock(loader.mSessionMutex);
    if (!loader.mLoadSessionRemoved && loader.mLoadSession != nullptr)
    {
        session = loader.mLoadSession;
        ++loader.mSessionUses;
    }
}

YarvImageLoader::SessionUse::~SessionUse()
{
    if (session == nullptr)
    {
        return;
    }
    std::lock_guard<std::mutex> lock(loader.mSessionMutex);
    --loader.mSessionUses;
    loader.mSessionReleased.notify_all();
}

YarvImageLoader::YarvImageLoader() : OMThread("YarvImageLoader", 0, 0, 100, true)
{
    setThread(this, true);
}

YarvImageLoader::YarvImageLoader(IEventLog* eventLog, SystemCLISpecificationPkg::ISystemCLI* registry)
    : YarvImageLoader()
{
    setup(eventLog, registry);
}

YarvImageLoader::~YarvImageLoader()
{
    {
        std::lock_guard<std::mutex> lock(mSessionMutex);
        mCallback = nullptr;
        mActiveSession = nullptr;
    }
    delete mConsole;
    mConsole = nullptr;
    delete mTMAFile;
    mTMAFile = nullptr;
    mEndSignal->signal();
}

void YarvImageLoader::setTMAFile(TMAFile* file)
{
    delete mTMAFile;
    mTMAFile = file;
}

void YarvImageLoader::vlogText(uint32_t category, uint32_t severity, const char* format, va_list args)
{
    char text[700];
    std::vsnprintf(text, sizeof text, format, args);
    if (mEventLog == nullptr)
    {
        std::cout << text << std::endl;
        return;
    }
    mEventLog->logCategory(category, severity, "%s: %s", "YarvImageLoader", text);
}

void YarvImageLoader::logError(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    vlogText(EventLogCategory::DEFAULT, EventLogSeverity::ERROR, format, args);
    va_end(args);
}

void YarvImageLoader::logNotice(uint32_t category, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    vlogText(category, EventLogSeverity::NOTICE, format, args);
    va_end(args);
}

void YarvImageLoader::addYarvSession(IYarvSession* session)
{
    {
        std::lock_guard<std::mutex> lock(mSessionMutex);
        mSessions.push_back(session);
        if (mConsole != nullptr)
        {
            mConsole->addSession(session);
        }
    }
    logNotice(EventLogCategory::DEFAULT, "YarvImageLoader::addYarvSession new Yarv session added");
}

void YarvImageLoader::forgetLoadSession(std::unique_lock<std::mutex>& lock)
{
    mLoadSessionRemoved = true;
    if (std::this_thread::get_id() == mLoaderThread)
    {
        return;
    }
    if (!mSessionReleased.wait_for(lock, SESSION_RELEASE_LIMIT, [this] { return mSessionUses == 0; }))
    {
        lock.unlock();
        logError("YarvImageLoader::removeYarvSession the load still uses the removed session");
        lock.lock();
    }
}

void YarvImageLoader::removeYarvSession(IYarvSession* session)
{
    {
        std::unique_lock<std::mutex> lock(mSessionMutex);
        const auto it = std::find(mSessions.begin(), mSessions.end(), session);
        if (it != mSessions.end())
        {
            mSessions.erase(it);
        }
        if (mConsole != nullptr)
        {
            mConsole->removeSession(session);
        }
        if (mActiveSession == session)
        {
            mActiveSession = nullptr;
        }
        if (session != nullptr && mLoadSession == session)
        {
            forgetLoadSession(lock);
        }
    }
    logNotice(EventLogCategory::DEFAULT, "YarvImageLoader::removeYarvSession Yarv session removed");
}

void YarvImageLoader::removeAllYarvSessions()
{
    std::unique_lock<std::mutex> lock(mSessionMutex);
    mActiveSession = nullptr;
    mSessions.clear();
    if (mConsole != nullptr)
    {
        mConsole->removeAllSessions();
    }
    if (mLoadSession != nullptr)
    {
        forgetLoadSession(lock);
    }
}

bool YarvImageLoader::selectActiveYarvSession(uint16_t deviceType)
{
    bool found = false;
    {
        std::lock_guard<std::mutex> lock(mSessionMutex);
        for (IYarvSession* session : mSessions)
        {
            if (session != nullptr && session->getDeviceType() == deviceType)
            {
                mActiveSession = session;
                found = true;
                break;
            }
        }
        if (found && mConsole != nullptr)
        {
            mConsole->setSelectedDeviceType(static_cast<int16_t>(deviceType));
        }
    }
    std::cout << "YarvImageLoader::selectActiveYarvSession rv =  " << (found ? 1 : 0) << std::endl;
    logNotice(EventLogCategory::DEFAULT, "YarvImageLoader::selectActiveYarvSession rv = %d", found ? 1 : 0);
    return found;
}

bool YarvImageLoader::isLoadSessionRemoved()
{
    std::lock_guard<std::mutex> lock(mSessionMutex);
    return mLoadSessionRemoved;
}

IYarvSession* YarvImageLoader::getActiveYarvSession()
{
    std::lock_guard<std::mutex> lock(mSessionMutex);
    return mActiveSession;
}

int YarvImageLoader::loadTMAFile(const std::string& path, IYarvImageLoaderCallback* callback,
                                 uint8_t deviceAddress, uint8_t prepareLoad, uint8_t completeLoad)
{
    if (path.empty())
    {
        return -1;
    }
    send(new evLoad(path, callback, deviceAddress, prepareLoad, completeLoad));
    return 0;
}

void YarvImageLoader::setup(IEventLog* eventLog, SystemCLISpecificationPkg::ISystemCLI* registry)
{
    mEventLog = eventLog;
    if (mConsole == nullptr)
    {
        mConsole = new YarvImageLoaderSystemCLI;
    }
    mConsole->bind(eventLog, registry, this);
}

bool YarvImageLoader::start()
{
    const bool started = startStatechart();
    if (started && !mStarted)
    {
        mStarted = true;
        OMThread::start(false);
    }
    return started;
}

void YarvImageLoader::terminate()
{
    if (isTerminated())
    {
        OMReactive::terminate();
        return;
    }
    if (!mStarted)
    {
        // No thread runs it: nothing else would end it.
        delete this;
        return;
    }
    send(new evTerminate);
}

void YarvImageLoader::enterDefaultState()
{
    mState = STATE_IDLE;
}

int YarvImageLoader::dispatchToStatechart()
{
    if (isTerminated())
    {
        return 0;
    }
    IOxfEvent* const event = getCurrentEvent();
    switch (event->getId())
    {
    case evLoad_id:
    {
        const evLoad* load = static_cast<const evLoad*>(event);
        if (mState == STATE_LOADING)
        {
            if (load->callback != nullptr)
            {
                load->callback->loadTMAFileBusy();
            }
            return 1;
        }
        mState = STATE_LOADING;
        const int result = executeLoadTMAFile(load->path, load->callback, load->deviceAddress,
                                              load->prepareLoad, load->completeLoad);
        if (load->callback != nullptr)
        {
            if (result == 0)
            {
                load->callback->loadTMAFileSuccess();
            }
            else
            {
                load->callback->loadTMAFileFailure();
            }
        }
        mState = STATE_IDLE;
        return 1;
    }
    case evTerminate_id:
        mState = STATE_NONE;
        setTerminated();
        return 1;
    default:
        return 0;
    }
}

int YarvImageLoader::executeLoadTMAFile(const std::string& path, IYarvImageLoaderCallback* callback,
                                        uint8_t deviceAddress, uint8_t prepareLoad, uint8_t completeLoad)
{
    {
        std::lock_guard<std::mutex> lock(mSessionMutex);
        mCallback = callback;
        mLoaderThread = std::this_thread::get_id();
        mLoadSession = mActiveSession;
        mLoadSessionRemoved = false;
    }
    int result = -1;
    if (mLoadSession == nullptr)
    {
        logError("YarvImageLoader::executeLoadTMAFile TMA file cannot be loaded, no valid YARV session");
    }
    else
    {
        setTMAFile(new TMAFile);
        if (validateTMAFile(path) != 0)
        {
            logError("YarvImageLoader::executeLoadTMAFile TMA file not valid");
        }
        else
        {
            logNotice(EventLogCategory::DEVEL, "YarvImageLoader::executeLoadTMAFile TMA file validated");
            if (processTMAFile(path, deviceAddress, prepareLoad) != 0)
            {
                logError("YarvImageLoader::executeLoadTMAFile Error during processTMAFile");
            }
            else if (completeLoad != 0)
            {
                SessionUse use(*this);
                if (use.get() == nullptr || use.get()->completeLoad(deviceAddress) != 0)
                {
                    logError("YarvImageLoader::executeLoadTMAFile Error during completeLoad");
                }
                else
                {
                    result = 0;
                }
            }
            else
            {
                result = 0;
            }
        }
        setTMAFile(nullptr);
    }
    std::lock_guard<std::mutex> lock(mSessionMutex);
    mLoadSession = nullptr;
    mLoadSessionRemoved = false;
    mCallback = nullptr;
    mSessionReleased.notify_all();
    return result;
}

int YarvImageLoader::validateTMAFile(const std::string& path)
{
    std::cout << "validateTMAFile>>" << std::endl;
    if (mTMAFile == nullptr)
    {
        setTMAFile(new TMAFile);
    }
    if (path.empty())
    {
        logError("YarvImageLoader::validateTMAFile No path to TMA File");
        return -1;
    }
    FILE* file = std::fopen(path.c_str(), "r");
    if (file == nullptr)
    {
        logError("YarvImageLoader::validateTMAFile Error opening file: %s", path.c_str());
        return -1;
    }
    if (std::fseek(file, 0, SEEK_SET) != 0)
    {
        logError("YarvImageLoader::validateTMAFile Error reading input file: %s", path.c_str());
        std::fclose(file);
        return -1;
    }
    char line[LINE_BUFFER];
    while (true)
    {
        std::memset(line, 0, sizeof line);
        if (std::fgets(line, sizeof line, file) == nullptr)
        {
            if (std::ferror(file))
            {
                logError("YarvImageLoader::validateTMAFile Unexpected end of file: %s", path.c_str());
                std::fclose(file);
                return -1;
            }
            break;
        }
        const int length = cutLine(line);
        if (validateSRec(length, line) != 0)
        {
            logError("YarvImageLoader::validateTMAFile Error validate SRec line");
            std::fclose(file);
            return -1;
        }
    }
    if (std::fclose(file) != 0)
    {
        logError("YarvImageLoader::validateTMAFile Error closing file: %s", path.c_str());
    }
    // An image must end: one without its trailer is refused before anything is sent.
    for (const auto& entry : mTMAFile->images)
    {
        if (!entry.second->trailerFound)
        {
            logError("YarvImageLoader::validateTMAFile No trailer for image %d", entry.first);
            return -1;
        }
    }
    std::cout << "validateTMAFile<<" << std::endl;
    return 0;
}

int YarvImageLoader::validateSRec(int length, const char* line)
{
    TMAFile* file = mTMAFile;
    std::string error;
    bool packageRecord = false;
    const int result = file != nullptr ? readRecord(*file, length, line, error, packageRecord) : -1;
    if (!error.empty())
    {
        logError("%s", error.c_str());
    }
    if (result != 0)
    {
        return -1;
    }
    if (packageRecord)
    {
        SessionUse use(*this);
        if (use.get() == nullptr || use.get()->getBootProtocol() < BOOT_PROTOCOL_1_3)
        {
            logError("YarvImageLoader::validateSRec process package not supported by device bootloader");
            return -1;
        }
    }
    return 0;
}

int YarvImageLoader::readRecord(TMAFile& file, int length, const char* line, std::string& error,
                                bool& packageRecord, int* erasedBank)
{
    char text[LINE_BUFFER + 128];
    const auto fail = [&](const char* format, auto... values)
    {
        std::snprintf(text, sizeof text, format, values...);
        error = text;
        return -1;
    };
    packageRecord = false;
    if (length <= 9)
    {
        return fail("YarvImageLoader::validateSRec Bad SRec Length: %d", length);
    }
    if (line[0] != 'S')
    {
        return fail("YarvImageLoader::validateSRec Bad SRec start: %c, %s", line[0], line);
    }
    if (!std::isdigit(static_cast<unsigned char>(line[1])))
    {
        return fail("YarvImageLoader::validateSRec Bad SRec type format: %c, %s", line[1], line);
    }
    const int type = line[1] - '0';
    if (type != 0 && type != 3 && type != 5 && type != 6 && type != 7)
    {
        return fail("YarvImageLoader::validateSRec Bad SRec type: %d, %s", type, line);
    }
    const int count = hexByte(line + 2);
    if (count < 0)
    {
        return fail("YarvImageLoader::validateSRec Bad SRec size format (2): %s", line);
    }
    if (length != 2 * count + 4)
    {
        return -1;
    }
    uint8_t bytes[256] = {};
    for (int i = 0; i < count; ++i)
    {
        const int value = hexByte(line + 4 + 2 * i);
        if (value < 0)
        {
            return fail("YarvImageLoader::validateSRec Bad SRec format (%d): %s", 4 + 2 * i, line);
        }
        bytes[i] = static_cast<uint8_t>(value);
    }
    if (!checksumMatches(count, bytes))
    {
        return fail("YarvImageLoader::validateSRec Bad SRec checksum: %s", line);
    }
    SRecord record;
    record.type = static_cast<uint32_t>(type);
    if (type == 0 || type == 6)
    {
        record.address = static_cast<uint32_t>((bytes[0] << 8) | bytes[1]);
        // The data without the checksum byte.
        record.size = static_cast<uint32_t>(count - 3);
        std::memcpy(record.data, bytes + 2, record.size);
    }

    Image* image = file.currentImage();
    switch (type)
    {
    case 0:
    {
        Image* created = new Image;
        created->imageNumber = static_cast<uint32_t>(file.imageCount + 1);
        created->startLine = static_cast<uint32_t>(file.recordCount + 1);
        const int parsed = created->header.parse(reinterpret_cast<const char*>(record.data), record.size);
        if (parsed != 0)
        {
            delete created;
            return fail("YarvImageLoader::validateSRec Bad image header: %d, %s", parsed, line);
        }
        created->headerFound = true;
        file.imageCount = static_cast<int>(created->imageNumber);
        file.images[file.imageCount] = created;
        image = created;
        break;
    }
    case 3:
    case 6:
        if (image == nullptr)
        {
            return fail("%s", "YarvImageLoader::validateSRec No image");
        }
        if (!image->headerFound || image->trailerFound)
        {
            return fail("%s", "YarvImageLoader::validateSRec No Header or Bad Trailer");
        }
        // A package record: the device's boot loader must take it (the caller asks it).
        packageRecord = type == 6 && record.address == 4;
        if (type == 6 && erasedBank != nullptr)
        {
            *erasedBank = static_cast<int>(record.address);
        }
        break;
    case 5:
        break;
    case 7:
        if (image == nullptr)
        {
            return fail("%s", "YarvImageLoader::validateSRec No image");
        }
        if (!image->headerFound || image->trailerFound)
        {
            return fail("%s", "YarvImageLoader::validateSRec Bad Trailer");
        }
        image->trailerFound = true;
        break;
    default:
        return fail("YarvImageLoader::validateSRec Invalid SRec type: %d", type);
    }
    ++file.recordCount;
    if (type != 5 && image != nullptr)
    {
        ++image->recordTotal;
    }
    return 0;
}

int YarvImageLoader::checkTMAText(const std::string& text, bool bModelKnown, uint16_t model, uint16_t variant,
                                  std::string& reason, int bank)
{
    TMAFile file;
    size_t at = 0;
    int lineNumber = 0;
    // The last image whose erase record named its bank: without one, the loader would write
    // its data records to whatever bank the boot loader had selected.
    int namedImage = 0;
    while (at < text.size())
    {
        // A line as the load reads it: up to its end, at most a line buffer's worth.
        size_t end = text.find('\n', at);
        end = end == std::string::npos ? text.size() : end + 1;
        end = std::min(end, at + LINE_BUFFER - 1);
        char line[LINE_BUFFER] = {};
        std::memcpy(line, text.data() + at, end - at);
        at = end;
        ++lineNumber;
        bool packageRecord = false;
        int erasedBank = -1;
        std::string error;
        if (readRecord(file, cutLine(line), line, error, packageRecord, &erasedBank) != 0)
        {
            reason = "record " + std::to_string(lineNumber) + " refused" +
                     (error.empty() ? std::string(" (its length)")
                                    : " (" + error.substr(error.find(' ') + 1) + ")");
            return -1;
        }
        if (bank < 0)
        {
            continue;
        }
        if (erasedBank >= 0 && !packageRecord && erasedBank != bank)
        {
            reason = "record " + std::to_string(lineNumber) + " of image " + std::to_string(file.imageCount) +
                     " erases bank " + std::to_string(erasedBank) + ", not bank " + std::to_string(bank);
            return -1;
        }
        if (erasedBank >= 0)
        {
            namedImage = file.imageCount;
        }
        else if (line[1] == '3' && namedImage != file.imageCount)
        {
            reason = "record " + std::to_string(lineNumber) + " of image " + std::to_string(file.imageCount) +
                     " holds data before any record names its bank";
            return -1;
        }
    }
    if (file.images.empty())
    {
        reason = "no image in the file";
        return -1;
    }
    for (const auto& entry : file.images)
    {
        if (!entry.second->trailerFound)
        {
            reason = "no trailer for image " + std::to_string(entry.first);
            return -1;
        }
    }
    if (bModelKnown && file.findImage(model, variant) < 0)
    {
        reason =
            "no image for the board's model " + std::to_string(model) + " variant " + std::to_string(variant);
        return -1;
    }
    return 0;
}

int YarvImageLoader::processTMAFile(const std::string& path, uint8_t deviceAddress, uint8_t prepareLoad)
{
    std::cout << "processTMAFile>>" << std::endl;
    uint16_t model = 0;
    uint16_t variant = 0;
    {
        SessionUse use(*this);
        if (use.get() == nullptr || mTMAFile == nullptr)
        {
            logError("YarvImageLoader::processTMAFile No Yarv Session or No TMAFile");
            return -1;
        }
        // The image loaded is the one made for this device.
        const uint8_t status = use.get()->getModelType(model, variant, deviceAddress, 0);
        if (status != 0)
        {
            logError(
                "YarvImageLoader::processTMAFile Impossible to read Model/Variant of the device, status: %d",
                status);
            return -1;
        }
    }
    const int number = mTMAFile->findImage(model, variant);
    if (number < 0)
    {
        logError(
            "YarvImageLoader::processTMAFile Impossible to find Model/Variant in TMA File (device model %d, "
            "variant %d)",
            model, variant);
        return -1;
    }
    logNotice(EventLogCategory::DEFAULT, "YarvImageLoader::processTMAFile Model/Variant found in TMA File");
    Image* image = mTMAFile->getImage(number);
    if (image == nullptr)
    {
        logError("YarvImageLoader::processTMAFile Impossible to get Image in TMA File");
        return -1;
    }
    mTMAFile->selectedImage = number;
    image->headerFound = false;
    image->trailerFound = false;
    image->nextAddress = 0;
    image->bank = 0;
    // Reading the device's model moved its bank selection: the first data record selects again.
    image->bankSelectionPending = true;
    image->recordsDone = 0;
    image->lastProgress = 0;
    if (mCallback != nullptr)
    {
        mCallback->loadTMAFileProgress(0);
    }
    if (path.empty())
    {
        logError("YarvImageLoader::processTMAFile No path to TMA File");
        return -1;
    }
    FILE* file = std::fopen(path.c_str(), "r");
    if (file == nullptr)
    {
        logError("YarvImageLoader::processTMAFile Error opening input file: %s", path.c_str());
        return -1;
    }
    if (std::fseek(file, 0, SEEK_SET) != 0)
    {
        logError("YarvImageLoader::processTMAFile Error reading input File: %s", path.c_str());
        std::fclose(file);
        return -1;
    }
    logNotice(EventLogCategory::DEFAULT, "YarvImageLoader::processTMAFile Image SRec start index: %d",
              image->startLine);
    char line[LINE_BUFFER];
    uint32_t lineNumber = 0;
    int result = 0;
    while (true)
    {
        std::memset(line, 0, sizeof line);
        if (std::fgets(line, sizeof line, file) == nullptr)
        {
            if (std::ferror(file))
            {
                logError("YarvImageLoader::processTMAFile Error reading input file: %s", path.c_str());
                result = -1;
            }
            break;
        }
        ++lineNumber;
        const int length = cutLine(line);
        if (lineNumber < image->startLine)
        {
            continue;
        }
        // The selected image ends with its trailer; the next header opens another image.
        if (image->trailerFound && line[1] == '0')
        {
            break;
        }
        if (processSRec(length, line, deviceAddress, prepareLoad) != 0)
        {
            logError("YarvImageLoader::processTMAFile Bad SRec");
            result = -1;
            break;
        }
    }
    if (std::fclose(file) != 0)
    {
        logError("YarvImageLoader::processTMAFile Error closing input file: %s", path.c_str());
    }
    if (result == 0 && !image->trailerFound)
    {
        logError("YarvImageLoader::processTMAFile Missing Trailer");
        result = -1;
    }
    if (result == 0)
    {
        std::cout << "processTMAFile<<" << std::endl;
    }
    return result;
}

int YarvImageLoader::processSRec(int /*length*/, const char* line, uint8_t deviceAddress,
                                 uint8_t /*prepareLoad*/)
{
    if (!std::isdigit(static_cast<unsigned char>(line[1])))
    {
        logError("YarvImageLoader::processSRec Error reading SRecord type: %s", line);
        return -1;
    }
    const int count = hexByte(line + 2);
    if (count < 0)
    {
        logError("YarvImageLoader::processSRec SRec size error (2): %s", line);
        return -1;
    }
    SRecord record;
    record.type = static_cast<uint32_t>(line[1] - '0');
    const int size = count - 1;
    uint8_t bytes[256] = {};
    for (int i = 0; i < count; ++i)
    {
        const int value = hexByte(line + 4 + 2 * i);
        if (value < 0)
        {
            logError("YarvImageLoader::processSRec SRec format error (%d): %s", 4 + 2 * i, line);
            return -1;
        }
        bytes[i] = static_cast<uint8_t>(value);
    }
    if (size <= 0)
    {
        logError("YarvImageLoader::processSRec SRec size == 0, aborting processing");
        return -1;
    }
    if (!checksumMatches(count, bytes))
    {
        logError("YarvImageLoader::processSRec SRec checksum error: %s", line);
        return -1;
    }
    switch (record.type)
    {
    case 0:
    case 6:
        if (size < 2)
        {
            logError("YarvImageLoader::processSRec Bad record Size: %d, '%s'", size, line);
            return -1;
        }
        record.address = static_cast<uint32_t>((bytes[0] << 8) | bytes[1]);
        record.size = static_cast<uint32_t>(size - 2);
        std::memcpy(record.data, bytes + 2, record.size);
        break;
    case 3:
    case 7:
        if (size <= 3)
        {
            logError("YarvImageLoader::processSRec Bad record Size: %d, '%s'", size, line);
            return -1;
        }
        record.address = (static_cast<uint32_t>(bytes[0]) << 24) | (static_cast<uint32_t>(bytes[1]) << 16) |
                         (static_cast<uint32_t>(bytes[2]) << 8) | bytes[3];
        record.size = static_cast<uint32_t>(size - 4);
        std::memcpy(record.data, bytes + 4, record.size);
        break;
    case 5:
        break;
    default:
        logError("YarvImageLoader::processSRec Bad record Type: %d", static_cast<int>(record.type));
        return -1;
    }
    return processSRec(record, deviceAddress);
}

int YarvImageLoader::writeRecord(IYarvSession* session, const SRecord& record, uint8_t bank,
                                 uint8_t deviceAddress)
{
    const int32_t retries = session->getNbRetries();
    session->setNbRetries(1);
    for (int writes = 1;; ++writes)
    {
        const uint8_t status =
            session->writeBank(static_cast<uint16_t>(record.size), record.data, deviceAddress);
        if (status == 0)
        {
            session->setNbRetries(retries);
            return 0;
        }
        if (status != STATUS_NO_ANSWER)
        {
            logError("YarvImageLoader::processSRec writeBank error, status: %d", status);
            session->setNbRetries(retries);
            return -1;
        }
        logError("YarvImageLoader::processSRec writeBank timeout error");
        if (session->selectBank(record.address, bank, deviceAddress) != 0)
        {
            logError("YarvImageLoader::processSRec resend select bank error");
            session->setNbRetries(retries);
            return -1;
        }
        if (writes >= MAX_WRITES_PER_RECORD)
        {
            session->setNbRetries(retries);
            return -1;
        }
    }
}

int YarvImageLoader::processSRec(const SRecord& record, uint8_t deviceAddress)
{
    {
        SessionUse use(*this);
        IYarvSession* session = use.get();
        Image* image = mTMAFile != nullptr ? mTMAFile->selectedImageObject() : nullptr;
        if (session == nullptr || image == nullptr)
        {
            logError("YarvImageLoader::processSRec No Active YarvSession or No TMAFile");
            return -1;
        }
        switch (record.type)
        {
        case 0:
            if (image->headerFound || image->trailerFound)
            {
                logError("YarvImageLoader::processSRec Bad Header");
                return -1;
            }
            image->headerFound = true;
            break;
        case 6:
        {
            if (!image->headerFound || image->trailerFound)
            {
                logError("YarvImageLoader::processSRec Missing Header or Bad Trailer");
                return -1;
            }
            image->bank = record.address;
            image->bankSelectionPending = true;
            if (session->getBootProtocol() > 31)
            {
                const uint8_t status =
                    session->eraseApplication(static_cast<uint8_t>(image->bank), deviceAddress);
                if (status != 0)
                {
                    logError("YarvImageLoader::processSRec taskErase error: %d", status);
                    return -1;
                }
            }
            break;
        }
        case 3:
        {
            if (!image->headerFound || image->trailerFound)
            {
                logError("YarvImageLoader::processSRec Missing Header or Bad Trailer");
                return -1;
            }
            const uint8_t bank = static_cast<uint8_t>(image->bank);
            if (image->bankSelectionPending || static_cast<int32_t>(record.address) != image->nextAddress)
            {
                image->bankSelectionPending = false;
                image->nextAddress = static_cast<int32_t>(record.address);
                const uint8_t status = session->selectBank(record.address, bank, deviceAddress);
                if (status != 0)
                {
                    logError("YarvImageLoader::processSRec selectBank error: %d", status);
                    return -1;
                }
            }
            if (writeRecord(session, record, bank, deviceAddress) != 0)
            {
                return -1;
            }
            image->nextAddress += static_cast<int32_t>(record.size);
            break;
        }
        case 5:
            if (image->bank == 4)
            {
                const uint8_t status = session->processPackage(4, deviceAddress);
                if (session->getDeviceType() != TRACKING_BASE)
                {
                    session->eraseApplication(4, deviceAddress);
                }
                if (status != 0)
                {
                    logError("YarvImageLoader::processSRec processPackage error: %d", status);
                    return -1;
                }
            }
            break;
        case 7:
            if (!image->headerFound || image->trailerFound)
            {
                logError("YarvImageLoader::processSRec Bad Trailer");
                return -1;
            }
            image->trailerFound = true;
            break;
        default:
            logError("YarvImageLoader::processSRec Bad SRec Type: %d", static_cast<int>(record.type));
            return -1;
        }
        ++image->recordsDone;
    }
    // Reported outside the session's use: the callback may take its own locks.
    reportProgress();
    return 0;
}

void YarvImageLoader::reportProgress()
{
    Image* image = mTMAFile != nullptr ? mTMAFile->selectedImageObject() : nullptr;
    if (mCallback == nullptr || image == nullptr || image->recordTotal <= 0)
    {
        return;
    }
    const uint32_t percent = static_cast<uint32_t>(image->recordsDone * 100 / image->recordTotal);
    if (percent % 2 == 0 && percent != image->lastProgress)
    {
        image->lastProgress = percent;
        mCallback->loadTMAFileProgress(static_cast<int>(percent));
    }
}

} // namespace YarvImageLoaderImplementationPkg
