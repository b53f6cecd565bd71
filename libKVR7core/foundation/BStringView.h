#pragma once

#include <cstdint>
#include <string>

namespace Brevandel
{
// Non-owning view of characters; the characters must outlive the view.
class BStringView
{
public:
    typedef const char* const_iterator;

    BStringView() : pData(nullptr), uiSize(0) {}
    BStringView(const char* data, uint32_t size) : pData(data), uiSize(data ? size : 0) {}
    BStringView(const char* text);
    BStringView(const std::string& text);
    BStringView(const BStringView& other) = default;
    BStringView& operator=(const BStringView& other) = default;
    virtual ~BStringView() = default;

    const char* getData() const { return pData; }
    uint32_t getSize() const { return uiSize; }
    bool isEmpty() const { return uiSize == 0; }

    // The character as 0-255, or -1 out of range.
    int at(uint32_t index) const;
    int front() const;
    int back() const;
    // No check: the index must be below the size.
    char operator[](uint32_t index) const { return pData[index]; }

    int compare(const BStringView& other) const;
    uint32_t copyTo(char* destination, uint32_t n) const;
    // count -1 means up to the end; a position at or past the end gives an empty view.
    BStringView substr(uint32_t position, int64_t count = -1) const;

    bool startsWith(char c) const;
    bool endsWith(char c) const;
    bool startsWith(const BStringView& other) const;
    bool endsWith(const BStringView& other) const;
    int find(char c) const;
    int find(const BStringView& other) const;
    bool contains(char c) const { return find(c) != -1; }
    bool contains(const BStringView& other) const { return find(other) != -1; }

    uint32_t removeFirst();
    uint32_t removeLast();
    void swap(BStringView& other);

    const_iterator begin() const { return pData; }
    const_iterator end() const { return pData + uiSize; }

private:
    const char* pData;
    uint32_t uiSize;
};
} // namespace Brevandel
