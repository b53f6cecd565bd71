#pragma once

#include "FrameCodec.h"

#include <map>
#include <string>

// What the docked tool answers with: its identity, its numbered references and
// its memory banks. Kept in a readable text file (load, save) so that what the
// program writes survives a restart of the simulator.
class ToolMemory
{
public:
    static constexpr uint32_t kConfigBase = 0x10000000;
    static constexpr size_t kConfigSize = 2048;
    static constexpr uint32_t kFirmwareBase = 0x1FFF8;
    static constexpr size_t kFirmwareSize = 8;
    static constexpr uint8_t kApiReference = 201;

    struct Identity
    {
        uint16_t deviceType = 0x8001;
        uint16_t deviceId = 22136;
        uint8_t address = 2;
        uint16_t alpVersion = 2;
        uint16_t dlpVersion = 1540;
        uint16_t llpVersion = 8067;
        uint16_t maxGicLength = 128; // bytes of payload the tool takes and sends in one packet
        uint8_t bootLoader[3] = {1, 2, 3};
        uint8_t hardwareType = 5;
        uint16_t syncOptions = 0x0008;
    };

    struct Region
    {
        uint32_t base = 0;
        Bytes bytes;
        uint32_t end() const { return base + static_cast<uint32_t>(bytes.size()); }
    };

    struct Reference
    {
        uint8_t group = 0;
        std::vector<uint16_t> words;
    };

    Identity identity;
    std::map<uint8_t, std::vector<Region>> banks;
    std::map<uint8_t, Reference> references;
    std::map<uint8_t, uint16_t> checksums; // checksum group -> value of its last update
    // The tool's stored data by kind and index: PSets, results, curves, list markers...
    std::map<std::pair<uint8_t, uint16_t>, Bytes> stored;

    // One reference write the tool took, with the stored-data kind and index open then.
    struct JournalEntry
    {
        uint16_t kind = 0;
        uint16_t index = 0;
        uint8_t reference = 0;
        uint16_t offset = 0; // in words
        std::vector<uint16_t> words;
    };
    std::vector<JournalEntry> journal; // in the order written

    // A tool of no particular type: zero configuration memory with valid block
    // checksums, firmware 4.0.7.0, API 57.
    static ToolMemory defaults();

    bool load(const std::string& path, std::string& error);
    bool save(const std::string& path, std::string& error) const;
    std::string toText() const;
    bool fromText(const std::string& text, std::string& error);

    // The region of the bank that holds all of [address, address + length), or null.
    Region* find(uint8_t bank, uint32_t address, size_t length);
    bool hasBank(uint8_t bank) const { return banks.count(bank) != 0; }

    Bytes* configuration();
    Bytes* firmwareBlock();
    void setFirmwareVersion(const uint8_t version[4]);
    void setApiVersion(uint8_t code, uint8_t option);
    // Gives each reference whose block changes length with the API version (decimal) that
    // version's length, its words kept as far as they go.
    void fitReferencesToApi(unsigned api);
    void setToolType(uint8_t code);
    void setSerialNumber(const uint8_t serial[4]);
    // Recomputes the checksums of the configuration memory's blocks (tool form).
    void sealConfiguration(bool allBlocks);
    // The application is there unless its version (the firmware block's first four
    // bytes) is erased.
    bool hasApplication();
    // Whether the bank holds an image: bank 0 its application, another bank anything
    // but erased bytes.
    bool holdsImage(uint8_t bank);
    // Every byte of the bank erased, except the boot loader's model record in bank 0.
    void eraseBank(uint8_t bank);
    // The application, once started, answers the version its firmware block holds.
    void refreshApplicationVersion();
    uint16_t groupChecksum(uint8_t group) const;
};
