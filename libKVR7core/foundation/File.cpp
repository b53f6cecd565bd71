#include "File.h"

#include "APIMSFile.h"
#include "Directory.h"
#include "FileSystemLog.h"

#define FS_LOG(level, stream_expr) FILESYSTEM_LOG_IN(*this, "File", __func__, level, stream_expr)

File::File() : itsAdapter(new APIMSFile()) {}

File::File(const std::string& name, const std::string& path)
    : FileGeneric(name, path), itsAdapter(new APIMSFile())
{
}

File::~File()
{
    // A descriptor left open would be lost for the rest of the process.
    if (itsAdapter && isOpen())
        itsAdapter->close(iDescriptor);
    delete itsAdapter;
}

void File::getBool(const std::string&, bool&) {}
void File::getInt(const std::string&, int&) {}
void File::getUnsigned(const std::string&, unsigned&) {}
void File::getDouble(const std::string&, double&) {}
void File::getString(const std::string&, std::string&) {}
void File::getLong(const std::string&, long&) {}
void File::getShort(const std::string&, short&) {}
int File::loadRootObject(PersistentItem*, int)
{
    return 0;
}
void File::endLoad(PersistentItem*, int) {}
int File::getCurrentIdent()
{
    return iIdent;
}
bool File::openBlock(const std::string&)
{
    return false;
}
void File::closeBlock() {}
PersistentItem* File::getLinkedObject(const std::string&)
{
    return nullptr;
}
int File::loadLinkedObject(const std::string&, PersistentItem*, int)
{
    return 0;
}
int File::loadNextLinkedObject(PersistentItem*, int)
{
    return 0;
}
PersistentItem* File::getNextLinkedObject()
{
    return nullptr;
}
void File::putBool(const std::string&, bool) {}
void File::putInt(const std::string&, int) {}
void File::putUnsigned(const std::string&, unsigned) {}
void File::putDouble(const std::string&, double) {}
void File::putString(const std::string&, const std::string&) {}
void File::putUnsignedShort(const std::string&, unsigned short) {}
void File::putLong(const std::string&, long) {}
int File::beginStore(PersistentItem*)
{
    return 0;
}
int File::endStore(PersistentItem*)
{
    return 0;
}
void File::putIdent(int) {}
void File::newBlock(const std::string&) {}
void File::closeNewBlock() {}
void File::storeRelation(const std::string&, PersistentItem*) {}
int File::storeLinkedObject(PersistentItem*)
{
    return 0;
}
void File::putLink(const std::string&, PersistentItem*) {}
bool File::hasAttribute(const std::string&)
{
    return false;
}
bool File::nextChild()
{
    return false;
}

int File::close()
{
    if (!itsAdapter || iDescriptor < 0)
        return -1;
    return itsAdapter->close(iDescriptor) == 0 ? 0 : -1;
}

long File::seek(long offset, int origin)
{
    if (!itsAdapter || !isOpen())
        return -1;
    return itsAdapter->seek(iDescriptor, offset, origin);
}

bool File::open(int& mode)
{
    if (!itsAdapter)
        return false;
    // Opening again must not lose the descriptor already held.
    if (isOpen())
        itsAdapter->close(iDescriptor);
    if (!itsAdapter->open(sPath, sName, mode, iDescriptor))
    {
        if (isOpen())
            itsAdapter->close(iDescriptor);
        iDescriptor = -1;
        return false;
    }
    return true;
}

std::string File::readText(int maxSize)
{
    if (!itsAdapter)
        return std::string();
    return itsAdapter->readText(iDescriptor, maxSize);
}

RhpBinary File::readBinary(int maxSize)
{
    if (!itsAdapter)
        return RhpBinary();
    return itsAdapter->readBinary(iDescriptor, maxSize);
}

int File::write(const std::string& text)
{
    timeStamp.setToCurrentTime();
    if (!itsAdapter)
        return 0;
    return itsAdapter->write(iDescriptor, text);
}

int File::getSize()
{
    if (!itsAdapter)
        return -1;
    return itsAdapter->getSize(sPath + sName, iDescriptor);
}

void File::setTime(const TimeValue& time)
{
    if (&time != &timeStamp)
        timeStamp = time;
}

void File::setName(const std::string& name)
{
    if (&name != &sName)
        sName = name;
}

bool File::Erase()
{
    if (isOpen())
    {
        FS_LOG(Loggable::WARNING, "unable to delete the specified file : it is open");
        return false;
    }
    if (itsAdapter && itsAdapter->remove(sPath + sName) == 0)
        return true;
    FS_LOG(Loggable::WARNING, "unable to delete the specified file");
    return false;
}

bool File::copy(const std::string& destinationName, Directory& destination, int destinationMode)
{
    const bool openedHere = !isOpen();
    if (openedHere)
    {
        int readMode = 0;
        if (!open(readMode))
        {
            FS_LOG(Loggable::ERROR, "unable to Open File");
            return false;
        }
    }

    bool result = false;
    const int size = getSize();
    // Bytes, not text: a zero byte must not end the copy early.
    const RhpBinary content = size > 0 ? readBinary(size) : RhpBinary();
    if (size < 0 || content.getSize() != static_cast<unsigned>(size))
    {
        FS_LOG(Loggable::ERROR, "unable to read File " << sName);
    }
    else
    {
        File* target = destination.getOrNewItsFile(destinationName);
        if (target && target->open(destinationMode))
        {
            const std::string bytes(reinterpret_cast<const char*>(content.getData()), content.getSize());
            result = target->write(bytes) != -1;
            target->close();
        }
        else
        {
            FS_LOG(Loggable::ERROR, "unable to Open destination file");
        }
    }

    if (openedHere)
        close();
    return result;
}
