#pragma once

#include "AlpRefFactory.h"
#include "IAlpRefHandler.h"
#include "OMProtected.h"
#include "OctetData.h"

#include <cstdint>
#include <string>

class IEventLog;

namespace YarvStackSpecificationPkg
{
class IYarvSession;
}

namespace AlpRefHandlerImplementationPkg
{

class AlpRef;
class AlpRefHashTable;

// One loaded reference table, and the transfers of reference values by name through
// the device session. No thread of its own: each operation runs on its caller's
// thread; the guard is held only while a table file is read. Statuses: 0 accepted,
// 21 write or clear refused, 23 read refused (before the session was asked),
// otherwise the session's own status.
class AlpRefHandler : public AlpRefHandlerSpecificationPkg::IAlpRefHandler
{
public:
    static constexpr uint8_t STATUS_WRITE_REFUSED = 21;
    static constexpr uint8_t STATUS_READ_REFUSED = 23;
    static constexpr uint8_t STATUS_CHECKSUM_FAILED = 50;
    // Largest reference, in words, that a transfer takes.
    static constexpr int32_t MAX_WORDS = 30000;
    static constexpr int32_t GROUP_BPG = 255;

    AlpRefHandler();
    AlpRefHandler(const AlpRefHandler&) = delete;
    AlpRefHandler& operator=(const AlpRefHandler&) = delete;
    ~AlpRefHandler() override;

    virtual OMProtected& getGuard() { return guard; }
    virtual void shutdown(bool deleteTable);
    virtual IEventLog* getItsIEventLog() const { return itsIEventLog; }

    // Loads the table of the file for the session; replaces any previous table.
    void doInitHandler(YarvStackSpecificationPkg::IYarvSession* session, const std::string& path);
    uint8_t doReadReference(const std::string& name, OctetData& out, uint8_t address);
    uint8_t doRawReadReference(const std::string& name, OctetData& out, uint16_t offset, uint16_t byteCount,
                               uint8_t address);
    // A value shorter than the reference is extended with zero bytes.
    uint8_t doWriteReference(const std::string& name, OctetData& value, uint8_t address);
    uint8_t doRawWriteReference(const std::string& name, const OctetData& data, uint16_t offset,
                                uint16_t byteCount, uint8_t address);
    // Writes zeros over the whole reference at the address (0: the session's own device).
    uint8_t doClearReference(const std::string& name, uint8_t address = 0);
    // 1 and the Size in words when the name is known, else 0 (count untouched).
    int getNumberOfWord(const std::string& name, int32_t& count);
    int32_t getChecksumGroup(const std::string& name) const;
    int32_t getReferenceNumber(const std::string& name) const;

    YarvStackSpecificationPkg::IYarvSession* getItsIYarvSession() const { return itsIYarvSession; }
    bool hasTable() const { return pHashTable != nullptr; }
    // The group of a ChecksumGroup text: "CS1".."CS10" 1 to 10, "BPG" 255, else 0.
    static int32_t groupOf(const std::string& text);

protected:
    // Looks a name up for a transfer; logs and answers null when there is no table or
    // the name is unknown. The two texts are the messages of those cases.
    AlpRef* lookUp(const std::string& name, const char* noTable, const char* unknown,
                   uint32_t category) const;
    // Whether a Size in words is one a transfer can take (0 to 30000).
    static bool sizeFits(int32_t words) { return words >= 0 && words <= MAX_WORDS; }
    // One message through the event log: "<source>: " + text, severity 0. The text is
    // passed as data, never as a format.
    void logFrom(const char* source, uint32_t category, const char* format, ...) const;
    int numberOfWord(const std::string& name, int32_t& count, bool printLine, const char* source);
    virtual const char* sourceName() const { return "AlpRefHandler"; }

    OMProtected guard;
    AlpRefFactory factory;
    AlpRefHashTable* pHashTable = nullptr;
    YarvStackSpecificationPkg::IYarvSession* itsIYarvSession = nullptr;
    IEventLog* itsIEventLog = nullptr;

private:
    // The whole file with a NUL byte after it; empty when it cannot be read.
    std::string readFile(const std::string& path);
};

} // namespace AlpRefHandlerImplementationPkg
