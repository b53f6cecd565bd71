// The client certificate files the Wi-Fi page sends to the module: the PEM files
// "certificate_tmp.cert.pem" and "certificate_tmp.key.pem" beside the PKCS#12 file, as the
// command set of each module builds their upload. The first byte chooses the module and the
// tool kind (WifiHarness.h), bit 3 no certificate file, bit 4 no key file; the next two the
// certificate's length (low byte first), then the certificate, then the key. A file missing,
// empty or over 8192 bytes gives no line and the build is refused. Otherwise this target
// reads the lines back: on ODIN each file's command names it with its size and is followed
// by the file's bytes (in 528-byte pieces for tool kind 1); on connectBlue the upload command
// names it with its size, then come the XModem packets (numbered from 1, the complement, 128
// bytes zero-padded, CRC-16/XMODEM), the end byte and the file list. Each file's bytes must
// come back whole and nothing else be sent.
#include "QtHarness.h"
#include "WifiHarness.h"
#include "WifiTypes.h"
#include "Wifi_config_data.h"

#include <QCoreApplication>
#include <QDir>
#include <QList>
#include <QRegularExpression>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{
void fail(const char* what, int line)
{
    std::fprintf(stderr, "certificate_files: %s (line %d)\n", what, line);
    abort();
}

quint16 crcXmodem(const QByteArray& bytes)
{
    quint16 crc = 0;
    for (const char c : bytes)
    {
        crc ^= quint16(quint8(c)) << 8;
        for (int i = 0; i < 8; ++i)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

// The lines of one file on ODIN from lines[i]: its command, then its bytes.
void readOdinFile(const QList<QByteArray>& lines, int& i, const char* name, const QByteArray& file,
                  bool bPieces)
{
    const QRegularExpression command(
        QString("\"%1\",(\\d+)[\\r\\n]*$").arg(QRegularExpression::escape(name)));
    const QRegularExpressionMatch match = command.match(QString::fromLatin1(lines.value(i)));
    if (!match.hasMatch() || match.captured(1) != QString::number(file.size()))
        fail("no command naming the file with its size", i);
    ++i;
    QByteArray sent;
    while (sent.size() < file.size() && i < lines.size())
    {
        const QByteArray& piece = lines.at(i++);
        const bool bLast = sent.size() + piece.size() >= file.size();
        if (piece.isEmpty() || (bPieces && (piece.size() > 528 || (!bLast && piece.size() != 528))) ||
            (!bPieces && piece.size() != file.size()))
            fail("a piece of the file of another length", i - 1);
        sent += piece;
    }
    if (sent != file)
        fail("the file's bytes not sent whole", i);
}

// The lines of one file on connectBlue from lines[i].
void readConnectBlueFile(const QList<QByteArray>& lines, int& i, const char* name, const QByteArray& file)
{
    if (lines.value(i++) !=
        QByteArray("AT*AFUUL=\"") + name + "\"," + QByteArray::number(file.size()) + ",0\r")
        fail("no upload command naming the file with its size", i - 1);
    QByteArray sent;
    for (int k = 0; k < (file.size() + 127) / 128; ++k, ++i)
    {
        const QByteArray packet = lines.value(i);
        const quint8 number = quint8(k + 1);
        const QByteArray data = packet.mid(3, 128);
        if (packet.size() != 133 || packet.at(0) != 1 || quint8(packet.at(1)) != number ||
            quint8(packet.at(2)) != 255 - number || quint8(packet.at(131)) != crcXmodem(data) >> 8 ||
            quint8(packet.at(132)) != (crcXmodem(data) & 0xFF))
            fail("no XModem packet of its number and CRC", i);
        sent += data;
    }
    if (sent.left(file.size()) != file ||
        sent.mid(file.size()) != QByteArray(sent.size() - file.size(), '\0'))
        fail("the file's bytes not sent whole or padded otherwise than with zeros", i);
    if (lines.value(i++) != QByteArray(1, 4) || lines.value(i++) != "AT*AFULS=\"/\"\r")
        fail("no end byte and file list after the packets", i - 1);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzqt::startApplication(argc, argv);
    fuzzwifi::start();
    fuzzqt::makeScratch("certificate_files", true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    const uint8_t setup = data[0];
    const int iLength = qMin<int>(data[1] | (data[2] << 8), int(size) - 3);
    const QByteArray certificate(reinterpret_cast<const char*>(data) + 3, iLength);
    const QByteArray key(reinterpret_cast<const char*>(data) + 3 + iLength, int(size) - 3 - iLength);
    const QString sCertificate = fuzzqt::scratch() + "/certificate_tmp.cert.pem";
    const QString sKey = fuzzqt::scratch() + "/certificate_tmp.key.pem";
    QFile::remove(sCertificate);
    QFile::remove(sKey);
    const bool bCertificate = !(setup & 8);
    const bool bKey = !(setup & 16);
    if (bCertificate)
        fuzzqt::writeFile(sCertificate, certificate);
    if (bKey)
        fuzzqt::writeFile(sKey, key);

    fuzzwifi::setToolKind(setup);
    std::unique_ptr<BoardWifi> board = fuzzwifi::makeBoard(setup);
    Wifi_config_data config;
    config.sCertificatePath = fuzzqt::scratch() + "/client.p12";
    QList<QByteArray> lines;
    bool bSkip = false;
    board->buildCommandWrite(IMPORT_NEW_CERTIFICATE_WRITE, config, lines, bSkip);
    // The refusal's message box is queued to the application: none is shown here.
    QCoreApplication::removePostedEvents(QCoreApplication::instance(), QEvent::MetaCall);

    const QByteArray sentCertificate = bCertificate ? certificate : QByteArray();
    const QByteArray sentKey = bKey ? key : QByteArray();
    const auto fits = [](const QByteArray& file) { return !file.isEmpty() && file.size() <= 8192; };
    if (!fits(sentCertificate) || !fits(sentKey))
    {
        if (!lines.isEmpty() || !board->isLastBuildRefused())
            fail("a file empty, missing or over 8192 bytes was not refused", 0);
        return 0;
    }
    if (board->isLastBuildRefused())
        fail("refused files of 1 to 8192 bytes", 0);
    int i = 0;
    if (fuzzwifi::isOdin(setup))
    {
        const bool bPieces = wifiToolKind() == 1;
        readOdinFile(lines, i, "ClientCertificate.pem", sentCertificate, bPieces);
        readOdinFile(lines, i, "ClientPrivateKey.pem", sentKey, bPieces);
    }
    else
    {
        readConnectBlueFile(lines, i, "ClientCertificate.pem", sentCertificate);
        readConnectBlueFile(lines, i, "ClientPrivateKey.pem", sentKey);
    }
    if (i != lines.size())
        fail("lines after the files", i);
    return 0;
}
