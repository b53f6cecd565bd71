#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

// A test program's own per-user folders: its runtime folder (without one Qt makes one of
// its own in the temporary folder and leaves it there), and the folders of the user's
// settings, data and cache, so that no case writes the user's own (the file dialog keeps
// its state in the user's settings). They go when the program ends. A child that runs the
// program afresh (a death test's) inherits them and makes none.
class TestRuntimeFolder
{
public:
    TestRuntimeFolder()
    {
        if (!qEnvironmentVariableIsEmpty(kMarker))
        {
            return;
        }
        m_folder = std::make_unique<QTemporaryDir>();
        if (!m_folder->isValid())
        {
            return;
        }
        const QString root = m_folder->path();
        QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        for (const char* name : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        {
            const QString folder = root + "/" + QString::fromLatin1(name).toLower();
            QDir().mkpath(folder);
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            qputenv(name, QFile::encodeName(folder));
        }
        qputenv(kMarker, QFile::encodeName(root));
    }

private:
    static constexpr const char* kMarker = "OVIK_TEST_USER_FOLDERS";
    std::unique_ptr<QTemporaryDir> m_folder;
};
