/*
 * Tests BasicCrypt and its base class CryptEngine against a second, hand-written construction of
 * the same byte layout, then by round trips and by damaged input. The free helpers build a
 * ciphertext from pass phrase, flags, payload and a chosen random byte, so reading is proved
 * without the writer and writing without the reader. A file is the base64 of a version byte, a
 * flags byte and an enciphered part: random byte, optional checksum or digest, payload. The
 * fixture supplies application folders to write in and one fixed set of crypt options. Failure
 * tests compare the error code, the text handed back and the logged message, since callers can see
 * all three.
 */
#include "BasicCrypt.h"
#include "FileSizeLimit.h"
#include "MessageCapture.h"
#include "QtPrinters.h"
#include "TempAppFolder.h"

#include <QCryptographicHash>
#include <QSet>
#include <gtest/gtest.h>

namespace
{
const QString kPassPhrase = "Correct horse battery";

// The file layout rebuilt by hand, apart from the code under test.
QByteArray keyBytesOf(const QString& passPhrase)
{
    // The 16 digest bytes are folded to 8 by XOR of the two halves in reverse order: key[0] is
    // md5[7] ^ md5[15] and key[7] is md5[0] ^ md5[8].
    const QByteArray md5 = QCryptographicHash::hash(passPhrase.toUtf8(), QCryptographicHash::Md5);
    QByteArray key(8, 0);
    for (int i = 0; i < 8; ++i)
    {
        // both halves are read most significant first; byte 0 of the key is the last one
        key[i] = static_cast<char>(md5[7 - i] ^ md5[15 - i]);
    }
    return key;
}

// Bitwise CRC that shifts right, starts from all ones and is complemented at the end. Empty data
// therefore gives 0x0000.
quint16 x25Crc(const QByteArray& data)
{
    quint16 crc = 0xFFFF;
    for (char c : data)
    {
        // Without the cast a byte from 0x80 up could be sign-extended where char is signed, and
        // would disturb the high half of the crc.
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
        {
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0x8408) : quint16(crc >> 1);
        }
    }
    return quint16(~crc);
}

// qCompress layout: big-endian length, then a zlib stream made of one stored block.
QByteArray storedZlib(const QByteArray& data)
{
    // A stored block has a 16-bit length, so this helper can only wrap data of up to 65535 bytes.
    const quint16 n = quint16(data.size());
    QByteArray out;
    const quint32 len = quint32(data.size());
    out.append(char(len >> 24)).append(char(len >> 16)).append(char(len >> 8)).append(char(len));
    out.append(char(0x78)).append(char(0x01));
    // The block is marked as last and stored, then its length follows low byte first, unlike the
    // big-endian prefix above. For 300 bytes that is 2C 01, and the complement on the next line is
    // D3 FE.
    out.append(char(0x01)).append(char(n & 0xFF)).append(char(n >> 8));
    out.append(char(~n & 0xFF)).append(char((~n >> 8) & 0xFF));
    out.append(data);
    // Adler-32 over the uncompressed data; a starts at 1, so empty data gives 1 and not 0. It is
    // appended high byte first.
    quint32 a = 1, b = 0;
    for (char c : data)
    {
        a = (a + quint8(c)) % 65521;
        b = (b + a) % 65521;
    }
    const quint32 adler = (b << 16) | a;
    out.append(char(adler >> 24)).append(char(adler >> 16)).append(char(adler >> 8)).append(char(adler));
    return out;
}

// Builds the raw bytes before base64. Version and flags stay readable; everything after them is
// enciphered. The payload must already be compressed when flag 0x01 is set, because the flag is
// only written here, not acted on.
QByteArray handMadeCiphertext(const QString& passPhrase, quint8 flags, const QByteArray& payload,
                              char randomByte)
{
    QByteArray integrity;
    if (flags & 0x02)
    {
        // The checksum covers the payload as stored, so after compression, and goes in high byte
        // first.
        const quint16 crc = x25Crc(payload);
        integrity.append(char(crc >> 8)).append(char(crc & 0xFF));
    }
    else if (flags & 0x04)
    {
        integrity = QCryptographicHash::hash(payload, QCryptographicHash::Sha1);
    }
    const QByteArray plain = QByteArray(1, randomByte) + integrity + payload;
    const QByteArray key = keyBytesOf(passPhrase);
    QByteArray out;
    out.append(char(0)).append(char(flags));
    char previous = 0;
    for (int i = 0; i < plain.size(); ++i)
    {
        // Each output byte is mixed into the next one, which carries the random byte through the
        // whole ciphertext. The key index starts at the random byte, not at the header: out[2] is
        // random ^ key[0], out[3] is plain[1] ^ key[1] ^ out[2].
        previous = char(plain[i] ^ key[i % 8] ^ previous);
        out.append(previous);
    }
    return out;
}

