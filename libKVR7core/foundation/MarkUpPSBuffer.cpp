#include "MarkUpPSBuffer.h"

#include <cstdlib>

namespace
{
const char kIdentPrefix[] = "__Ident : ";
const std::size_t kIdentPrefixLength = sizeof kIdentPrefix - 1;

bool startsWith(const std::string& s, const char* prefix)
{
    return s.rfind(prefix, 0) == 0;
}

bool endsWith(const std::string& s, const std::string& suffix)
{
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}
} // namespace

MarkUpPSBuffer::MarkUpPSBuffer() : MarkUpPSBuffer("DefaultName") {}

MarkUpPSBuffer::MarkUpPSBuffer(const std::string& rootName)
    : PSBuffer(std::make_unique<MarkUpBuffer>(rootName))
{
}

std::unique_ptr<MarkUpBuffer> MarkUpPSBuffer::newTree(const std::string& rootName) const
{
    return std::make_unique<MarkUpBuffer>(rootName);
}

void MarkUpPSBuffer::setBuffer(const std::string& newText)
{
    text = newText;
    std::size_t end = text.find('\n');
    if (end == std::string::npos)
        return;
    const std::string first = text.substr(0, end);
    if (first.size() > 2 && first.front() == '<' && first.back() == '>')
        resetToIdle(first.substr(1, first.size() - 2));
}

bool MarkUpPSBuffer::parseLine(const std::string& line)
{
    if (line.size() <= 1)
        return false;

    if (startsWith(line, kIdentPrefix))
    {
        if (!currentBlock)
            return false;
        identPending = true;
        long ident = std::atol(line.c_str() + kIdentPrefixLength);
        currentLine = currentBlock->newIdentLine(static_cast<unsigned>(ident));
        return true;
    }

    bool ok = true;
    if (line.front() == '<' && endsWith(line, "/>"))
    {
        // An empty element: nothing to read.
    }
    else if (line.front() == '<' && line[1] != '/' && line.back() == '>')
    {
        const std::string name = line.substr(1, line.size() - 2);
        if (identPending)
        {
            if (!currentBlock || !currentLine || currentBlock->depth() >= kMaxDepth)
                ok = false;
            else
                enter(currentLine, currentLine->newBlock(name));
        }
        else if (!currentBlock || currentBlock->depth() >= kMaxDepth)
            ok = false;
        else if (!atRoot())
        {
            IdentLine* role = currentBlock->newUnnumberedLine();
            enter(role, role->newBlock(name));
        }
    }
    else if (startsWith(line, "</") && line.back() == '>')
    {
        if (currentBlock)
        {
            if (currentBlock->getName() != line.substr(2, line.size() - 3))
                ok = false;
            else if (!atRoot())
                stepUp();
        }
    }
    else if (currentBlock)
        currentBlock->addParamFromText(line, 0, line.size());

    identPending = false;
    return ok;
}
