#include "PKCS12Converter.h"

#include "FileUtils.h"
#include "ShortFuncInfo.h"

#include <QFile>
#include <QFileInfo>
#include <QtDebug>

#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/x509.h>

#include <cstdio>
#include <memory>

namespace
{
void dumpLibraryErrors()
{
    ERR_print_errors_fp(stderr);
    std::fflush(stderr);
}

struct BioFree
{
    void operator()(BIO* p) const { BIO_free(p); }
};
struct Pkcs12Free
{
    void operator()(PKCS12* p) const { PKCS12_free(p); }
};
struct KeyFree
{
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
};
struct CertFree
{
    void operator()(X509* p) const { X509_free(p); }
};
struct ChainFree
{
    void operator()(STACK_OF(X509) * p) const { sk_X509_pop_free(p, X509_free); }
};

// A byte buffer that is wiped when it goes: key text and pass phrase.
class SecretBytes
{
public:
    explicit SecretBytes(QByteArray bytes = QByteArray()) : m_bytes(std::move(bytes)) {}
    ~SecretBytes() { wipe(); }
    SecretBytes(const SecretBytes&) = delete;
    SecretBytes& operator=(const SecretBytes&) = delete;
    QByteArray& bytes() { return m_bytes; }
    void wipe()
    {
        if (!m_bytes.isEmpty())
        {
            OPENSSL_cleanse(m_bytes.data(), static_cast<size_t>(m_bytes.size()));
        }
        m_bytes.clear();
    }

private:
    QByteArray m_bytes;
};

// The PEM text of a memory BIO.
QByteArray bioBytes(BIO* bio)
{
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio, &data);
    return (length > 0 && data) ? QByteArray(data, static_cast<int>(length)) : QByteArray();
}

// True when the MAC of the file matches the pass phrase. An empty pass phrase is tried
// both as an empty text and as none, as the reader does.
bool macMatches(PKCS12* p12, const QByteArray& pass)
{
    if (pass.isEmpty())
    {
        return PKCS12_verify_mac(p12, "", 0) == 1 || PKCS12_verify_mac(p12, nullptr, 0) == 1;
    }
    return PKCS12_verify_mac(p12, pass.constData(), pass.size()) == 1;
}

struct SafesFree
{
    void operator()(STACK_OF(PKCS7) * p) const { sk_PKCS7_pop_free(p, PKCS7_free); }
};
struct BagsFree
{
    void operator()(STACK_OF(PKCS12_SAFEBAG) * p) const
    {
        sk_PKCS12_SAFEBAG_pop_free(p, PKCS12_SAFEBAG_free);
    }
};

// Why a file does not open with the pass phrase when its MAC cannot tell (or its MAC
// failed): a content that does not parse, or that opens with the pass phrase all the
// same, is a damaged file; a well-formed content that does not open is a wrong pass
// phrase. An empty pass phrase is tried as an empty text and as none, as the reader does.
bool isWrongPassPhrase(PKCS12* p12, const QByteArray& pass)
{
    std::unique_ptr<STACK_OF(PKCS7), SafesFree> safes(PKCS12_unpack_authsafes(p12));
    if (!safes)
    {
        return false;
    }
    const auto opens = [&pass](auto tryPass)
    { return tryPass(pass.constData(), pass.size()) || (pass.isEmpty() && tryPass(nullptr, 0)); };
    bool bOpened = false;
    for (int i = 0; i < sk_PKCS7_num(safes.get()); ++i)
    {
        PKCS7* safe = sk_PKCS7_value(safes.get(), i);
        std::unique_ptr<STACK_OF(PKCS12_SAFEBAG), BagsFree> bags;
        if (PKCS7_type_is_data(safe))
        {
            bags.reset(PKCS12_unpack_p7data(safe));
            if (!bags)
            {
                return false;
            }
        }
        else if (PKCS7_type_is_encrypted(safe))
        {
            bOpened = bOpened || opens(
                                     [&](const char* p, int n)
                                     {
                                         bags.reset(PKCS12_unpack_p7encdata(safe, p, n));
                                         return bags != nullptr;
                                     });
        }
        else
        {
            return false;
        }
        for (int j = 0; bags && j < sk_PKCS12_SAFEBAG_num(bags.get()); ++j)
        {
            const PKCS12_SAFEBAG* bag = sk_PKCS12_SAFEBAG_value(bags.get(), j);
            if (PKCS12_SAFEBAG_get_nid(bag) == NID_pkcs8ShroudedKeyBag)
            {
                bOpened = bOpened || opens(
                                         [bag](const char* p, int n)
                                         {
                                             PKCS8_PRIV_KEY_INFO* info = PKCS12_decrypt_skey(bag, p, n);
                                             PKCS8_PRIV_KEY_INFO_free(info);
                                             return info != nullptr;
                                         });
            }
        }
    }
    return !bOpened;
}
} // namespace

PKCS12Converter::PKCS12Converter(QObject* parent) : QObject(parent) {}

PKCS12Converter::~PKCS12Converter()
{
    removeOutputFiles();
}

