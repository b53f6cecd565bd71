#pragma once

#include "Block.h"

#include <memory>
#include <string>

// The tree of a mark-up support: owns its root block (which may be absent).
class MarkUpBuffer
{
public:
    MarkUpBuffer() = default;
    explicit MarkUpBuffer(const std::string& rootName);
    MarkUpBuffer(const MarkUpBuffer&) = delete;
    MarkUpBuffer& operator=(const MarkUpBuffer&) = delete;
    virtual ~MarkUpBuffer();

    Block* getRoot() const { return root.get(); }
    // Takes the block; the previous root is deleted.
    void setRoot(std::unique_ptr<Block> block);
    // Empty text without a root.
    std::string getRootName() const;

    // Appends the root block's text.
    virtual void write(std::string& text) const;

protected:
    std::unique_ptr<Block> root;
};
