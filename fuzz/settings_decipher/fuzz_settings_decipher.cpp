// An enciphered settings file: any bytes, taken as the binary ciphertext and
// as the file's base64 text, decipher to a payload or to an error with an
// empty output. A payload ciphered again under each policy deciphers to
// itself, and the deciphered text parses as the INI document it should be.
#include "BasicCrypt.h"
#include "IniParser.h"
#include "QtHarness.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QTextStream>
#include <cstdint>
#include <cstdlib>

namespace
{
const char kPassPhrase[] = "fuzz pass phrase";

void checkRoundTrip(const QByteArray& payload)
{
    for (int compression : {CryptEngine::CompressIfSmaller, CryptEngine::CompressAlways, CryptEngine::CompressNever})
    {
        for (int integrity : {CryptEngine::IntegrityNone, CryptEngine::IntegrityChecksum, CryptEngine::IntegrityDigest})
        {
            BasicCrypt crypt(kPassPhrase);
            crypt.setCompressionPolicy(compression);
            crypt.setIntegrityKind(integrity);
            QByteArray cipher;
            crypt.cipherBytes(payload, cipher);
            if (crypt.errorCode() != CryptEngine::CryptOk)
                abort();
            QByteArray back;
            crypt.decipherBytes(cipher, back);
            if (crypt.errorCode() != CryptEngine::CryptOk || back != payload)
                abort();
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzqt::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));

    BasicCrypt crypt(kPassPhrase);
    QByteArray payload("left over");
    crypt.decipherBytes(bytes, payload);
    if (crypt.errorCode() == CryptEngine::CryptOk)
        checkRoundTrip(payload);
    else if (!payload.isEmpty())
        abort();

    // The file as it is stored: one line of base64 (read as Latin-1).
    QString text("left over");
    crypt.decipherText(QString::fromLatin1(bytes), text);
    if (crypt.errorCode() != CryptEngine::CryptOk)
    {
        if (!text.isEmpty())
            abort();
        return 0;
    }
    IniParser doc;
    QTextStream in(&text, QIODevice::ReadOnly);
    doc.parse(in);
    return 0;
}