bool PKCS12Converter::loadProviders()
{
    // Kept for the whole run and unloaded at its end, before the library's own clean-up
    // (registered first by the initialisation, so run after this holder goes).
    struct Providers
    {
        Providers()
        {
            OPENSSL_init_crypto(0, nullptr);
            pDefault = OSSL_PROVIDER_load(nullptr, "default");
            pLegacy = OSSL_PROVIDER_load(nullptr, "legacy");
            if (pDefault == nullptr || pLegacy == nullptr)
            {
                qCritical().noquote() << "PKCS12Converter::loadProviders() : OpenSSL provider"
                                      << (pDefault == nullptr ? "default" : "legacy") << "not available";
                dumpLibraryErrors();
            }
        }
        ~Providers()
        {
            for (OSSL_PROVIDER* provider : {pLegacy, pDefault})
            {
                if (provider != nullptr)
                {
                    OSSL_PROVIDER_unload(provider);
                }
            }
        }
        OSSL_PROVIDER* pDefault = nullptr;
        OSSL_PROVIDER* pLegacy = nullptr;
    };
    static const Providers s_providers;
    return s_providers.pDefault != nullptr && s_providers.pLegacy != nullptr;
}

QString PKCS12Converter::getCertificateFilePath() const
{
    return m_sOutputDir + "/" + m_sOutputName + ".cert.pem";
}

QString PKCS12Converter::getKeyFilePath() const
{
    return m_sOutputDir + "/" + m_sOutputName + ".key.pem";
}

void PKCS12Converter::clear()
{
    removeOutputFiles();
    m_sP12FilePath.clear();
    m_sOutputDir.clear();
    m_sOutputName.clear();
    m_sPassPhrase.clear();
}

void PKCS12Converter::removeOutputFiles()
{
    if (m_sOutputDir.isEmpty() || m_sOutputName.isEmpty())
    {
        return;
    }
    QFile::remove(getKeyFilePath());
    QFile::remove(getCertificateFilePath());
}

PKCS12Converter::EnumConvertResult PKCS12Converter::convert(const QString& p12FilePath,
                                                            const QString& outputName,
                                                            const QString& passPhrase,
                                                            bool bAppendKeyToCertificate)
{
    m_sP12FilePath.clear();
    m_bAppendKeyToCertificate = bAppendKeyToCertificate;
    if (!p12FilePath.contains(".P12", Qt::CaseInsensitive))
    {
        qCritical() << Q_FUNC_INFO << QString("File %1 must have p12 extension.").arg(p12FilePath);
        return CONVERT_ERROR;
    }
    if (qMax(p12FilePath.lastIndexOf('/'), p12FilePath.lastIndexOf('\\')) < 0)
    {
        qCritical() << Q_FUNC_INFO << QString("Path not found in file %1.").arg(p12FilePath);
        return CONVERT_ERROR;
    }
    // An earlier conversion's files go before anything new is written.
    removeOutputFiles();
    m_sP12FilePath = p12FilePath;
    m_sOutputName = outputName;
    m_sOutputDir = QFileInfo(p12FilePath).absolutePath();
    m_sPassPhrase = passPhrase;
    const EnumConvertResult eResult = convertP12toPEMs();
    // The pass phrase is needed for this conversion only.
    m_sPassPhrase.fill(QChar(' '));
    m_sPassPhrase.clear();
    if (eResult != CONVERT_OK)
    {
        // The form drops the certificate after a failure: no file stays for it.
        removeOutputFiles();
    }
    return eResult;
}

