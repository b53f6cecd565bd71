#include "ZqaWifiParamFile.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace
{
using Shown = QList<std::pair<int, QString>>;

ZqaWifiParamFile::Values readBytes(QByteArray bytes)
{
    QBuffer file(&bytes);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return ZqaWifiParamFile::read(file);
}

// The text in UTF-16 after its byte order mark, low bytes first.
QByteArray utf16(const QString& text)
{
    QByteArray bytes("\xff\xfe");
    for (const QChar c : text)
        bytes += char(c.unicode() & 0xFF) + QByteArray(1, char(c.unicode() >> 8));
    return bytes;
}
} // namespace

// Each key gives its parameter ids in the file's order; a quoted text is the one between the
// last two quotes, in the module's spelling, whatever characters it holds.
TEST(ZqaWifiParamFile, GivesEachKeysValuesInTheFilesOrder)
{
    const QString sHalfPair = QString("a") + QChar(0xDA70) + "b";
    const struct
    {
        const char* name;
        QByteArray file;
        Shown shown;
    } cases[] = {
        {"export lines",
         "AT*AGAM=4,1\r\nAT*AGRTE=11,1,1\r\nAT*ANIP=1.2.3.4,255.0.0.0,1.2.3.1,1\r\n",
         {{14, "4"}, {16, "11"}, {25, "1"}, {0, "1.2.3.4"}, {1, "255.0.0.0"}, {2, "1.2.3.1"}}},
        {"quotes and escapes",
         "AT*AGSSID=\"a\"b\"c\",1\r\nAT*AGUN=\"\\22\\e2\\82\\ac\",1\r\nAT*AGFPWI=1,\"k\r\n",
         {{3, "c"}, {13, QString("\"") + QChar(0x20AC)}, {18, ""}}},
        {"peer and channels",
         "AT*ADWDRP=0,\"udp://h:1\",2\r\nAT*AGCL=1,6,11,1\r\nAT*AGCL=1\r\n",
         {{11, "h"}, {22, "1"}, {20, "1,6,11"}, {20, ""}}},
        {"a half pair in a quoted text",
         utf16("AT*AGUN=\"" + sHalfPair + "\",1\r\n"),
         {{13, QString("a?b")}}},
    };
    for (const auto& c : cases)
    {
        const ZqaWifiParamFile::Values values = readBytes(c.file);
        EXPECT_EQ(values.shown, c.shown) << c.name;
        EXPECT_FALSE(values.bOtherModule) << c.name;
    }
}

TEST(ZqaWifiParamFile, AnotherModulesLineEndsTheReading)
{
    const ZqaWifiParamFile::Values values = readBytes("AT*AMRD=2,1\r\nAT+UWSC=0\r\nAT*AMTL=9,1,1\r\n");
    EXPECT_TRUE(values.bOtherModule);
    EXPECT_EQ(values.shown, (Shown{{19, "2"}}));
}
