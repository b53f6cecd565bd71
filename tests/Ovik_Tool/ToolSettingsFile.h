#pragma once

#include "ToolSettings.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Tool settings files written into a temporary folder the way the build enciphers the
// installed ones.
class ToolSettingsFolder : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const QString& name) const { return m_dir.path() + "/" + name; }

    // Enciphers the INI text into the file and returns its path.
    QString writeToolFile(const QString& name, QString text) const
    {
        const QString file = path(name);
        BasicCrypt crypt = ToolSettings::makeCrypt();
        crypt.writeCryptFile(file, text);
        EXPECT_EQ(crypt.errorCode(), CryptEngine::CryptOk) << file.toStdString();
        return file;
    }

    QString writePlainFile(const QString& name, const QByteArray& content) const
    {
        const QString file = path(name);
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
        return file;
    }

    // The smallest tool file: a tool type code and the speeds.
    static QString toolText(const QString& code, unsigned maxSpeed = 0x640, unsigned minSpeed = 0x64)
    {
        return QString("[trame2]\nMaximum tool speed=%1\n[trame3]\nDecelaration time=1E\n"
                       "[trame4]\nMinimum tool speed=%2\nTool type=%3\n")
            .arg(maxSpeed, 4, 16, QChar('0'))
            .arg(minSpeed, 4, 16, QChar('0'))
            .arg(code);
    }

    QTemporaryDir m_dir;
};
