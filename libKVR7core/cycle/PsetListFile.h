#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class PsetList;

// A PSet list kept in a file as mark-up text. Loading goes through a
// temporary list: on any failure the caller's list is left as it was.
class PsetListFile
{
public:
    // 0, or -1 the file cannot be opened, -5 it or an entry cannot be read,
    // -2 its text is not a PSet list.
    static int load(const std::string& path, PsetList& list);
    // 0, or -1 the file cannot be opened, -4 it cannot be written, or the
    // list's own store failure.
    static int store(const std::string& path, PsetList& list);

    // The text of a file: 0, or -2 it is not a PSet list, -5 an entry of it
    // cannot be read (a number out of bounds, an ident read twice, a missing block).
    static int loadText(const std::string& text, PsetList& list);
    // The text a file of the list holds: 0, or the list's store failure.
    static int storeText(PsetList& list, std::string& text);
    // Bytes as a file holds them; true when they load as a PSet list.
    static bool loadBytes(const std::uint8_t* data, std::size_t size, PsetList& list);
};
