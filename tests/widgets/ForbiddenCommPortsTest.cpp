/*
 * Pins the exact content and order of the forbidden port list, then feeds that same list to a
 * validator bounded by 1024 and 65535 and expects each entry to be refused.
 */
#include "AllowedCharValidator.h"
#include "ForbiddenCommPorts.h"

#include <gtest/gtest.h>

TEST(ForbiddenCommPorts, FixedListInItsOwnOrder)
{
    const QStringList expected = {"4545",  "6575",  "6576",  "6660",  "7660",  "6950",
                                  "7950",  "6677",  "6678",  "7677",  "7678",  "10001",
                                  "10002", "10005", "10006", "63130", "63131"};
    EXPECT_EQ(getForbiddenCommPorts(), expected);
    // Each call gives a list of its own.
    QStringList first = getForbiddenCommPorts();
    first.clear();
    EXPECT_EQ(getForbiddenCommPorts(), expected);
}

TEST(ForbiddenCommPorts, PortFieldRefusesEveryListedPort)
{
    const ForbiddenCommPortValidator validator(getForbiddenCommPorts(), 1024, 65535, nullptr);
    for (QString port : getForbiddenCommPorts())
    {
        int pos = 0;
        EXPECT_EQ(validator.validate(port, pos), QValidator::Invalid) << port.toStdString();
    }
    // 6661 lies inside the range and right beside the listed 6660, so its acceptance ties the
    // refusals to the list.
    QString free = "6661";
    int pos = 0;
    EXPECT_EQ(validator.validate(free, pos), QValidator::Acceptable);
}
