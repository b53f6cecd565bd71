/*
 * Binary file access through C run time descriptors that the caller owns and passes to each call.
 * A successful open fills the descriptor, the read, write and seek calls use it, and close resets
 * it to -1. Both readers go through readInto and differ only in how they treat zero bytes and
 * failures.
 */
#include "APIMSFile.h"

#include "CrtFileApi.h"
#include "FileSystemLog.h"

#define FS_LOG(level, stream_expr) FILESYSTEM_LOG_IN(*this, "APIMSFile", __func__, level, stream_expr)

int APIMSFile::close(int& descriptor)
{
    if (descriptor < 0)
        return descriptor;
    const int result = crtClose(descriptor);
    // The descriptor is released even when close reports an error; keeping the
    // number would later close whatever file reuses it.
    descriptor = -1;
    return result;
}

long APIMSFile::seek(int descriptor, long offset, int origin)
{
    if (!isOpen(descriptor))
        return -1;
    return crtLseek(descriptor, offset, origin);
}

bool APIMSFile::open(const std::string& path, const std::string& name, int mode, int& descriptor)
{
    // Any mode other than append or truncate falls back to read only, so an unknown value cannot
    // create or change a file.
    const int flags = (mode == MODE_APPEND || mode == MODE_TRUNCATE) ? mode : CRT_O_RDONLY;
    const std::string fullPath = path + name;
    // The permission bits matter only when the flags make the call create the file.
    descriptor = crtOpen(fullPath.c_str(), flags | CRT_O_BINARY, CRT_S_IREAD | CRT_S_IWRITE);
    if (descriptor < 0)
    {
        FS_LOG(Loggable::WARNING, "can not open " << fullPath);
        return false;
    }
    return crtSetMode(descriptor, CRT_O_BINARY) != -1;
}

int APIMSFile::readInto(int descriptor, int size, std::string& buffer)
{
    if (size < 0 || descriptor < 0)
        return -1;
    buffer.assign(static_cast<size_t>(size) + 1, '\0');
    const int count = crtRead(descriptor, &buffer[0], static_cast<unsigned>(size));
    if (count < 0)
    {
        FS_LOG(Loggable::ERROR, "read error on descriptor " << descriptor);
        return -1;
    }
    // A short read, as at the end of the file, leaves filler zeros behind the data; cutting to
    // count drops them.
    buffer.resize(static_cast<size_t>(count));
    return count;
}

std::string APIMSFile::readText(int descriptor, int size)
{
    std::string buffer;
    if (readInto(descriptor, size, buffer) < 0)
        return std::string();
    // Bytes "ab", zero, "cd" come back as "ab"; readBinary would keep all five.
    const size_t zero = buffer.find('\0');
    if (zero != std::string::npos)
        buffer.resize(zero);
    return buffer;
}

RhpBinary APIMSFile::readBinary(int descriptor, int size)
{
    std::string buffer;
    // An error and an end of file both give an empty block, so the caller cannot tell them apart
    // here.
    if (readInto(descriptor, size, buffer) <= 0)
        return RhpBinary();
    return RhpBinary(buffer.data(), static_cast<unsigned>(buffer.size()));
}

int APIMSFile::write(int descriptor, const std::string& text)
{
    if (descriptor < 0)
        return 0;
    const int count = crtWrite(descriptor, text.data(), static_cast<unsigned>(text.size()));
    if (count < 0)
        FS_LOG(Loggable::ERROR, "write error on descriptor " << descriptor);
    return count;
}

int APIMSFile::remove(const std::string&)
{
    return -1;
}

int APIMSFile::getSize(const std::string& fullPath, int descriptor)
{
    if (isOpen(descriptor))
    {
        const long size = crtLseek(descriptor, 0, CRT_SEEK_END);
        // Measuring moves the offset to the end, so it is set to the start afterwards; the
        // position held before the call is lost, and a caller in the middle of reading must seek
        // again.
        crtLseek(descriptor, 0, CRT_SEEK_SET);
        return static_cast<int>(size);
    }
    // Without an open descriptor the file is opened just for measuring and closed again; the
    // caller's descriptor stays as it was.
    const int measured = crtOpen(fullPath.c_str(), CRT_O_RDONLY | CRT_O_BINARY, 0);
    if (measured < 0)
        return -1;
    const long size = crtLseek(measured, 0, CRT_SEEK_END);
    crtClose(measured);
    return static_cast<int>(size);
}