// Engine without key, as no caller of the application builds it.
class KeylessEngine : public CryptEngine
{
};

class BasicCryptTest : public TempAppFolder
{
protected:
    // Compression always on plus a digest gives flags 0x05, the value the layout tests expect. A
    // change here breaks those tests and the size check for the empty text.
    static BasicCrypt makeCrypt(const QString& passPhrase = kPassPhrase)
    {
        BasicCrypt crypt(passPhrase);
        crypt.setCompressionPolicy(CryptEngine::CompressAlways);
        crypt.setIntegrityKind(CryptEngine::IntegrityDigest);
        return crypt;
    }

    QString readBack(const QString& path, int& error, const QString& passPhrase = kPassPhrase)
    {
        BasicCrypt crypt = makeCrypt(passPhrase);
        // The marker tells two failures apart: a file that can't be opened leaves it in place,
        // while a file with bad content leaves an empty text.
        QString text = "unchanged";
        crypt.readCryptFile(path, text);
        error = crypt.errorCode();
        return text;
    }
};
} // namespace

TEST(CryptCrc, HandMadeReferenceGivesX25CheckValue)
{
    // Checks the helper itself against the published check value, so that a mismatch in a later
    // test points to the code under test.
    EXPECT_EQ(x25Crc("123456789"), 0x906E);
}

TEST_F(BasicCryptTest, HandMadeFilesDecipherToTheirText)
{
    // The accented letter takes two bytes in UTF-8 and the euro sign three, so a reader that
    // treats the bytes as Latin-1 fails here.
    const QString text = QString::fromUtf8("[General]\nName=Schraube \xC3\xA9\xE2\x82\xAC\n");
    const QByteArray utf8 = text.toUtf8();
    struct Case
    {
        quint8 flags;
        QByteArray payload;
    };
    const Case cases[] = {
        {0x05, storedZlib(utf8)}, // what the application writes
        {0x00, utf8},
        {0x01, storedZlib(utf8)},
        {0x02, utf8},
        {0x04, utf8},
        {0x03, storedZlib(utf8)},
        {0x06, utf8}, // both present: only the checksum is stored and checked
    };
    for (const Case& c : cases)
    {
        // A fixed random byte keeps the input the same on every run; the reader has to drop it
        // whatever its value.
        const QByteArray cipher = handMadeCiphertext(kPassPhrase, c.flags, c.payload, char(0xA7));
        writeFile(appPath("hand.cfg"), cipher.toBase64());
        int error = -1;
        EXPECT_EQ(readBack(appPath("hand.cfg"), error), text) << "flags " << int(c.flags);
        EXPECT_EQ(error, CryptEngine::CryptOk) << "flags " << int(c.flags);
    }
}

TEST_F(BasicCryptTest, WrittenFileHasTheFixedLayout)
{
    QString text = "[Tool]\nType=KVR7\n";
    BasicCrypt crypt = makeCrypt();
    crypt.writeCryptFile(appPath("out.cfg"), text);
    ASSERT_EQ(crypt.errorCode(), CryptEngine::CryptOk);

    const QByteArray content = readFile(appPath("out.cfg"));
    EXPECT_FALSE(content.contains('\n'));
    const QByteArray cipher = QByteArray::fromBase64(content);
    // Two header bytes, one random byte and 20 digest bytes come before any payload. The assertion
    // also guards the index accesses below.
    ASSERT_GT(cipher.size(), 2 + 1 + 20);
    EXPECT_EQ(cipher[0], char(0));
    EXPECT_EQ(cipher[1], char(0x05));
    // The same bytes come out of the hand-made layout with the random byte the file drew.
    const QByteArray key = keyBytesOf(kPassPhrase);
    // The chain starts from 0, so the first enciphered byte is random ^ key[0], and a second XOR
    // with key[0] gives the random byte back.
    const char randomByte = char(cipher[2] ^ key[0]);
    // The comparison is byte for byte, so the compression level must equal the writer's; the
    // stored block of storedZlib would be read back but would not match.
    const QByteArray payload = qCompress(text.toUtf8(), 9);
    EXPECT_EQ(cipher, handMadeCiphertext(kPassPhrase, 0x05, payload, randomByte));
}

