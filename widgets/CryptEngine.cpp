#include "CryptEngine.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <cstdlib>

namespace
{
const int kHeaderSize = 2;
const int kChecksumSize = 2;
const int kDigestSize = 20;
// A zlib stream cannot expand beyond about 1032 times its size: a length prefix
// above that belongs to no real compressed payload and is refused before any
// buffer of that length is made.
const qint64 kMaxInflateRatio = 1032;
const qint64 kInflateSlack = 64;

quint16 crc16(const QByteArray& data)
{
    return qChecksum(data.constData(), static_cast<uint>(data.size()), Qt::ChecksumIso3309);
}

QByteArray sha1(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha1);
}

// Undoes the qCompress layout; false when the payload is not one.
bool inflatePayload(const QByteArray& payload, QByteArray& output)
{
    if (payload.size() < 4)
    {
        return false;
    }
    const quint32 length = (quint32(quint8(payload[0])) << 24) | (quint32(quint8(payload[1])) << 16) |
                           (quint32(quint8(payload[2])) << 8) | quint32(quint8(payload[3]));
    if (length == 0)
    {
        output.clear();
        return true;
    }
    if (qint64(length) > (qint64(payload.size()) - 4) * kMaxInflateRatio + kInflateSlack)
    {
        return false;
    }
    output = qUncompress(payload);
    return output.size() == qint64(length);
}
} // namespace

CryptEngine::CryptEngine() = default;

CryptEngine::CryptEngine(quint64 uiKey)
{
    assignKey(uiKey);
}

void CryptEngine::assignKey(quint64 uiKey)
{
    m_eError = CryptOk;
    m_uiKey = uiKey;
    std::srand(static_cast<unsigned>(QDateTime::currentMSecsSinceEpoch() & 0xFFFF));
    spreadKeyBytes();
    m_tCompression = CompressNever;
    m_tIntegrity = IntegrityNone;
    m_eError = CryptOk;
}

void CryptEngine::spreadKeyBytes()
{
    m_keyBytes.clear();
    for (int i = 0; i < 8; ++i)
    {
        m_keyBytes.append(static_cast<char>((m_uiKey >> (8 * i)) & 0xFF));
    }
}

void CryptEngine::chain(QByteArray& body) const
{
    char previous = 0;
    for (int i = 0; i < body.size(); ++i)
    {
        body[i] = static_cast<char>(body[i] ^ m_keyBytes[i % 8] ^ previous);
        previous = body[i];
    }
}

void CryptEngine::unchain(QByteArray& body) const
{
    char previous = 0;
    for (int i = 0; i < body.size(); ++i)
    {
        const char current = body[i];
        body[i] = static_cast<char>(current ^ m_keyBytes[i % 8] ^ previous);
        previous = current;
    }
}

void CryptEngine::cipherBytes(const QByteArray& plain, QByteArray& output)
{
    if (m_keyBytes.isEmpty())
    {
        qWarning() << "No key set.";
        m_eError = CryptNoKey;
        return;
    }

    QByteArray payload = plain;
    char flags = 0;
    if (m_tCompression == CompressIfSmaller)
    {
        const QByteArray compressed = qCompress(plain, 9);
        if (compressed.size() < payload.size())
        {
            payload = compressed;
            flags |= CryptFlagCompressed;
        }
    }
    else if (m_tCompression == CompressAlways)
    {
        payload = qCompress(plain, 9);
        flags |= CryptFlagCompressed;
    }

    QByteArray integrity;
    if (m_tIntegrity == IntegrityChecksum)
    {
        flags |= CryptFlagChecksum;
        const quint16 crc = crc16(payload);
        integrity.append(static_cast<char>(crc >> 8));
        integrity.append(static_cast<char>(crc & 0xFF));
    }
    else if (m_tIntegrity == IntegrityDigest)
    {
        flags |= CryptFlagDigest;
        integrity = sha1(payload);
    }

    QByteArray body;
    body.reserve(1 + integrity.size() + payload.size());
    body.append(static_cast<char>(std::rand() & 0xFF));
    body.append(integrity);
    body.append(payload);
    chain(body);

    output.append(char(0));
    output.append(flags);
    output.append(body);
    m_eError = CryptOk;
}

void CryptEngine::decipherBytes(const QByteArray& cipher, QByteArray& output)
{
    if (m_keyBytes.isEmpty())
    {
        qWarning() << "No key set.";
        output.clear();
        m_eError = CryptNoKey;
        return;
    }
    // Version, flags and the random byte at least: anything shorter (an empty file
    // among them) is no ciphertext.
    if (cipher.size() < kHeaderSize + 1 || cipher[0] != 0)
    {
        qWarning() << "Invalid version or not a cyphertext.";
        output.clear();
        m_eError = CryptBadVersion;
        return;
    }

    const char flags = cipher[1];
    QByteArray body = cipher.mid(kHeaderSize);
    unchain(body);
    body.remove(0, 1);

    bool verified = true;
    if (flags & CryptFlagChecksum)
    {
        if (body.size() < kChecksumSize)
        {
            verified = false;
        }
        else
        {
            const quint16 stored = quint16((quint8(body[0]) << 8) | quint8(body[1]));
            body.remove(0, kChecksumSize);
            verified = crc16(body) == stored;
        }
    }
    else if (flags & CryptFlagDigest)
    {
        if (body.size() < kDigestSize)
        {
            verified = false;
        }
        else
        {
            const QByteArray stored = body.left(kDigestSize);
            body.remove(0, kDigestSize);
            verified = sha1(body) == stored;
        }
    }
    // Unverified bytes are not handed on: a caller that skips the error code
    // must not read a wrongly keyed file as text.
    if (!verified)
    {
        output.clear();
        m_eError = CryptIntegrityFailed;
        return;
    }

    if (flags & CryptFlagCompressed)
    {
        if (!inflatePayload(body, output))
        {
            qWarning() << "Invalid compressed payload.";
            output.clear();
            m_eError = CryptIntegrityFailed;
            return;
        }
    }
    else
    {
        output = body;
    }
    m_eError = CryptOk;
}

void CryptEngine::cipherText(const QString& sPlain, QString& sOutput)
{
    QByteArray cipher;
    cipherBytes(sPlain.toUtf8(), cipher);
    sOutput = QString::fromLatin1(cipher.toBase64());
}

void CryptEngine::decipherText(const QString& sCipher, QString& sOutput)
{
    QByteArray plain;
    decipherBytes(QByteArray::fromBase64(sCipher.toLatin1()), plain);
    // Every byte: the QByteArray overload would stop at the first NUL.
    sOutput = QString::fromUtf8(plain.constData(), plain.size());
}
