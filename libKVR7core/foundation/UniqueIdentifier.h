#pragma once

#include "PersistentItem.h"
#include "Serializable.h"

#include <cstdint>
#include <string>

class RhpBinary;

// 128-bit identifier of PSets, processes, results, curves, tool parameters and
// accessories, with an integer key that takes part in equality. Text forms:
// dashed (format 0, 8-4-4-4-12 digits) and compact (format 1, 32 digits, empty
// when null). Persisted as "sUid" (in the identifier's own format) and "iKey".
// A value used by one thread at a time.
class UniqueIdentifier : public PersistentItem, public Serializable
{
public:
    UniqueIdentifier();
    UniqueIdentifier(const UniqueIdentifier& other);
    UniqueIdentifier& operator=(const UniqueIdentifier& other);
    ~UniqueIdentifier() override = default;

    int Load(PersistenceSupport& support, int pass) override;
    int Store(PersistenceSupport& support) override;
    // No relations: nothing to empty or create.
    void cleanUpRelations() override {}
    std::string getPersistentClassName() const override { return "UniqueIdentifier"; }
    void newLink(const std::string&, const std::string&) override {}
    std::string getClassName() const override { return "UniqueIdentifier"; }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    void resetAttributes() override { clear(); }

    void clear();
    bool operator==(const UniqueIdentifier& other) const;
    bool operator!=(const UniqueIdentifier& other) const { return !(*this == other); }
    bool isNull() const;

    int getKey() const { return iKey; }
    void setKey(int key) { iKey = key; }
    uint32_t getGuidPart1() const { return uiGuidPart1; }
    uint32_t getGuidPart2() const { return uiGuidPart2; }
    uint32_t getGuidPart3() const { return uiGuidPart3; }
    uint32_t getGuidPart4() const { return uiGuidPart4; }
    void setGuidPart1(uint32_t part) { uiGuidPart1 = part; }
    void setGuidPart2(uint32_t part) { uiGuidPart2 = part; }
    void setGuidPart3(uint32_t part) { uiGuidPart3 = part; }
    void setGuidPart4(uint32_t part) { uiGuidPart4 = part; }
    int getFormat() const { return eFormat; }
    void setFormat(int format) { eFormat = format; }

    std::string getUUIDString() const;
    // 0 dashed, 1 compact; any other format is logged and gives the empty text.
    std::string getUUIDStringForceFormat(const int& format) const;
    std::string getHexString() const;
    // Either text form; any other text (or one with a character that is not a
    // hexadecimal digit) makes the identifier null, with a log line unless the
    // text is empty. The key and the format are never changed.
    void setFromUUIDString(const std::string& text);
    // Exactly 32 hexadecimal digits; any other length makes the identifier null
    // silently.
    void setFromHexString(const std::string& text);
    // 0 dashed shape, 1 compact shape, -1 otherwise (digits not checked).
    static int detectFormat(const std::string& text);

    // A new random value; the key and the format are unchanged.
    void generate();
    static std::string generateHexString();

    // The 16-byte frame form, most significant byte first when the flag is set.
    bool BTFrameBuild(RhpBinary& buffer, bool msbFirst) const;
    // Reads 16 bytes that the caller guarantees; null is refused with a log line.
    bool BTFrameExtract(const unsigned char* buffer, unsigned int& consumed, bool msbFirst);
    // The same, refusing (with a log line) a block shorter than 16 bytes.
    bool BTFrameExtract(const unsigned char* buffer, unsigned int size, unsigned int& consumed,
                        bool msbFirst);

private:
    // Sets the four parts from 32 hexadecimal digits, each group at its offset.
    bool readParts(const std::string& text, const size_t offsets[4][2]);
    void setParts(uint32_t p1, uint32_t p2, uint32_t p3, uint32_t p4);
    int loadPhase(PersistenceSupport& support, int phase);
    void logError(const char* function, const char* message) const;

    int eFormat;
    int iKey;
    uint32_t uiGuidPart1;
    uint32_t uiGuidPart2;
    uint32_t uiGuidPart3;
    uint32_t uiGuidPart4;
};
