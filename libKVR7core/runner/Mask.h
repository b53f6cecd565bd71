#pragma once

#include "SerializableCompatiblePersistentItem.h"

#include <cstdint>
#include <string>

// Picks characters of an identifier by position (sMask, e.g. "1-4,7") and
// holds the text the picked characters must equal. The selection table
// follows sMask after buildSelection; it is never stored.
class Mask : public SerializableCompatiblePersistentItem
{
public:
    // Positions 1 to kNbPositions can be selected.
    static const int kNbPositions = 180;

    Mask();
    Mask(const Mask& other);
    Mask& operator=(const Mask& other);
    ~Mask() override = default;

    bool operator==(const Mask& other) const;
    bool operator!=(const Mask& other) const { return !(*this == other); }

    const std::string& getSMask() const { return sMask; }
    // Stores the text only; buildSelection rebuilds the table.
    void setSMask(const std::string& text) { sMask = text; }
    const std::string& getSStringToMatch() const { return sStringToMatch; }
    void setSStringToMatch(const std::string& text) { sStringToMatch = text; }

    // One table entry by 0-based position; outside 0..179 the read gives 0
    // and the write is refused, both with a log line.
    unsigned char getSelection(int position) const;
    void setSelection(int position, unsigned char value);

    // False at the first item that does not read; the items before it stay selected.
    bool buildSelection();
    // The selected characters of the identifier, in order.
    std::string applyMask(const std::string& identifier) const;

    std::string getClassName() const override { return "Mask"; }
    void resetAttributes() override { setDefaultValues(); }
    virtual void setDefaultValues();
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    void postUnserialize() override;

private:
    void selectRange(long first, long last);

    unsigned char aucSelection[kNbPositions];
    std::string sMask;
    std::string sStringToMatch;
};

// A Mask with an id and the position its extracted text takes in a result.
class ResultMask : public Mask
{
public:
    explicit ResultMask(std::uint32_t uiId = 0, std::int32_t iPositionInResult = 0);
    ResultMask(const ResultMask& other);
    ResultMask& operator=(const ResultMask& other);
    ~ResultMask() override = default;

    bool operator==(const ResultMask& other) const;
    bool operator!=(const ResultMask& other) const { return !(*this == other); }

    std::uint32_t getUiId() const { return uiId; }
    void setUiId(std::uint32_t id) { uiId = id; }
    std::int32_t getIPositionInResult() const { return iPositionInResult; }
    void setIPositionInResult(std::int32_t position) { iPositionInResult = position; }

    std::string getClassName() const override { return "ResultMask"; }
    void setDefaultValues() override;
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

private:
    std::uint32_t uiId;
    std::int32_t iPositionInResult;
};