TEST_F(BasicCryptTest, EveryPolicyAndKindRoundTrips)
{
    // Only the last text is long and repetitive enough for compression to pay; the first three
    // would grow by the length prefix and the zlib frame.
    const QString texts[] = {QString(), "a", QString::fromUtf8("Clé=\xE2\x82\xAC\n"), QString(3000, 'x')};
    const int policies[] = {CryptEngine::CompressIfSmaller, CryptEngine::CompressAlways,
                            CryptEngine::CompressNever};
    const int kinds[] = {CryptEngine::IntegrityNone, CryptEngine::IntegrityChecksum,
                         CryptEngine::IntegrityDigest};
    for (int policy : policies)
    {
        for (int kind : kinds)
        {
            for (const QString& text : texts)
            {
                BasicCrypt writer(kPassPhrase);
                writer.setCompressionPolicy(policy);
                writer.setIntegrityKind(kind);
                QString cipher;
                writer.cipherText(text, cipher);
                ASSERT_EQ(writer.errorCode(), CryptEngine::CryptOk);

                const QByteArray bytes = QByteArray::fromBase64(cipher.toLatin1());
                // The limit of 100 merely separates the 3000 characters from the short texts of
                // this test. It is not a threshold of the engine.
                const bool compressed = policy == CryptEngine::CompressAlways ||
                                        (policy == CryptEngine::CompressIfSmaller && text.size() > 100);
                const int flags = (compressed ? 0x01 : 0) |
                                  (kind == CryptEngine::IntegrityChecksum ? 0x02 : 0) |
                                  (kind == CryptEngine::IntegrityDigest ? 0x04 : 0);
                EXPECT_EQ(int(quint8(bytes[1])), flags) << policy << " " << kind;

                // the reader follows the flags, not its own policy
                BasicCrypt reader(kPassPhrase);
                // A non-empty start value matters for the empty text: without it a reader that did
                // nothing would pass.
                QString plain = "unchanged";
                reader.decipherText(cipher, plain);
                EXPECT_EQ(reader.errorCode(), CryptEngine::CryptOk) << policy << " " << kind;
                EXPECT_EQ(plain, text) << policy << " " << kind;
            }
        }
    }
}

TEST_F(BasicCryptTest, EmptyTextGivesTheSmallestApplicationFile)
{
    QString empty;
    BasicCrypt crypt = makeCrypt();
    crypt.writeCryptFile(appPath("empty.cfg"), empty);
    const QByteArray content = readFile(appPath("empty.cfg"));
    // 2 header bytes, 1 random byte, 20 digest bytes and the 4-byte length prefix that qCompress
    // gives for empty data make 27. As 27 divides by 3, base64 needs 36 characters and no padding.
    EXPECT_EQ(content.size(), 36);
    EXPECT_EQ(QByteArray::fromBase64(content).size(), 27);
    int error = -1;
    EXPECT_EQ(readBack(appPath("empty.cfg"), error), QString());
    EXPECT_EQ(error, CryptEngine::CryptOk);
}

TEST_F(BasicCryptTest, RandomByteVariesTheCiphertextNotTheText)
{
    BasicCrypt crypt = makeCrypt();
    QSet<QString> ciphers;
    for (int i = 0; i < 32; ++i)
    {
        QString cipher;
        crypt.cipherText("same text", cipher);
        ciphers.insert(cipher);
        QString plain;
        crypt.decipherText(cipher, plain);
        EXPECT_EQ(plain, "same text");
    }
    // One byte has 256 values, so repeats among 32 ciphertexts are normal and a count of 32 can't
    // be expected. All of them being equal is the case to exclude.
    EXPECT_GT(ciphers.size(), 1);
}

