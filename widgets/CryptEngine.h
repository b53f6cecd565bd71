#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Ciphers a text into one line of base64 under a 64-bit key, and back. The byte
// layout is fixed: files written by other copies of the program must stay readable.
// Version byte 0, flags byte, then the chained body (random byte, integrity data,
// payload), each byte chained with the key bytes and the previous chained byte.
class CryptEngine
{
public:
    enum CryptCompression
    {
        CompressIfSmaller = 0,
        CompressAlways = 1,
        CompressNever = 2
    };

    enum CryptIntegrity
    {
        IntegrityNone = 0,
        IntegrityChecksum = 1,
        IntegrityDigest = 2
    };

    enum CryptError
    {
        CryptOk = 0,
        CryptNoKey = 1,
        CryptBadVersion = 2,
        CryptIntegrityFailed = 3,
        CryptFileError = 4
    };

    enum CryptFlag
    {
        CryptFlagCompressed = 0x01,
        CryptFlagChecksum = 0x02,
        CryptFlagDigest = 0x04
    };

    explicit CryptEngine(quint64 uiKey);

    void assignKey(quint64 uiKey);

    void setCompressionPolicy(int tPolicy) { m_tCompression = tPolicy; }
    void setIntegrityKind(int tKind) { m_tIntegrity = tKind; }
    int errorCode() const { return m_eError; }

    // Appends the binary ciphertext of the plain bytes to the output.
    void cipherBytes(const QByteArray& plain, QByteArray& output);
    // Replaces the output by the payload. On any error the output is left empty.
    void decipherBytes(const QByteArray& cipher, QByteArray& output);

    void cipherText(const QString& sPlain, QString& sOutput);
    void decipherText(const QString& sCipher, QString& sOutput);

protected:
    // An engine without key, for a subclass that derives its key itself.
    CryptEngine();

    void setErrorCode(int eError) { m_eError = eError; }

private:
    void spreadKeyBytes();
    // p[i] = c[i] ^ k[i % 8] ^ c[i - 1] and its inverse, over the whole body.
    void chain(QByteArray& body) const;
    void unchain(QByteArray& body) const;

    quint64 m_uiKey = 0;
    QByteArray m_keyBytes;
    int m_eError = CryptOk;
    int m_tCompression = CompressNever;
    int m_tIntegrity = IntegrityNone;
};
