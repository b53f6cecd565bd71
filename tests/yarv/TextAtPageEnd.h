#pragma once

#include <cstddef>
#include <cstring>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

// A copy of a text whose terminating NUL is the last byte of a readable page, the next
// page unreadable: a read past the end stops the program, even in a library that no
// sanitizer watches. text() is null when the pages could not be mapped.
class TextAtPageEnd
{
public:
    explicit TextAtPageEnd(const std::string& text)
    {
        const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        const size_t readable = (text.size() + 1 + page - 1) / page * page;
        length = readable + page;
        void* pages = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages == MAP_FAILED)
            return;
        base = static_cast<char*>(pages);
        if (mprotect(base + readable, page, PROT_NONE) != 0)
            return;
        start = base + readable - text.size() - 1;
        std::memcpy(start, text.c_str(), text.size() + 1);
    }
    ~TextAtPageEnd()
    {
        if (base != nullptr)
            munmap(base, length);
    }
    TextAtPageEnd(const TextAtPageEnd&) = delete;
    TextAtPageEnd& operator=(const TextAtPageEnd&) = delete;

    const char* text() const { return start; }

private:
    size_t length = 0;
    char* base = nullptr;
    char* start = nullptr;
};
