#pragma once

#include "APIOSFile.h"

// The file calls of the C run time (open modes 265 append, 769 truncate,
// anything else read only; binary; owner read and write).
class APIMSFile : public APIOSFile
{
public:
    static const int MODE_APPEND = 265;
    static const int MODE_TRUNCATE = 769;

    int close(int& descriptor) override;
    long seek(int descriptor, long offset, int origin) override;
    bool open(const std::string& path, const std::string& name, int mode, int& descriptor) override;
    std::string readText(int descriptor, int size) override;
    int write(int descriptor, const std::string& text) override;
    // Removes nothing: every user of a file's erase copes with a failure.
    int remove(const std::string& fullPath) override;
    int getSize(const std::string& fullPath, int descriptor) override;
    bool isOpen(int descriptor) const override { return descriptor >= 0; }
    RhpBinary readBinary(int descriptor, int size) override;

private:
    // Bytes read into a buffer of size + 1, or -1.
    int readInto(int descriptor, int size, std::string& buffer);
};
