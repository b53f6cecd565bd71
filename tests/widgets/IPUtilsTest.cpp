/*
 * Checks the address helpers at three levels: plain strings judged to numeric codes and message
 * keys, a line edit paired with a label that shows or hides the error, and subnet arithmetic on
 * masks and prefixes. The widget test runs one field and one label through a sequence, so each
 * step starts from the state that the step before it left.
 */
#include "IPUtils.h"

#include "IPV4Validator.h"
#include "MessageCapture.h"
#include "myLineEdit.h"

#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

TEST(IPUtils, ChecksReservedAddresses)
{
    const struct
    {
        const char* address;
        bool loopback;
        int code;
    } cases[] = {
        {"0.0.0.0", true, -5},         {"127.0.0.1", true, -6},   {"127.0.0.1", false, 0},
        {"255.255.255.255", true, -7}, {"192.0.2.10", true, -9},  {"192.000.002.100", true, -8},
        {"192.0.2.200", true, -10},    {"10.192.0.2", true, 0},   {"000.000.000.000", true, 0},
        {"192.0.2.10:80", true, -9},   {"192.168.1.10", true, 0},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(IPUtils::checkAddress(c.address, c.loopback), c.code) << c.address;
    }
    EXPECT_EQ(IPUtils::getSAddressError(-6), "DCT_MOT_LOOPBACK_ADDRESS");
    EXPECT_EQ(IPUtils::getSAddressError(0), QString());
}

TEST(IPUtils, AddressFieldFeedback)
{
    QWidget page;
    auto* field = new myLineEdit(&page);
    field->setObjectName("address");
    field->setValidator(new IPV4Validator(field));
    auto* message = new QLabel(&page);
    message->hide();

    field->setText("192.168.");
    EXPECT_FALSE(IPUtils::checkAddressField(field, message));
    // The page is never shown, so the label's own hide state is asked for through isHidden().
    EXPECT_TRUE(message->isHidden()) << "an unfinished address is refused without a message";

    field->setText("255.255.255.255");
    EXPECT_FALSE(IPUtils::checkAddressField(field, message));
    EXPECT_EQ(message->text(), "DCT_MOT_BROADCAST_ADDRESS");
    EXPECT_FALSE(message->isHidden());
    EXPECT_FALSE(field->styleSheet().isEmpty());

    IPUtils::clearAddressError(field, message);
    EXPECT_TRUE(message->isHidden());
    EXPECT_TRUE(field->styleSheet().isEmpty());

    field->setText("10.0.0.2");
    EXPECT_TRUE(IPUtils::checkAddressField(field, message));
    EXPECT_FALSE(IPUtils::checkAddressField(nullptr, message));

    QLineEdit other;
    other.setText("10.0.0.3");
    EXPECT_FALSE(IPUtils::checkAddressesDifferent(field, &other, message));
    other.setText("10.0.0.2");
    EXPECT_TRUE(IPUtils::checkAddressesDifferent(field, &other, message));
    EXPECT_EQ(message->text(), "DCT_MOT_ADRESSES_MUST_BE_DIFFERENT");
}

TEST(IPUtils, SubnetArithmetic)
{
    // Must exist before the call below, since only messages logged during its lifetime are
    // collected.
    MessageCapture capture;
    EXPECT_EQ(IPUtils::networkPrefix("255.255.255.0", "192.168.1.10"), 24);
    ASSERT_FALSE(capture.texts(QtDebugMsg).isEmpty());
    EXPECT_TRUE(capture.texts(QtDebugMsg).last().startsWith("IPUtils::networkPrefix() sSub:"));
    EXPECT_EQ(IPUtils::getPrefixLength("192.168.1.0/16"), 16);
    EXPECT_EQ(IPUtils::getPrefixLength("not a subnet"), -1);
    EXPECT_EQ(IPUtils::networkPrefixOfFields(nullptr, nullptr), 0);
    EXPECT_TRUE(IPUtils::isInSubnet("192.168.1.10", "192.168.1.0", 24));
    EXPECT_FALSE(IPUtils::isInSubnet("192.168.2.10", "192.168.1.0", 24));
}
