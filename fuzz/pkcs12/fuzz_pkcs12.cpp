// Any bytes as a ".p12" file through the converter. The first byte is the length of the
// pass phrase that follows it (cut to what the input holds); the rest is the file. The
// conversion ends with one of its results; a good one leaves a certificate file with a
// certificate block and an unencrypted key file, and no file stays once the converter
// has gone.
#include "PKCS12Converter.h"
#include "QtHarness.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{
QByteArray readWhole(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzqt::quiet();
    // The converter dumps the library's errors on the standard error stream at every
    // failure; the sanitizers and the fuzzer write there through their own handles.
    if (std::FILE* quiet = std::fopen("/dev/null", "w"))
        stderr = quiet;
    fuzzqt::makeScratch("pkcs12");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const size_t passLength = std::min<size_t>(data[0], size - 1);
    const QString sPass = QString::fromUtf8(reinterpret_cast<const char*>(data) + 1, int(passLength));
    const QByteArray file(reinterpret_cast<const char*>(data) + 1 + passLength, int(size - 1 - passLength));

    const QString sP12 = fuzzqt::scratch() + "/client.p12";
    {
        QFile out(sP12);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(file) != file.size())
            abort();
    }
    QString sCertificate;
    QString sKey;
    {
        PKCS12Converter converter;
        const bool bAppend = (passLength & 1) != 0;
        const PKCS12Converter::EnumConvertResult result = converter.convert(sP12, "certificate_tmp", sPass, bAppend);
        sCertificate = converter.getCertificateFilePath();
        sKey = converter.getKeyFilePath();
        if (result < PKCS12Converter::CONVERT_OK || result > PKCS12Converter::CONVERT_ERROR_NO_CERTIFICATE)
            abort();
        if (result == PKCS12Converter::CONVERT_OK)
        {
            const QByteArray certificate = readWhole(sCertificate);
            const QByteArray key = readWhole(sKey);
            if (!certificate.startsWith("-----BEGIN CERTIFICATE-----") || key.isEmpty() ||
                key.contains("ENCRYPTED") || bAppend != certificate.endsWith(key))
                abort();
        }
        else if (QFile::exists(sCertificate) || QFile::exists(sKey))
        {
            abort();
        }
    }
    if (QFile::exists(sCertificate) || QFile::exists(sKey))
        abort();
    QFile::remove(sP12);
    return 0;
}
