#pragma once

#include "AppFolder.h"
#include "OXF.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Where the tool keeps its configuration memory in bank 1.
constexpr quint32 kConfiguration = 0x10000000;
// A bound no healthy exchange with the tool comes near.
constexpr int kGenerousMs = 30000;

// A dock-link test with the runtime started and an application folder of its own,
// holding the (empty) reference-table folder "yarv".
class DockAppTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static const bool runtime = OXF::initialize(10, 100, true);
        ASSERT_TRUE(runtime);
        ASSERT_TRUE(m_app.isValid());
        AppFolder::setPath(m_app.path());
        ASSERT_TRUE(QDir(m_app.path()).mkpath("yarv"));
    }
    void TearDown() override { AppFolder::setPath(QString()); }

    QTemporaryDir m_app;
};
