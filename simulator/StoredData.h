#pragma once

#include "FrameLog.h"
#include "ReferenceBehaviour.h"
#include "ToolMemory.h"

#include <string>

// The tool's stored data behind its selection window: a write of kind and index to
// "AccessStoredData" shows the selected item in its data reference ("PSet", "Result",
// "Curve", "RAParameters", or "AccessStoredData" itself); acknowledgements written to
// "Result" and "Curve" take the oldest items off their store; "DeleteStoredData"
// erases items and keeps the store busy a while; "ResultCount" follows the stores.
// The items are the memory file's [stored] section.
class StoredData : public ReferenceBehaviour
{
public:
    // Faults of the window, asked with --stored-fault KIND[@N]; N counts the requests
    // of that kind from 1, none means every one.
    struct Options
    {
        unsigned deleteMs = 300;
        // The requests after a deletion refused as busy whatever the time.
        unsigned deleteBusyRequests = 0;
        unsigned refuseSelect = 0, refuseRead = 0, refuseWrite = 0, refuseDelete = 0;
        bool refuseEverySelect = false, refuseEveryRead = false, refuseEveryWrite = false,
             refuseEveryDelete = false;
        // Parses one --stored-fault argument.
        bool add(const std::string& text, std::string& error);
    };

    // The answer while a deletion is under way.
    static constexpr uint8_t kBusy = 0x49;
    // The answer to a refused request of the faults above.
    static constexpr uint8_t kRefused = 0x42;
    static constexpr uint8_t kMalformed = 0x43;

    StoredData(ToolMemory& memory, FrameLog& log, const Options& options);

    uint8_t beforeRead(uint8_t number, Clock::time_point now) override;
    uint8_t beforeWrite(uint8_t number, size_t offset, const std::vector<uint16_t>& values,
                        Clock::time_point now) override;
    void afterWrite(uint8_t number, size_t offset, size_t count, Clock::time_point now,
                    Reply& reply) override;

    // 0 when the bytes start with a whole frame [u16 BE size][payload][u16 BE CRC] whose
    // size is above 3 and within the bytes; 8 for a bad size, 9 for a bad CRC
    // (CRC-16/KERMIT of every byte before it).
    static int checkEnvelope(const Bytes& bytes);
    static uint16_t crc(const uint8_t* bytes, size_t length);
    // The data reference a kind opens (0 for none).
    static uint8_t dataReference(uint16_t kind);

private:
    using Key = std::pair<uint8_t, uint16_t>;

    // Counts a refusal of the requests a deletion keeps out.
    bool busy(Clock::time_point now);
    bool strikes(unsigned& counter, unsigned at, bool every);
    void show(uint16_t kind, uint16_t index);
    // Takes the `count` oldest items of a store off, the others move up.
    void takeOldest(uint8_t kind, size_t count);
    size_t storeSize(uint8_t kind) const;
    void updateResultCount();
    void erase(uint8_t kind, uint8_t value, uint16_t index);
    std::vector<uint16_t>* words(uint8_t number);
    static Bytes bytesOf(const std::vector<uint16_t>& words);

    ToolMemory& m_memory;
    FrameLog& m_log;
    Options m_options;
    const uint8_t m_window, m_delete, m_result, m_curve, m_resultCount;
    uint16_t m_kind = 0, m_index = 0;
    Clock::time_point m_busyUntil{};
    unsigned m_busyRequests = 0;
    unsigned m_selects = 0, m_reads = 0, m_writes = 0, m_deletes = 0;
};
