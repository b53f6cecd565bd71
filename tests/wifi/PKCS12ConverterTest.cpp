#include "PKCS12Converter.h"
#include "OpenSslFixture.h"

#include "../widgets/MessageCapture.h"

#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>

namespace
{
class PKCS12ConverterTest : public OpenSslFixture
{
protected:
    static mode_t modeOf(const QString& file)
    {
        struct stat st
        {
        };
        return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? (st.st_mode & 0777) : 0;
    }

    // Converts and compares both files with what the openssl command prints.
    void expectSameAsOpenSsl(const QString& p12, const QString& pass, bool bLegacy, int iExpectedBlocks)
    {
        PKCS12Converter converter;
        ASSERT_EQ(converter.convert(p12, "certificate_tmp", pass, false), PKCS12Converter::CONVERT_OK);
        EXPECT_EQ(converter.getCertificateFilePath(), path("certificate_tmp.cert.pem"));
        EXPECT_EQ(converter.getKeyFilePath(), path("certificate_tmp.key.pem"));

        const QByteArray cert = readAll(converter.getCertificateFilePath());
        const QByteArray key = readAll(converter.getKeyFilePath());
        // Nothing but the blocks, one after the other.
        const QList<QByteArray> certBlocks = blocks(cert);
        ASSERT_EQ(certBlocks.size(), iExpectedBlocks);
        EXPECT_EQ(certBlocks.join(), cert);
        // The leaf first, then the chain as the reader hands it back.
        const QList<QByteArray> leaf = referenceBlocks(p12, pass, {"-nokeys", "-clcerts"}, bLegacy);
        ASSERT_EQ(leaf.size(), 1);
        EXPECT_EQ(certBlocks.first(), leaf.first());
        const QList<QByteArray> all = referenceBlocks(p12, pass, {"-nokeys"}, bLegacy);
        EXPECT_EQ(all.size(), iExpectedBlocks);
        for (const QByteArray& b : all)
        {
            EXPECT_TRUE(certBlocks.contains(b));
        }
        const QList<QByteArray> refKey = referenceBlocks(p12, pass, {"-nocerts", "-nodes"}, bLegacy);
        ASSERT_EQ(refKey.size(), 1);
        EXPECT_EQ(key, refKey.first());
        EXPECT_TRUE(key.startsWith("-----BEGIN PRIVATE KEY-----"));
        EXPECT_EQ(modeOf(converter.getKeyFilePath()), 0600u);
        EXPECT_FALSE(converter.hasPassPhrase());
    }
};
} // namespace

TEST_F(PKCS12ConverterTest, FilesHoldTheBlocksOpenSslPrintsWithTheChainAfterTheLeaf)
{
    expectSameAsOpenSsl(makeP12("client.p12", "s3cret", true, false), "s3cret", false, 3);
}

TEST_F(PKCS12ConverterTest, LegacyCipherFileOpens)
{
    const QString p12 = makeP12("legacy.P12", "older", true, true);
    const QByteArray info =
        openssl({"pkcs12", "-in", p12, "-info", "-noout", "-passin", "pass:older", "-legacy"}, true);
    EXPECT_TRUE(info.contains("RC2")) << info.toStdString();
    EXPECT_TRUE(info.contains("TripleDES")) << info.toStdString();
    expectSameAsOpenSsl(p12, "older", true, 3);
}

TEST_F(PKCS12ConverterTest, FileWithoutChainGivesOneCertificateBlock)
{
    expectSameAsOpenSsl(makeP12("single.p12", "", false, false), "", false, 1);
}

TEST_F(PKCS12ConverterTest, CaChainKeepsTheOrderOfTheChainFile)
{
    const QString p12 = makeP12("client.p12", "pw", true, false);
    PKCS12Converter converter;
    ASSERT_EQ(converter.convert(p12, "certificate_tmp", "pw", false), PKCS12Converter::CONVERT_OK);
    const QList<QByteArray> got = blocks(readAll(converter.getCertificateFilePath()));
    const QList<QByteArray> chain = blocks(readAll(keyPath("chain.pem")));
    ASSERT_EQ(got.size(), 3);
    ASSERT_EQ(chain.size(), 2);
    // The reader hands the chain back in the order of the file, that of chain.pem.
    EXPECT_EQ(got.mid(1), chain);
}

