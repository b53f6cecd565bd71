#pragma once

#include "ModalAnswerer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// A save dialog's road where the name typed is bare ("t2") and the file the program's
// suffix makes of it ("t2.<suffix>") exists, in a folder whose path holds a dot (so that
// the dialog leaves the name bare). The dialog asked about the bare name only: the
// program must ask whether to replace that file.
class BareNameOverExisting
{
public:
    BareNameOverExisting(const QString& sParent, const QString& sSuffix, const QByteArray& old)
        : folder(sParent + "/exports.d"), existing(folder + "/t2." + sSuffix), m_old(old)
    {
        QDir().mkpath(folder);
        QFile file(existing);
        if (file.open(QIODevice::WriteOnly))
        {
            file.write(old);
        }
        asked = QCoreApplication::translate("QObject", "DCT_MOT_FILE_EXIST_OVERWRITE_IT").arg(existing);
    }

    // The steps that type the bare name and answer the question with `button`; the
    // question's text goes to `question`.
    QList<ModalAnswerer::Step> answers(QMessageBox::StandardButton button, QString* question) const
    {
        return {ModalAnswerer::chooseFile(folder + "/t2"), ModalAnswerer::pressBox(button, question)};
    }

    // The file still holds its bytes, and the folder nothing else.
    ::testing::AssertionResult kept() const
    {
        QFile file(existing);
        if (!file.open(QIODevice::ReadOnly))
        {
            return ::testing::AssertionFailure() << "gone: " << existing.toStdString();
        }
        const QByteArray bytes = file.readAll();
        if (bytes != m_old)
        {
            return ::testing::AssertionFailure() << "written: " << bytes.toStdString();
        }
        return alone();
    }

    // The file, replaced: none of its old bytes, and nothing beside it.
    ::testing::AssertionResult replaced(QByteArray* pBytes) const
    {
        QFile file(existing);
        if (!file.open(QIODevice::ReadOnly))
        {
            return ::testing::AssertionFailure() << "gone: " << existing.toStdString();
        }
        *pBytes = file.readAll();
        if (pBytes->contains(m_old))
        {
            return ::testing::AssertionFailure() << "not replaced: " << pBytes->toStdString();
        }
        return alone();
    }

    QString folder;
    QString existing;
    // The question the program must ask, naming the file.
    QString asked;

private:
    ::testing::AssertionResult alone() const
    {
        const QStringList files = QDir(folder).entryList(QDir::Files);
        if (files != QStringList{QFileInfo(existing).fileName()})
        {
            return ::testing::AssertionFailure() << "the folder holds " << files.join(", ").toStdString();
        }
        return ::testing::AssertionSuccess();
    }

    QByteArray m_old;
};
