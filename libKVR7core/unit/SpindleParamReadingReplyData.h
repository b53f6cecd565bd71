#pragma once

#include "ReadingReplyData.h"
#include "RhpBinary.h"
#include "Serializable.h"

#include <string>

// The reply to a read of spindle parameters: the tool parameters as mark-up
// text (sData) for form versions up to 8, as a serialized binary from 9 on.
class SpindleParamReadingReplyData : public ReadingReplyData, public Serializable
{
public:
    SpindleParamReadingReplyData() = default;
    SpindleParamReadingReplyData(const SpindleParamReadingReplyData& other) = default;
    SpindleParamReadingReplyData& operator=(const SpindleParamReadingReplyData& other) = default;
    ~SpindleParamReadingReplyData() override = default;

    // "<iId>" 0x10 "<sData>" 0x10 for the text forms; from version 9 the
    // serialized form. The caller's buffer is only read, within its length.
    int extract(const char* buffer, int length) override;
    // Empty, with an error logged, when sData holds the separator 0x10 or a
    // zero byte: such a payload cannot be read back from the text form.
    std::string toString() const override;
    // The text form up to version 8, the serialized form from 9; empty when
    // either cannot be built.
    RhpBinary toBinary() const override;

    std::string getClassName() const override { return "SpindleParamReadingReplyData"; }
    // Empties the binary only.
    void resetAttributes() override { aBinarySerializedToolParameters.clear(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    RhpBinary& getABinarySerializedToolParameters() { return aBinarySerializedToolParameters; }
    const RhpBinary& getABinarySerializedToolParameters() const { return aBinarySerializedToolParameters; }
    void setABinarySerializedToolParameters(const RhpBinary& binary)
    {
        aBinarySerializedToolParameters = binary;
    }

private:
    bool hasReadableTextForm() const;

    RhpBinary aBinarySerializedToolParameters;
};