TEST_F(PKCS12ConverterTest, WrongPassPhraseAndDamagedFileAreToldApart)
{
    const QString p12 = makeP12("client.p12", "right", true, false);
    PKCS12Converter converter;
    EXPECT_EQ(converter.convert(p12, "certificate_tmp", "wrong", false),
              PKCS12Converter::CONVERT_ERROR_PASSWORD);
    EXPECT_FALSE(QFile::exists(path("certificate_tmp.key.pem")));
    EXPECT_FALSE(QFile::exists(path("certificate_tmp.cert.pem")));

    QByteArray bytes = readAll(p12);
    QFile damaged(path("damaged.p12"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(bytes.left(bytes.size() / 2));
    damaged.close();
    EXPECT_EQ(converter.convert(path("damaged.p12"), "certificate_tmp", "right", false),
              PKCS12Converter::CONVERT_ERROR);

    // A PEM text given the extension is not PKCS#12.
    ASSERT_TRUE(QFile::copy(keyPath("client.pem"), path("text.p12")));
    MessageCapture capture;
    EXPECT_EQ(converter.convert(path("text.p12"), "certificate_tmp", "right", false),
              PKCS12Converter::CONVERT_ERROR);
    EXPECT_TRUE(capture.texts(QtCriticalMsg).join('\n').contains("Error while reading PKCS#12 file"));
    // The right pass phrase still works afterwards.
    EXPECT_EQ(converter.convert(p12, "certificate_tmp", "right", false), PKCS12Converter::CONVERT_OK);
}

TEST_F(PKCS12ConverterTest, DamagedContentIsNotTakenForAWrongPassPhrase)
{
    const QString p12 = makeP12("client.p12", "right", true, false);
    const QByteArray bytes = readAll(p12);
    ASSERT_GT(bytes.size(), 1000);
    const struct
    {
        const char* what;
        int at;
    } cases[] = {
        // The encrypted certificates and the shrouded key, which the MAC covers.
        {"a quarter in", bytes.size() / 4},
        {"half-way", bytes.size() / 2},
        {"three quarters in", 3 * bytes.size() / 4},
        // The MAC's own data: its iteration count ends the file.
        {"the last byte", bytes.size() - 1},
    };
    PKCS12Converter converter;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        QByteArray damaged = bytes;
        damaged[c.at] = static_cast<char>(damaged.at(c.at) ^ 0x5A);
        QFile file(path("damaged.p12"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
        file.close();
        // Told as a file that cannot be converted, not with an offer to type the pass phrase again.
        EXPECT_EQ(converter.convert(path("damaged.p12"), "certificate_tmp", "right", false),
                  PKCS12Converter::CONVERT_ERROR);
        EXPECT_FALSE(QFile::exists(path("certificate_tmp.key.pem")));
    }
    // The intact files: a wrong pass phrase is still one, for either cipher family.
    EXPECT_EQ(converter.convert(p12, "certificate_tmp", "wrong", false),
              PKCS12Converter::CONVERT_ERROR_PASSWORD);
    const QString legacy = makeP12("legacy.p12", "right", false, true);
    EXPECT_EQ(converter.convert(legacy, "certificate_tmp", "wrong", false),
              PKCS12Converter::CONVERT_ERROR_PASSWORD);
    EXPECT_EQ(converter.convert(legacy, "certificate_tmp", "right", false), PKCS12Converter::CONVERT_OK);
}

TEST_F(PKCS12ConverterTest, FileWithoutKeyIsReportedAsSuch)
{
    const QString p12 = makeP12("nokey.p12", "pw", false, false, false);
    PKCS12Converter converter;
    EXPECT_EQ(converter.convert(p12, "certificate_tmp", "pw", false),
              PKCS12Converter::CONVERT_ERROR_NO_PRIVATE_KEY);
    EXPECT_FALSE(QFile::exists(path("certificate_tmp.cert.pem")));
}

TEST_F(PKCS12ConverterTest, PathsAreCheckedBeforeAnythingIsRead)
{
    PKCS12Converter converter;
    MessageCapture capture;
    EXPECT_EQ(converter.convert("C:/certs/client.pfx", "certificate_tmp", "", false),
              PKCS12Converter::CONVERT_ERROR);
    EXPECT_TRUE(capture.texts(QtCriticalMsg)
                    .join('\n')
                    .contains("File C:/certs/client.pfx must have p12 extension."));
    EXPECT_EQ(converter.convert("client.p12", "certificate_tmp", "", false), PKCS12Converter::CONVERT_ERROR);
    EXPECT_TRUE(capture.texts(QtCriticalMsg).join('\n').contains("Path not found in file client.p12."));
    EXPECT_FALSE(converter.hasP12File());
    // Accepted paths, even when the file is not there.
    EXPECT_EQ(converter.convert(path("missing.P12"), "certificate_tmp", "", false),
              PKCS12Converter::CONVERT_ERROR);
    EXPECT_TRUE(converter.hasP12File());
    EXPECT_TRUE(capture.texts(QtCriticalMsg).join('\n').contains("Error while opening file"));
    EXPECT_EQ(converter.convert("D:\\x\\client.p12", "certificate_tmp", "", false),
              PKCS12Converter::CONVERT_ERROR);
    EXPECT_TRUE(converter.hasP12File());
}

TEST_F(PKCS12ConverterTest, AppendedKeyEndsTheCertificateFileWhichIsThenPrivateToo)
{
    const QString p12 = makeP12("client.p12", "pw", false, false);
    PKCS12Converter converter;
    ASSERT_EQ(converter.convert(p12, "out", "pw", true), PKCS12Converter::CONVERT_OK);
    const QByteArray key = readAll(converter.getKeyFilePath());
    const QByteArray cert = readAll(converter.getCertificateFilePath());
    ASSERT_FALSE(key.isEmpty());
    EXPECT_TRUE(cert.endsWith(key));
    EXPECT_TRUE(cert.startsWith("-----BEGIN CERTIFICATE-----"));
    EXPECT_EQ(modeOf(converter.getCertificateFilePath()), 0600u);
}

TEST_F(PKCS12ConverterTest, FilesLiveUntilTheNextConversionClearOrTheEnd)
{
    const QString p12 = makeP12("client.p12", "pw", false, false);
    const QString keyFile = path("certificate_tmp.key.pem");
    const QString certFile = path("certificate_tmp.cert.pem");
    // A file of another name in the folder is never touched.
    QFile other(path("other.pem"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    {
        PKCS12Converter converter;
        converter.removeOutputFiles();
        ASSERT_EQ(converter.convert(p12, "certificate_tmp", "pw", false), PKCS12Converter::CONVERT_OK);
        EXPECT_TRUE(QFile::exists(keyFile));
        // A failed second conversion leaves neither file.
        EXPECT_EQ(converter.convert(p12, "certificate_tmp", "bad", false),
                  PKCS12Converter::CONVERT_ERROR_PASSWORD);
        EXPECT_FALSE(QFile::exists(keyFile));
        EXPECT_FALSE(QFile::exists(certFile));
        ASSERT_EQ(converter.convert(p12, "certificate_tmp", "pw", false), PKCS12Converter::CONVERT_OK);
        converter.clear();
        EXPECT_FALSE(converter.hasP12File());
        EXPECT_FALSE(QFile::exists(keyFile));
        ASSERT_EQ(converter.convert(p12, "certificate_tmp", "pw", false), PKCS12Converter::CONVERT_OK);
    }
    EXPECT_FALSE(QFile::exists(keyFile));
    EXPECT_FALSE(QFile::exists(certFile));
    EXPECT_TRUE(QFile::exists(path("other.pem")));
}

TEST_F(PKCS12ConverterTest, OutputThatCannotBeWrittenGivesAnError)
{
    const QString p12 = makeP12("client.p12", "pw", false, false);
    // A folder where the key file would go: no one can open it for writing.
    ASSERT_TRUE(QDir(path("")).mkpath("certificate_tmp.key.pem"));
    PKCS12Converter converter;
    EXPECT_EQ(converter.convert(p12, "certificate_tmp", "pw", false), PKCS12Converter::CONVERT_ERROR);
    EXPECT_EQ(converter.getLastError(), "Unable to open file " + path("certificate_tmp.key.pem"));
    // The certificate file written before it goes too.
    EXPECT_FALSE(QFile::exists(path("certificate_tmp.cert.pem")));
}

TEST_F(PKCS12ConverterTest, PassPhraseNeverReachesTheLog)
{
    const QString p12 = makeP12("client.p12", "Hidden-Pass-42", true, false);
    MessageCapture capture;
    PKCS12Converter converter;
    EXPECT_EQ(converter.convert(p12, "certificate_tmp", "Hidden-Pass-41", false),
              PKCS12Converter::CONVERT_ERROR_PASSWORD);
    EXPECT_EQ(converter.convert(p12, "certificate_tmp", "Hidden-Pass-42", false),
              PKCS12Converter::CONVERT_OK);
    for (const auto& m : capture.all())
    {
        EXPECT_FALSE(m.text.contains("Hidden-Pass")) << m.text.toStdString();
    }
}