TEST_F(BasicCryptTest, EditorNoiseInTheFileIsSkipped)
{
    QString text = "[A]\nb=c\n";
    makeCrypt().writeCryptFile(appPath("f.cfg"), text);
    QByteArray content = readFile(appPath("f.cfg"));
    // Position 10 lies inside a group of four base64 characters, so the decoder must skip the line
    // break and still join the group.
    content.insert(10, "\r\n");
    content.append("\r\n\t ");
    writeFile(appPath("f.cfg"), content);
    int error = -1;
    EXPECT_EQ(readBack(appPath("f.cfg"), error), text);
    EXPECT_EQ(error, CryptEngine::CryptOk);
}

TEST_F(BasicCryptTest, BadFilesGiveTheirErrorAndNoText)
{
    QString text = "[Secret]\nvalue=42\n";
    makeCrypt().writeCryptFile(appPath("good.cfg"), text);
    QByteArray badVersion = QByteArray::fromBase64(readFile(appPath("good.cfg")));
    // The version byte is outside the enciphered part and the chain, so this change leaves the
    // rest of the file decipherable and only the version check can object.
    badVersion[0] = char(0x01);
    // With an empty payload the digest is the end of the data: 23 bytes in all, so dropping one
    // leaves 19 digest bytes.
    const QByteArray digestOnly = handMadeCiphertext(kPassPhrase, 0x04, QByteArray(), char(1));
    // A length prefix of 2 GiB over a few bytes, and a stream that is no zlib stream.
    const QByteArray hugeLength =
        handMadeCiphertext(kPassPhrase, 0x05, QByteArray("\x7f\xff\xff\xff\x78\x01", 6), 0);
    // The explicit length is needed because the literal begins with NUL bytes. The digest is
    // computed over this payload and matches, so the error has to come from decompression.
    const QByteArray notZlib =
        handMadeCiphertext(kPassPhrase, 0x05, QByteArray("\x00\x00\x00\x05garbage", 11), 0);
    struct Case
    {
        const char* name;
        QByteArray content;
        QString passPhrase;
        int error;
    };
    // Two zero bytes do carry version 0 but still count as a bad version, because the random byte
    // is missing. The shortened checksum file keeps 4 of its 5 bytes, thus half a checksum.
    const Case cases[] = {
        {"other pass phrase", readFile(appPath("good.cfg")), "Another phrase",
         CryptEngine::CryptIntegrityFailed},
        {"version not 0", badVersion.toBase64(), kPassPhrase, CryptEngine::CryptBadVersion},
        {"empty file", QByteArray(), kPassPhrase, CryptEngine::CryptBadVersion},
        {"two bytes", QByteArray(2, 0).toBase64(), kPassPhrase, CryptEngine::CryptBadVersion},
        {"digest cut short", digestOnly.left(digestOnly.size() - 1).toBase64(), kPassPhrase,
         CryptEngine::CryptIntegrityFailed},
        {"checksum cut short", handMadeCiphertext(kPassPhrase, 0x02, "", 0).left(4).toBase64(), kPassPhrase,
         CryptEngine::CryptIntegrityFailed},
        {"length prefix too large", hugeLength.toBase64(), kPassPhrase, CryptEngine::CryptIntegrityFailed},
        {"payload not compressed", notZlib.toBase64(), kPassPhrase, CryptEngine::CryptIntegrityFailed},
    };
    for (const Case& c : cases)
    {
        writeFile(appPath("bad.cfg"), c.content);
        // A new capture for each case, so that a message from an earlier one can't satisfy the
        // check.
        MessageCapture capture;
        int error = -1;
        EXPECT_EQ(readBack(appPath("bad.cfg"), error, c.passPhrase), QString()) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
        EXPECT_TRUE(capture.texts(QtCriticalMsg)
                        .contains("void BasicCrypt::readCryptFile(const QString&, QString&) "
                                  "Error on file decryption  \"" +
                                  appPath("bad.cfg") + "\""))
            << c.name;
    }
}

