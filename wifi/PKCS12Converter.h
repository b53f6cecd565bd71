#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// Turns a PKCS#12 client certificate (".p12") into the two PEM files that the radio
// modules take for EAP/TLS: <name>.cert.pem (the certificate, then the CA chain) and
// <name>.key.pem (the unencrypted private key, readable by its owner only), both in the
// folder of the ".p12" file. The files live until the next conversion, clear() or the
// converter's end. Runs in the caller's thread.
class PKCS12Converter : public QObject
{
    Q_OBJECT

public:
    enum EnumConvertResult
    {
        CONVERT_OK = 0,
        CONVERT_ERROR = 1,
        CONVERT_ERROR_PASSWORD = 2,
        CONVERT_ERROR_NO_PRIVATE_KEY = 3,
        CONVERT_ERROR_NO_CERTIFICATE = 4
    };

    explicit PKCS12Converter(QObject* parent = nullptr);
    ~PKCS12Converter() override;

    EnumConvertResult convert(const QString& p12FilePath, const QString& outputName,
                              const QString& passPhrase, bool bAppendKeyToCertificate);
    // Forgets the conversion and removes its files: nothing reads them once the form
    // has dropped the certificate.
    void clear();
    QString getCertificateFilePath() const;
    QString getKeyFilePath() const;
    bool hasP12File() const { return !m_sP12FilePath.isEmpty(); }
    // A conversion is set up: its output name is known.
    bool hasConvertedResult() const { return !m_sOutputName.isEmpty(); }
    // Removes the two files of the conversion set up; nothing when none is.
    void removeOutputFiles();
    QString getLastError() const { return m_sLastError; }
    bool hasPassPhrase() const { return !m_sPassPhrase.isEmpty(); }

    // Loads the OpenSSL providers that PKCS#12 files need (default, and legacy for
    // RC2 and 3DES); once per process, later calls return the first outcome.
    static bool loadProviders();

private:
    EnumConvertResult convertP12toPEMs();
    bool writeFile(const QString& path, const QByteArray& bytes, bool bOwnerOnly);

    QString m_sP12FilePath;
    QString m_sOutputDir;
    QString m_sOutputName;
    QString m_sPassPhrase;
    QString m_sLastError;
    bool m_bAppendKeyToCertificate = false;
};
