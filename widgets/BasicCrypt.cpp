/*
 * Moves whole files between disk and the cipher engine: each operation reads everything, converts
 * it in memory and, when saving, hands the result to one replace step. Cipher files hold one
 * Latin-1 byte per character, plain files hold UTF-8. A failed read or conversion ends the
 * operation before the target is touched, so callers must check errorCode() afterwards.
 */
#include "BasicCrypt.h"

#include "AppFolder.h"
#include "FileUtils.h"
#include "QuotedText.h"
#include "ShortFuncInfo.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QFileInfo>

namespace
{
// Needs eight bytes from offset on. The first byte ends up highest: six zero bytes followed by 01
// 02 give 0x0102, which is 258.
quint64 bigEndian64(const QByteArray& bytes, int offset)
{
    quint64 value = 0;
    for (int i = 0; i < 8; ++i)
    {
        // The cast to quint8 keeps a byte of 0x80 or more from being sign-extended, which would
        // set all the higher bits of the value.
        value = (value << 8) | quint8(bytes[offset + i]);
    }
    return value;
}

// A relative name is made absolute against the current directory first; AppFolder::resolve alone
// would take it in the application folder.
QString realPath(const QString& sFileName, AppFolder::Access access)
{
    return AppFolder::resolve(QFileInfo(sFileName).absoluteFilePath(), access);
}
} // namespace

BasicCrypt::BasicCrypt(const QString& sPassPhrase)
{
    const QByteArray digest = QCryptographicHash::hash(sPassPhrase.toUtf8(), QCryptographicHash::Md5);
    if (digest.size() != 16)
    {
        qCritical() << shortFuncInfo("BasicCrypt::BasicCrypt(const QString&)") << "Bad hash key size!";
        return;
    }
    // The 16-byte digest is folded into a 64-bit key by XOR of its halves. Changing the hash, the
    // byte order or the fold makes existing files unreadable.
    assignKey(bigEndian64(digest, 0) ^ bigEndian64(digest, 8));
}

bool BasicCrypt::readWhole(const char* signature, const QString& sFileName, QByteArray& content)
{
    QFile file(realPath(sFileName, AppFolder::ForRead));
    // Text mode turns CR LF line ends into a single LF while reading, for plain and cipher files
    // alike.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        setErrorCode(CryptFileError);
        qCritical().noquote() << signature << "Can't open file " << quotedText(sFileName);
        return false;
    }
    content = file.readAll();
    return true;
}

// Both failures give the same error code, so only the log line tells an open error from a write
// error. It names the file as the caller gave it, not the resolved path.
void BasicCrypt::replaceWhole(const char* signature, const QString& sFileName, const QByteArray& content)
{
    switch (FileUtils::replaceFile(realPath(sFileName, AppFolder::ForWrite), content, true, nullptr))
    {
    case FileUtils::FILE_REPLACED:
        return;
    case FileUtils::FILE_NOT_OPENED:
        setErrorCode(CryptFileError);
        qCritical().noquote() << signature << "Can't open file " << quotedText(sFileName);
        return;
    case FileUtils::FILE_NOT_WRITTEN:
        setErrorCode(CryptFileError);
        qCritical().noquote() << signature << "Can't write file " << quotedText(sFileName);
        return;
    }
}

void BasicCrypt::readCryptFile(const QString& sFileName, QString& sText)
{
    QByteArray content;
    if (!readWhole(Q_FUNC_INFO, sFileName, content))
    {
        return;
    }
    // The size is passed along so that a zero byte does not end the text early. sText counts only
    // if errorCode() is CryptOk afterwards.
    decipherText(QString::fromLatin1(content.constData(), content.size()), sText);
    if (errorCode() != CryptOk)
    {
        qCritical().noquote() << Q_FUNC_INFO << "Error on file decryption " << quotedText(sFileName);
    }
}

void BasicCrypt::writeCryptFile(const QString& sFileName, QString& sText)
{
    QString sCipher;
    cipherText(sText, sCipher);
    if (errorCode() != CryptOk)
    {
        // The old file stays as it was.
        qCritical().noquote() << Q_FUNC_INFO << "Error on file encryption " << quotedText(sFileName);
        return;
    }
    replaceWhole(Q_FUNC_INFO, sFileName, sCipher.toLatin1());
}

void BasicCrypt::encryptFile(const QString& sPlainFileName, const QString& sCipherFileName)
{
    QByteArray plain;
    if (!readWhole(Q_FUNC_INFO, sPlainFileName, plain))
    {
        return;
    }
    QString sCipher;
    // The plain text is decoded as UTF-8 here and encoded the same way in decryptFile; the two
    // must stay a pair or accented characters change on a round trip.
    cipherText(QString::fromUtf8(plain.constData(), plain.size()), sCipher);
    if (errorCode() != CryptOk)
    {
        qCritical().noquote() << Q_FUNC_INFO << "Error on file encryption " << quotedText(sPlainFileName);
        return;
    }
    replaceWhole(Q_FUNC_INFO, sCipherFileName, sCipher.toLatin1());
}

void BasicCrypt::decryptFile(const QString& sCipherFileName, const QString& sPlainFileName)
{
    QByteArray cipher;
    if (!readWhole(Q_FUNC_INFO, sCipherFileName, cipher))
    {
        return;
    }
    QString sPlain;
    decipherText(QString::fromLatin1(cipher.constData(), cipher.size()), sPlain);
    if (errorCode() != CryptOk)
    {
        qCritical().noquote() << Q_FUNC_INFO << "Error on file decryption " << quotedText(sCipherFileName);
        return;
    }
    replaceWhole(Q_FUNC_INFO, sPlainFileName, sPlain.toUtf8());
}
