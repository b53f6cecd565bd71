#pragma once

#include "myLabelDisplayInfo.h"

#include <QMetaObject>
#include <QTimer>
#include <gtest/gtest.h>

// A shown self-hiding label: its hide timer runs with `iDelayMs`; when that timer fires
// the label hides. The timer is fired here, not waited for: the delay is its interval.
inline void expectHidesAfter(myLabelDisplayInfo* pLabel, int iDelayMs)
{
    ASSERT_NE(pLabel, nullptr);
    EXPECT_FALSE(pLabel->isHidden()) << pLabel->objectName().toStdString();
    auto* pTimer = pLabel->findChild<QTimer*>();
    ASSERT_NE(pTimer, nullptr);
    EXPECT_TRUE(pTimer->isActive()) << pLabel->objectName().toStdString();
    EXPECT_EQ(pTimer->interval(), iDelayMs) << pLabel->objectName().toStdString();
    ASSERT_TRUE(QMetaObject::invokeMethod(pTimer, "timeout"));
    EXPECT_TRUE(pLabel->isHidden()) << pLabel->objectName().toStdString();
    EXPECT_FALSE(pTimer->isActive()) << pLabel->objectName().toStdString();
}
