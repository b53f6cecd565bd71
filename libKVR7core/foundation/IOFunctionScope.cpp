#include "IOFunctionScope.h"

namespace
{
struct ScopeRange
{
    unsigned first;
    unsigned last;
    int32_t scope;
};

template <unsigned N> int32_t scopeOf(unsigned value, const ScopeRange (&table)[N], int32_t otherwise)
{
    for (const ScopeRange& r : table)
    {
        if (value >= r.first && value <= r.last)
            return r.scope;
    }
    return otherwise;
}

const int32_t C = IO_SCOPE_CONTROLLER;
const int32_t U = IO_SCOPE_TIGHTENING_UNIT;
const int32_t S = IO_SCOPE_SPINDLE;
const int32_t G = IO_SCOPE_GROUP;
const int32_t X = IO_SCOPE_INVALID;

// Every value from 0 to 271 appears once.
const ScopeRange kInputScopes[] = {
    {0, 0, X},     {1, 11, U},    {12, 13, S},   {14, 17, U},   {18, 18, S},   {19, 30, C},   {31, 31, S},
    {32, 51, U},   {52, 52, C},   {53, 53, U},   {54, 54, C},   {55, 60, U},   {61, 70, S},   {71, 96, C},
    {97, 104, U},  {105, 105, S}, {106, 106, X}, {107, 108, S}, {109, 112, U}, {113, 115, S}, {116, 118, U},
    {119, 119, C}, {120, 120, U}, {121, 122, C}, {123, 123, U}, {124, 213, C}, {214, 225, U}, {226, 265, C},
    {266, 267, U}, {268, 268, C}, {269, 269, U}, {270, 271, C}};

// Values from 1 to 387 that are not listed act on one tightening unit.
const ScopeRange kOutputScopes[] = {
    {0, 0, X},     {2, 2, C},     {3, 7, S},     {9, 11, S},    {13, 13, C},   {19, 19, S},
    {30, 40, S},   {69, 69, C},   {71, 71, C},   {73, 73, C},   {75, 75, C},   {77, 77, C},
    {82, 88, S},   {89, 89, C},   {93, 103, C},  {114, 117, S}, {118, 144, C}, {152, 158, S},
    {159, 159, C}, {161, 161, C}, {162, 163, S}, {165, 165, C}, {170, 171, C}, {173, 173, C},
    {175, 264, C}, {265, 266, S}, {269, 275, S}, {277, 283, S}, {286, 287, G}, {388, 388, S}};
} // namespace

int32_t getInputFunctionScope(unsigned inputFunction)
{
    return scopeOf(inputFunction, kInputScopes, IO_SCOPE_INVALID);
}

int32_t getOutputFunctionScope(unsigned outputFunction)
{
    if (outputFunction > 388)
        return IO_SCOPE_INVALID;
    return scopeOf(outputFunction, kOutputScopes, IO_SCOPE_TIGHTENING_UNIT);
}
