#pragma once

#include "OVikConfigApp.h"
#include "ToolDatabase.h"
#include "ToolTypeLoader.h"

#include <QFile>
#include <QString>
#include <gtest/gtest.h>

// The tool database opened on a new copy of the empty template at sPath, and the shipped
// tool types in the application's loader: what the window cases store their tools in.
inline ::testing::AssertionResult openShippedToolsDatabase(const QString& sPath)
{
    if (!QFile::copy(OVIK_BIN_DIR "/empty/database.db", sPath))
        return ::testing::AssertionFailure() << "no copy of the template at " << sPath.toStdString();
    QFile::setPermissions(sPath, QFile::ReadOwner | QFile::WriteOwner);
    if (!ToolDatabase::Instance()->load(sPath))
        return ::testing::AssertionFailure() << "the copy does not load";
    OVikConfigApp::instance()->getToolTypeLoader()->loadToolListFromPath(OVIK_BIN_DIR "/toolconfig");
    return ::testing::AssertionSuccess();
}