TEST_F(BasicCryptTest, MissingFileKeepsTheTextAndIsLogged)
{
    MessageCapture capture;
    int error = -1;
    EXPECT_EQ(readBack(appPath("none.cfg"), error), "unchanged");
    EXPECT_EQ(error, CryptEngine::CryptFileError);
    // The whole list is compared: exactly one critical message, without a second one about
    // decryption.
    EXPECT_EQ(capture.texts(QtCriticalMsg),
              QStringList("void BasicCrypt::readCryptFile(const QString&, QString&) Can't open file  \"" +
                          appPath("none.cfg") + "\""));

    QString text = "x";
    BasicCrypt crypt = makeCrypt();
    // Missing parent folders are not created; the write reports a file error instead.
    crypt.writeCryptFile(appPath("no/such/folder/out.cfg"), text);
    EXPECT_EQ(crypt.errorCode(), CryptEngine::CryptFileError);
}

TEST_F(BasicCryptTest, PassPhraseIsNeverLogged)
{
    MessageCapture capture;
    int error = -1;
    readBack(appPath("none.cfg"), error, "VerySecretPhrase");
    writeFile(appPath("bad.cfg"), "AAAA");
    readBack(appPath("bad.cfg"), error, "VerySecretPhrase");
    for (const MessageCapture::Message& m : capture.all())
    {
        EXPECT_FALSE(m.text.contains("VerySecretPhrase")) << m.text.toStdString();
    }
}

TEST_F(BasicCryptTest, WriteReplacesTheWholeFile)
{
    // The old content is far longer than the new one and made of valid base64 characters, so a
    // tail left behind would be decoded with the new text and spoil it.
    writeFile(appPath("t.acf"), QByteArray(5000, 'z'));
    QString text = "[New]\n";
    makeCrypt().writeCryptFile(appPath("t.acf"), text);
    int error = -1;
    EXPECT_EQ(readBack(appPath("t.acf"), error), text);
    EXPECT_EQ(error, CryptEngine::CryptOk);
}

TEST_F(BasicCryptTest, WriteFailingHalfWayKeepsTheOldFile)
{
    QString old = "[Old]\nkey=1\n";
    makeCrypt().writeCryptFile(appPath("t.acf"), old);
    const QByteArray before = readFile(appPath("t.acf"));
    QString text = "[New]\n" + QString(2000, 'n');
    BasicCrypt crypt = makeCrypt();
    MessageCapture capture;
    {
        // The limit is the size of the old file on disk. What is measured against it is the base64
        // of the compressed new text, not its 2006 characters, so keep the new file larger than
        // the old when changing either text. The block ends the limit before the results are
        // checked.
        FileSizeLimit limit(before.size());
        ASSERT_TRUE(limit.isSet());
        crypt.writeCryptFile(appPath("t.acf"), text);
    }
    EXPECT_EQ(crypt.errorCode(), CryptEngine::CryptFileError);
    EXPECT_EQ(capture.texts(QtCriticalMsg).filter("Can't write file").size(), 1);
    EXPECT_EQ(readFile(appPath("t.acf")), before);
}

TEST_F(BasicCryptTest, ProtectedApplicationFolderWritesToTheVirtualStore)
{
    OVIK_RUN_AS_UNPRIVILEGED_USER();
    if (!useReadOnlyAppFolder())
    {
        GTEST_SKIP() << "no folder here refuses writes";
    }
    QString text = "[Custom]\nkey=1\n";
    BasicCrypt crypt = makeCrypt();
    // The caller passes the path in the application folder and gets no error; the redirection
    // happens inside. Reading back by the same path has to find the redirected file.
    crypt.writeCryptFile(AppFolder::path() + "/ovikconfig.cfg", text);
    ASSERT_EQ(crypt.errorCode(), CryptEngine::CryptOk);
    EXPECT_TRUE(QFileInfo::exists(AppFolder::virtualStorePath() + AppFolder::path() + "/ovikconfig.cfg"));
    int error = -1;
    EXPECT_EQ(readBack(AppFolder::path() + "/ovikconfig.cfg", error), text);
    EXPECT_EQ(error, CryptEngine::CryptOk);
}

