#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace YarvImageLoaderImplementationPkg
{

// One decoded S-record line.
struct SRecord
{
    uint32_t size = 0; // data bytes
    uint8_t data[256] = {};
    uint32_t address = 0;
    uint32_t type = 0;
};

// The identification in an image's header record.
class TMAHeader
{
public:
    // Reads the fields from the header text; 0 when done, -1 when already parsed,
    // otherwise the negative code of the first bad field.
    int parse(const char* text, uint32_t length);
    // Model present and equal, Range present and not above the variant, Variant
    // present and not below it.
    bool matches(uint32_t model, uint32_t variant) const;
    // The length of the run of allowed characters at the start of text.
    static uint32_t countChars(const char* text, uint32_t length, bool upper, bool lower, bool dash,
                               bool space, bool slash);

    uint32_t Build = 0;
    bool hasBuild = false;
    uint8_t day = 0;
    uint8_t month = 0;
    uint16_t year = 0;
    bool hasDate = false;
    bool parsed = false;
    uint32_t Layout = 0;
    bool hasLayout = false;
    std::string Mark;
    bool hasMark = false;
    uint32_t Model = 0;
    bool hasModel = false;
    std::string Name;
    bool hasName = false;
    std::string Option;
    bool hasOption = false;
    uint32_t Port = 0;
    bool hasPort = false;
    uint32_t Range = 0;
    bool hasRange = false;
    uint32_t Revision = 0;
    bool hasRevision = false;
    std::string Tag;
    bool hasTag = false;
    uint32_t Variant = 0;
    bool hasVariant = false;
    uint32_t Version = 0;
    bool hasVersion = false;

private:
    int parseDate(const char* value, uint32_t length);
};

// One image of a TMA file: from its header record to its trailer record.
struct Image
{
    Image();

    bool headerFound = false;
    bool trailerFound = false;
    uint32_t imageNumber = 0;
    uint32_t startLine = 0;
    int recordTotal = 0;
    TMAHeader header;
    // Fields of a load.
    int32_t nextAddress = 0;
    uint32_t bank = 0;
    bool bankSelectionPending = false;
    int recordsDone = 0;
    uint32_t lastProgress = 0;
};

// The image table of the TMA file of one load; owns its images.
class TMAFile
{
public:
    TMAFile() = default;
    TMAFile(const TMAFile&) = delete;
    TMAFile& operator=(const TMAFile&) = delete;
    ~TMAFile();

    void imageCleanUp();
    // The number of the first image answering (model, variant), or -1.
    int findImage(uint32_t model, uint32_t variant) const;
    Image* getImage(int number) const;
    Image* currentImage() const { return getImage(imageCount); }
    Image* selectedImageObject() const { return getImage(selectedImage); }

    int recordCount = 0;
    int imageCount = 0;
    int selectedImage = -1;
    std::map<int, Image*> images;
};

} // namespace YarvImageLoaderImplementationPkg
