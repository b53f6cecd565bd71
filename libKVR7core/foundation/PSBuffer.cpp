#include "PSBuffer.h"

#include "PersistentItem.h"

PSBuffer::PSBuffer(std::unique_ptr<MarkUpBuffer> tree) : tree(std::move(tree)) {}

PSBuffer::~PSBuffer() = default;

const ParamLine* PSBuffer::findParam(const std::string& key) const
{
    return currentBlock ? currentBlock->findParam(key) : nullptr;
}

void PSBuffer::getBool(const std::string& key, bool& value)
{
    if (const ParamLine* p = findParam(key))
        p->readBool(value);
}

void PSBuffer::getInt(const std::string& key, int& value)
{
    if (const ParamLine* p = findParam(key))
        p->readInt(value);
}

void PSBuffer::getUnsigned(const std::string& key, unsigned& value)
{
    if (const ParamLine* p = findParam(key))
        p->readUnsigned(value);
}

void PSBuffer::getDouble(const std::string& key, double& value)
{
    if (const ParamLine* p = findParam(key))
        p->readDouble(value);
}

void PSBuffer::getString(const std::string& key, std::string& value)
{
    if (const ParamLine* p = findParam(key))
        p->readText(value);
}

void PSBuffer::getLong(const std::string& key, long& value)
{
    if (const ParamLine* p = findParam(key))
        p->readLong(value);
}

void PSBuffer::getShort(const std::string& key, short& value)
{
    if (const ParamLine* p = findParam(key))
        p->readShort(value);
}

int PSBuffer::loadRootObject(PersistentItem* object, int pass)
{
    if (!object)
        return -2;
    addItem(object);
    if (!getRootObject())
    {
        const std::string rootName = getRootName();
        if (!tree->getRoot())
        {
            resetToIdle(rootName);
            return -2;
        }
        setRootObject(object);
        currentBlock = tree->getRoot();
        currentLine = nullptr;
        justEntered = false;
        if (!getLinkIdentByObject(object))
            currentLine = currentBlock->newIdentLine(newLinkIdent(object)->getIdent());

        beginParse();
        std::size_t b = 0;
        while (b < text.size())
        {
            std::size_t c = text.find('\n', b);
            if (c == std::string::npos)
            {
                resetToIdle(rootName);
                return -2;
            }
            if (c > b)
            {
                std::size_t length = c - b;
                if (text[c - 1] == '\r')
                    --length;
                if (!parseLine(text.substr(b, length)))
                {
                    resetToIdle(rootName);
                    return -2;
                }
            }
            b = c + 1;
        }
        if (!atRoot())
        {
            resetToIdle(rootName);
            return -2;
        }
    }
    if (!currentLine && needsLineAfterParse())
    {
        resetToIdle(getRootName());
        return -2;
    }
    enter(currentLine, currentLine ? currentLine->getChildBlock() : nullptr);
    if (pass != 0)
        return 0;
    if (!currentBlock)
    {
        resetToIdle(getRootName());
        return -2;
    }
    currentBlock->walkRelations(*object);
    return 0;
}

void PSBuffer::endLoad(PersistentItem* object, int keep)
{
    if (currentBlock)
    {
        if (!atRoot())
            stepUp();
    }
    else if (currentLine)
    {
        // The object had no block of its own (a reference): back to its line's block.
        currentBlock = currentLine->getParentBlock();
    }
    justEntered = false;
    if (keep == 0 && (atRoot() || !currentBlock))
        resetToIdle(getRootName());
    removeItem(object);
}

int PSBuffer::getCurrentIdent()
{
    return currentLine ? static_cast<int>(currentLine->getIdent()) : 0;
}

bool PSBuffer::openBlock(const std::string& name)
{
    if (!currentBlock)
        return false;
    IdentLine* line = currentBlock->findLineWithChild(name);
    if (!line)
    {
        currentLine = nullptr;
        return false;
    }
    enter(line, line->getChildBlock());
    return true;
}

void PSBuffer::closeBlock()
{
    stepUp();
}

void PSBuffer::closeNewBlock()
{
    stepUp();
}

bool PSBuffer::nextChild()
{
    if (!currentBlock)
        return false;
    IdentLine* next = justEntered ? currentBlock->firstLine() : currentBlock->lineAfter(currentLine);
    justEntered = false;
    if (!next)
        return false;
    currentLine = next;
    return true;
}

PersistentItem* PSBuffer::getLinkedObject(const std::string& roleName)
{
    if (!openBlock(roleName))
        return nullptr;
    PersistentItem* object = getNextLinkedObject();
    closeBlock();
    return object;
}

PersistentItem* PSBuffer::getNextLinkedObject()
{
    if (!nextChild())
        return nullptr;
    LinkIdent* entry = getLinkIdentByIdent(getCurrentIdent());
    return entry ? entry->getObject() : nullptr;
}

int PSBuffer::loadCurrentLinkedObject(PersistentItem* object, int mode)
{
    if (!object)
        return 0;
    int ident = getCurrentIdent();
    bool known = getLinkIdentByIdent(ident) != nullptr;
    if (mode == 0 && !known)
    {
        int rc = object->Load(*this, 1);
        if (rc != 0)
            return rc;
        newLinkIdentWithIdent(ident, object);
    }
    else if (mode == 1 && known)
    {
        int rc = object->Load(*this, 2);
        if (rc != 0)
            return rc;
    }
    return 0;
}

int PSBuffer::loadLinkedObject(const std::string& roleName, PersistentItem* object, int mode)
{
    if (!openBlock(roleName))
        return 0;
    if (nextChild())
    {
        int rc = loadCurrentLinkedObject(object, mode);
        if (rc != 0)
            return rc;
    }
    closeBlock();
    return 0;
}

