#pragma once

#include "RecordingSerializer.h"
#include "RemovableAccessory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

template <class R> bool equalRecords(const R& a, const R& b)
{
    return a == b;
}
inline bool equalRecords(const RemovableAccessory& a, const RemovableAccessory& b)
{
    return a == &b;
}

typedef std::vector<std::pair<int, std::string>> KeyOrder;

// Writes source, reads the triples back into target, and checks that both
// went in the expected (index, key) order and that target now equals source.
template <class R> void expectRoundTrip(R& source, R& target, const KeyOrder& order)
{
    RecordingSerializer s;
    source.serializeAttributes(s);
    EXPECT_EQ(s.written, order);
    target.unserializeAttributes(s);
    EXPECT_TRUE(equalRecords(target, source));
}

// Runs a test in a time zone five hours west of UTC, without daylight saving,
// and puts the caller's zone back afterwards.
class WestZone
{
public:
    WestZone()
    {
        const char* tz = std::getenv("TZ");
        hadTz = tz != nullptr;
        if (hadTz)
            saved = tz;
        setenv("TZ", "EST5", 1);
        tzset();
    }
    ~WestZone()
    {
        if (hadTz)
            setenv("TZ", saved.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool hadTz = false;
    std::string saved;
};