PKCS12Converter::EnumConvertResult PKCS12Converter::convertP12toPEMs()
{
    const char* prefix = "PKCS12Converter::convertP12toPEMs()";
    if (!loadProviders())
    {
        return CONVERT_ERROR;
    }

    qDebug() << prefix << "Opening file '" << m_sP12FilePath << "'...";
    std::FILE* file = std::fopen(QFile::encodeName(m_sP12FilePath).constData(), "rb");
    if (file == nullptr)
    {
        qCritical() << prefix << "Error while opening file";
        dumpLibraryErrors();
        return CONVERT_ERROR;
    }
    qDebug() << prefix << "Reading file content...";
    std::unique_ptr<PKCS12, Pkcs12Free> p12(d2i_PKCS12_fp(file, nullptr));
    std::fclose(file);
    if (!p12)
    {
        qCritical() << prefix << "Error while reading PKCS#12 file";
        dumpLibraryErrors();
        return CONVERT_ERROR;
    }

    SecretBytes pass(m_sPassPhrase.toUtf8());
    // A file that does not open with the pass phrase: a wrong pass phrase only when its
    // content is sound, else a damaged file.
    const auto notOpened = [prefix](bool bWrongPassPhrase)
    {
        if (bWrongPassPhrase)
        {
            qDebug() << prefix << "Error password";
            dumpLibraryErrors();
            return CONVERT_ERROR_PASSWORD;
        }
        qCritical() << prefix << "Error while reading PKCS#12 file";
        dumpLibraryErrors();
        return CONVERT_ERROR;
    };
    // A wrong pass phrase shows in the MAC before anything is decrypted; so does a
    // damaged content.
    const bool bMacPresent = PKCS12_mac_present(p12.get()) == 1;
    if (bMacPresent && !macMatches(p12.get(), pass.bytes()))
    {
        return notOpened(isWrongPassPhrase(p12.get(), pass.bytes()));
    }

    qDebug() << prefix << "Extracting certificates...";
    EVP_PKEY* rawKey = nullptr;
    X509* rawCert = nullptr;
    STACK_OF(X509)* rawChain = nullptr;
    const int iParsed = PKCS12_parse(p12.get(), pass.bytes().constData(), &rawKey, &rawCert, &rawChain);
    // Once the MAC matched, the pass phrase is the right one and a failure a damaged file.
    const bool bWrongPassPhrase = iParsed != 1 && !bMacPresent && isWrongPassPhrase(p12.get(), pass.bytes());
    pass.wipe();
    p12.reset();
    std::unique_ptr<EVP_PKEY, KeyFree> key(rawKey);
    std::unique_ptr<X509, CertFree> cert(rawCert);
    std::unique_ptr<STACK_OF(X509), ChainFree> chain(rawChain);
    if (iParsed != 1)
    {
        return notOpened(bWrongPassPhrase);
    }
    if (!key)
    {
        // A readable file that holds no key: told as such, not as a damaged file.
        qCritical() << prefix << "Error no private key found";
        return CONVERT_ERROR_NO_PRIVATE_KEY;
    }

    QByteArray certificateText;
    auto appendCertificate = [&](X509* x, QByteArray* out)
    {
        std::unique_ptr<BIO, BioFree> bio(BIO_new(BIO_s_mem()));
        if (!bio || x == nullptr || PEM_write_bio_X509(bio.get(), x) != 1)
        {
            return false;
        }
        *out = bioBytes(bio.get());
        return true;
    };
    QByteArray block;
    if (!appendCertificate(cert.get(), &block))
    {
        qCritical() << prefix << "Error while converting certificate";
        dumpLibraryErrors();
        return CONVERT_ERROR;
    }
    qDebug() << prefix << "Certificate size (PEM): " << block.size() << " bytes";
    certificateText += block;
    const int iChainCount = chain ? sk_X509_num(chain.get()) : 0;
    for (int i = 1; i <= iChainCount; ++i)
    {
        if (!appendCertificate(sk_X509_value(chain.get(), i - 1), &block))
        {
            qCritical() << prefix << "Error while converting certificate";
            dumpLibraryErrors();
            return CONVERT_ERROR;
        }
        qDebug() << prefix << "CA certificate #" << i << " (PEM) "
                 << "[" << block.size() << " bytes]";
        certificateText += block;
    }

    SecretBytes keyText;
    {
        std::unique_ptr<BIO, BioFree> bio(BIO_new(BIO_s_mem()));
        if (!bio ||
            PEM_write_bio_PrivateKey(bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
        {
            qCritical() << prefix << "Error while converting private key";
            dumpLibraryErrors();
            return CONVERT_ERROR;
        }
        char* data = nullptr;
        const long length = BIO_get_mem_data(bio.get(), &data);
        if (length > 0 && data)
        {
            keyText.bytes() = QByteArray(data, static_cast<int>(length));
            OPENSSL_cleanse(data, static_cast<size_t>(length));
        }
        qDebug() << prefix << "Private key size (PEM)  [" << keyText.bytes().size() << " bytes]";
    }
    SecretBytes certificateFile(certificateText);
    if (m_bAppendKeyToCertificate)
    {
        certificateFile.bytes() += keyText.bytes();
    }

    if (!certificateFile.bytes().contains("-----BEGIN CERTIFICATE-----"))
    {
        qCritical() << prefix << "Error no certificate found";
        return CONVERT_ERROR_NO_CERTIFICATE;
    }
    // With the key appended the certificate file is a secret as well.
    if (!writeFile(getCertificateFilePath(), certificateFile.bytes(), m_bAppendKeyToCertificate))
    {
        return CONVERT_ERROR;
    }
    if (keyText.bytes().isEmpty())
    {
        qCritical() << prefix << "Error no private key found";
        return CONVERT_ERROR_NO_PRIVATE_KEY;
    }
    if (!writeFile(getKeyFilePath(), keyText.bytes(), true))
    {
        return CONVERT_ERROR;
    }
    return CONVERT_OK;
}

bool PKCS12Converter::writeFile(const QString& path, const QByteArray& bytes, bool bOwnerOnly)
{
    QFile file(path);
    const bool bOpened =
        bOwnerOnly ? FileUtils::openOwnerOnly(file) : file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (!bOpened)
    {
        m_sLastError = QString("Unable to open file %1").arg(path);
        return false;
    }
    const bool bWritten = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!bWritten)
    {
        m_sLastError = QString("Unable to write file %1").arg(path);
    }
    return bWritten;
}
