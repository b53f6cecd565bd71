#pragma once

#include <type_traits>

// The value handed to a write by parameter identifier, as a real: numbers as
// they are, enumerations by their code.
template <class T> double toParameterReal(const T& value)
{
    if constexpr (std::is_enum_v<T>)
        return static_cast<double>(static_cast<std::underlying_type_t<T>>(value));
    else
        return static_cast<double>(value);
}
