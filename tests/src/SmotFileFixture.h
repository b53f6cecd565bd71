#pragma once

#include "ReadSmotOracle.h"
#include "ToolTransferWriteFixture.h"
#include "ToolTransferWriteSmot.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

inline QByteArray sRecordFile(const QByteArray& memory)
{
    QByteArray text;
    for (int i = 0; i < memory.size(); i += 16)
    {
        text += s3Record(PlantedMemory::BASE + static_cast<quint32>(i), memory.mid(i, 16));
    }
    return text;
}

// The stored tool T1 and a folder for the S-record files of a case.
class SmotFileFixture : public ToolTransferWriteFixture
{
public:
    void SetUp() override
    {
        ToolTransferWriteFixture::SetUp();
        ASSERT_TRUE(m_files.isValid());
    }
    QString filePath(const QString& sName) const { return m_files.path() + "/" + sName; }
    static void writeText(const QString& sPath, const QByteArray& text)
    {
        QFile file(sPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(text), text.size());
    }
    static QByteArray readText(const QString& sPath)
    {
        QFile file(sPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Imports a file; true when exactly one document came back and it loads.
    static bool readBack(ToolTransferWriteSmot& smot, const QString& sPath, OvikTool& back)
    {
        QSignalSpy blobs(&smot, &ToolTransferWriteSmot::sg_toolBlobRead);
        smot.readToolFromSmot(sPath);
        return blobs.count() == 1 && back.unserialize(blobs[0][0].toString());
    }

    QTemporaryDir m_files;
};
