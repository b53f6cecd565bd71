#include "DottedNumbers.h"

#include <cstdlib>
#include <sstream>

std::vector<std::uint16_t> dottedNumbers(const std::string& text, std::size_t count)
{
    std::vector<std::uint16_t> numbers;
    std::istringstream pieces(text.substr(0, 100));
    std::string piece;
    while (numbers.size() < count && std::getline(pieces, piece, '.'))
    {
        if (piece.empty())
            continue;
        // Through a long long: the low 16 bits of any value that fits.
        numbers.push_back(static_cast<std::uint16_t>(std::strtoll(piece.c_str(), nullptr, 10)));
    }
    return numbers;
}
