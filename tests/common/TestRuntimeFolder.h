#pragma once

#include <QFile>
#include <QTemporaryDir>

// Without a runtime folder Qt makes one of its own in the temporary folder and leaves it
// there; a test program gives it one that goes when the program ends.
class TestRuntimeFolder
{
public:
    TestRuntimeFolder()
    {
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && m_folder.isValid())
        {
            QFile::setPermissions(m_folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_folder.path()));
        }
    }

private:
    QTemporaryDir m_folder;
};
