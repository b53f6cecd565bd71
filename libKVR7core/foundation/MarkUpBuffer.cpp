#include "MarkUpBuffer.h"

MarkUpBuffer::MarkUpBuffer(const std::string& rootName) : root(std::make_unique<Block>(rootName)) {}

MarkUpBuffer::~MarkUpBuffer() = default;

void MarkUpBuffer::setRoot(std::unique_ptr<Block> block)
{
    root = std::move(block);
}

std::string MarkUpBuffer::getRootName() const
{
    return root ? root->getName() : std::string();
}

void MarkUpBuffer::write(std::string& text) const
{
    if (root)
        root->write(text);
}