int PSBuffer::loadNextLinkedObject(PersistentItem* object, int mode)
{
    if (!nextChild())
        return 0;
    return loadCurrentLinkedObject(object, mode);
}

void PSBuffer::putBool(const std::string& key, bool value)
{
    if (currentBlock)
        currentBlock->addBoolParam(key, value);
}

void PSBuffer::putInt(const std::string& key, int value)
{
    if (currentBlock)
        currentBlock->addIntParam(key, value);
}

void PSBuffer::putUnsigned(const std::string& key, unsigned value)
{
    if (currentBlock)
        currentBlock->addUnsignedParam(key, value);
}

void PSBuffer::putDouble(const std::string& key, double value)
{
    if (currentBlock)
        currentBlock->addDoubleParam(key, value);
}

void PSBuffer::putString(const std::string& key, const std::string& value)
{
    if (currentBlock)
        currentBlock->addTextParam(key, value, true);
}

void PSBuffer::putUnsignedShort(const std::string& key, unsigned short value)
{
    if (currentBlock)
        currentBlock->addUnsignedShortParam(key, value);
}

void PSBuffer::putLong(const std::string& key, long value)
{
    if (currentBlock)
        currentBlock->addLongParam(key, value);
}

int PSBuffer::beginStore(PersistentItem* object)
{
    if (!object)
        return -2;
    addItem(object);
    const bool wasIdle = !getRootObject();
    if (wasIdle)
    {
        storeFailed = false;
        if (!tree->getRoot())
        {
            resetToIdle(getRootName());
            return -2;
        }
        setRootObject(object);
        currentBlock = tree->getRoot();
        currentLine = nullptr;
        if (!getLinkIdentByObject(object))
            currentLine = currentBlock->newIdentLine(newLinkIdent(object)->getIdent());
    }
    Block* block =
        currentLine ? newChildBlock(*currentLine, object->getPersistentClassName(), false) : nullptr;
    if (!block)
    {
        if (wasIdle)
            resetToIdle(getRootName());
        else
        {
            // The root's end of store must not write a document that lacks this object.
            storeFailed = true;
            removeItem(object);
        }
        return -2;
    }
    currentBlock = block;
    justEntered = false;
    return 0;
}

int PSBuffer::endStore(PersistentItem* object)
{
    removeItem(object);
    stepUp();
    if (!object || object != getRootObject())
        return 0;
    if (!atRoot() || storeFailed)
    {
        resetToIdle(getRootName());
        return -3;
    }
    text.clear();
    writeDocument(text);
    resetToIdle(rootNameAfterStore());
    return 0;
}

void PSBuffer::putIdent(int ident)
{
    if (currentBlock)
        currentLine = currentBlock->newIdentLine(static_cast<unsigned>(ident));
}

void PSBuffer::newBlock(const std::string& name)
{
    if (!currentBlock)
        return;
    IdentLine* line = currentBlock->newUnnumberedLine();
    if (Block* block = newChildBlock(*line, name, true))
    {
        currentLine = line;
        currentBlock = block;
        justEntered = false;
    }
}

void PSBuffer::storeRelation(const std::string& roleName, PersistentItem* object)
{
    newBlock(roleName);
    storeLinkedObject(object);
    closeNewBlock();
}

int PSBuffer::storeLinkedObject(PersistentItem* object)
{
    if (!object)
        return 0;
    LinkIdent* entry = getLinkIdentByObject(object);
    if (!entry)
        entry = newLinkIdent(object);
    else if (entry->isWritten())
        return 0;
    putIdent(entry->getIdent());
    int rc = object->Store(*this);
    entry->setWritten();
    return rc;
}

void PSBuffer::putLink(const std::string& roleName, PersistentItem* object)
{
    if (!object)
        return;
    newBlock(roleName);
    LinkIdent* entry = getLinkIdentByObject(object);
    if (!entry)
        entry = newLinkIdent(object);
    putIdent(entry->getIdent());
    closeNewBlock();
}

bool PSBuffer::hasAttribute(const std::string& key)
{
    return findParam(key) != nullptr;
}

std::string PSBuffer::getRootName() const
{
    return tree->getRootName();
}

bool PSBuffer::setText(const std::string& t)
{
    text = t;
    return true;
}

bool PSBuffer::getText(std::string& t) const
{
    t = text;
    return true;
}

void PSBuffer::resetRoot(const std::string& name)
{
    resetToIdle(name);
}

bool PSBuffer::differsFrom(const PSBuffer& other) const
{
    return differsFromText(other.text);
}

bool PSBuffer::differsFromText(const std::string& other) const
{
    return text != other;
}

void PSBuffer::assignText(const std::string& other)
{
    if (differsFromText(other))
        setBufferText(other);
}

bool PSBuffer::equals(const PSBuffer& other) const
{
    return !differsFrom(other);
}

void PSBuffer::setBufferText(const std::string& other)
{
    text = other;
}

Block* PSBuffer::newChildBlock(IdentLine& line, const std::string& name, bool)
{
    return line.newBlock(name);
}

void PSBuffer::writeDocument(std::string& out) const
{
    tree->write(out);
}

void PSBuffer::resetToIdle(const std::string& rootName)
{
    clearLinks();
    tree = newTree(rootName);
    currentBlock = nullptr;
    currentLine = nullptr;
    justEntered = false;
    storeFailed = false;
}

void PSBuffer::stepUp()
{
    justEntered = false;
    IdentLine* up = currentBlock ? currentBlock->getParentLine() : nullptr;
    currentLine = up;
    currentBlock = up ? up->getParentBlock() : nullptr;
}

void PSBuffer::enter(IdentLine* line, Block* child)
{
    currentLine = line;
    currentBlock = child;
    justEntered = child != nullptr;
}