TEST_F(BasicCryptTest, FileToFileConversionsRoundTrip)
{
    const QByteArray plain = "[General]\nVersion=3\n";
    writeFile(appPath("plain.ini"), plain);
    BasicCrypt crypt = makeCrypt();
    crypt.encryptFile(appPath("plain.ini"), appPath("cipher.cfg"));
    ASSERT_EQ(crypt.errorCode(), CryptEngine::CryptOk);
    crypt.decryptFile(appPath("cipher.cfg"), appPath("back.ini"));
    ASSERT_EQ(crypt.errorCode(), CryptEngine::CryptOk);
    EXPECT_EQ(readFile(appPath("back.ini")), plain);

    MessageCapture capture;
    // A plain text is not refused for its characters, since the decoder skips those outside
    // base64. "Ge" from "[General]" decodes to a first byte of 0x19, which is not version 0.
    crypt.decryptFile(appPath("plain.ini"), appPath("other.ini"));
    EXPECT_EQ(crypt.errorCode(), CryptEngine::CryptBadVersion);
    // The target must not appear when the source fails, neither as an empty file nor with partial
    // content.
    EXPECT_FALSE(QFileInfo::exists(appPath("other.ini")));
    crypt.encryptFile(appPath("none.ini"), appPath("other.cfg"));
    EXPECT_EQ(crypt.errorCode(), CryptEngine::CryptFileError);
    EXPECT_FALSE(QFileInfo::exists(appPath("other.cfg")));
}

TEST_F(BasicCryptTest, TextsWithNulBytesComeBackWhole)
{
    // A NUL in the text (or beside the base64 line in the file) once cut the text there.
    const QString text = QString::fromLatin1("[trame7]\nNext Maintena\0\0nce Date= 0105 \n", 40);
    BasicCrypt crypt = makeCrypt();
    QString cipher;
    crypt.cipherText(text, cipher);
    QString plain;
    crypt.decipherText(cipher, plain);
    ASSERT_EQ(crypt.errorCode(), CryptEngine::CryptOk);
    EXPECT_EQ(plain, text);

    crypt.writeCryptFile(appPath("nul.cfg"), plain);
    QString back;
    crypt.readCryptFile(appPath("nul.cfg"), back);
    EXPECT_EQ(back, text);

    // Length 10 takes in the terminator of the literal, so the text has one NUL in the middle and
    // one at its very end.
    const QByteArray withNul = QByteArray("[a]\0\nb=1\n", 10);
    writeFile(appPath("nul.ini"), withNul);
    crypt.encryptFile(appPath("nul.ini"), appPath("nul2.cfg"));
    QByteArray file = readFile(appPath("nul2.cfg"));
    // The NUL in front must be skipped like other noise; read as the end of the string it would
    // leave nothing to decode.
    writeFile(appPath("nul2.cfg"), QByteArray("\0", 1) + file);
    crypt.decryptFile(appPath("nul2.cfg"), appPath("nul_back.ini"));
    ASSERT_EQ(crypt.errorCode(), CryptEngine::CryptOk);
    EXPECT_EQ(readFile(appPath("nul_back.ini")), withNul);
}

TEST(CryptEngine, WithoutKeyNothingIsProduced)
{
    MessageCapture capture;
    KeylessEngine engine;
    // Ciphering without a key leaves the output alone, while deciphering without a key empties it.
    // The start value makes both visible.
    QByteArray out = "kept";
    engine.cipherBytes("text", out);
    EXPECT_EQ(engine.errorCode(), CryptEngine::CryptNoKey);
    EXPECT_EQ(out, QByteArray("kept"));
    // Eight zero bytes have a valid version and enough length, so the missing key is what stops
    // the call.
    engine.decipherBytes(QByteArray(8, 0), out);
    EXPECT_EQ(engine.errorCode(), CryptEngine::CryptNoKey);
    EXPECT_TRUE(out.isEmpty());
    EXPECT_EQ(capture.texts(QtWarningMsg), QStringList({"No key set.", "No key set."}));

    // The same engine goes on working once it has a key: the earlier error does not stick, as each
    // call sets the code anew.
    engine.assignKey(0x0123456789ABCDEFULL);
    QByteArray cipher;
    engine.cipherBytes("text", cipher);
    EXPECT_EQ(engine.errorCode(), CryptEngine::CryptOk);
    engine.decipherBytes(cipher, out);
    EXPECT_EQ(out, QByteArray("text"));
}
