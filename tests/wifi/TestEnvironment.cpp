#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
// The file dialogs keep their history in the user's settings: the tests keep theirs in
// a folder of their own, the same at every run.
class WifiTestEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    }

private:
    QTemporaryDir m_config;
};

::testing::Environment* const g_pEnvironment = ::testing::AddGlobalTestEnvironment(new WifiTestEnvironment);
} // namespace
