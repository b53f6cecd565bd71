/*
 * Checks that setOverride() replaces what instance() returns and that passing null takes the
 * replacement away again. The host lives on the test's stack, so the override has to be cleared
 * before the test returns.
 */
#include "OvikToolHost.h"

#include <QObject>
#include <gtest/gtest.h>

namespace
{
class TestHost : public OvikToolHost
{
public:
    ToolTypeLoader* getToolTypeLoader() override { return nullptr; }
    QObject* getMainWindow() const override { return const_cast<QObject*>(&m_window); }
    QObject m_window;
};
} // namespace

TEST(OvikToolHost, OverrideStandsInForTheApplicationObject)
{
    // The test program's QApplication is no host.
    EXPECT_EQ(OvikToolHost::instance(), nullptr);
    TestHost host;
    OvikToolHost::setOverride(&host);
    EXPECT_EQ(OvikToolHost::instance(), &host);
    EXPECT_EQ(OvikToolHost::instance()->getMainWindow(), &host.m_window);
    OvikToolHost::setOverride(nullptr);
    EXPECT_EQ(OvikToolHost::instance(), nullptr);
}
