#pragma once

#include "Loggable.h"
#include "RhpBinary.h"

#include <string>

// The operating-system side of a File: calls on a descriptor (-1 when closed).
class APIOSFile : public Loggable
{
public:
    virtual ~APIOSFile() = default;

    // Closes a non-negative descriptor and sets it to -1; the close result, or
    // the negative descriptor unchanged.
    virtual int close(int& descriptor) = 0;
    // The new offset, or -1 when the descriptor is not open.
    virtual long seek(int descriptor, long offset, int origin) = 0;
    // Opens path + name with the flags of the mode; the descriptor receives the result.
    virtual bool open(const std::string& path, const std::string& name, int mode, int& descriptor) = 0;
    // Up to size bytes, cut at the first zero byte.
    virtual std::string readText(int descriptor, int size) = 0;
    // The count written, 0 when the descriptor is negative, -1 on a write error.
    virtual int write(int descriptor, const std::string& text) = 0;
    // 0 when the file was removed.
    virtual int remove(const std::string& fullPath) = 0;
    // The size in bytes, or -1.
    virtual int getSize(const std::string& fullPath, int descriptor) = 0;
    virtual bool isOpen(int descriptor) const = 0;
    // Exactly the bytes read, up to size.
    virtual RhpBinary readBinary(int descriptor, int size) = 0;
};
