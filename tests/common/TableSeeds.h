#pragma once
// The seeds a generated table draws its rows from: its own fixed seed, and with
// OVIK_TABLE_SEEDS=N in the environment N seeds (the fixed one, then the next N-1),
// a longer run than the normal tree's for a search of rows the fixed seed misses.

#include <cstdint>
#include <cstdlib>
#include <vector>

inline std::vector<std::uint32_t> tableSeeds(std::uint32_t fixedSeed)
{
    long count = 1;
    if (const char* text = std::getenv("OVIK_TABLE_SEEDS")) {
        char* end = nullptr;
        const long asked = std::strtol(text, &end, 10);
        if (end != text && *end == '\0' && asked >= 1 && asked <= 100000)
            count = asked;
    }
    std::vector<std::uint32_t> seeds;
    for (long k = 0; k < count; ++k)
        seeds.push_back(fixedSeed + static_cast<std::uint32_t>(k));
    return seeds;
}
