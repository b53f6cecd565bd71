/*
 * Feeds raw serial answers of the Wi-Fi module to the parser and compares what comes out, with no
 * port or module involved. One test runs a table of answers through `read` and checks the verdict,
 * the values, the answer text and the read-line flag of each. The other passes directory listings
 * to `fileList` and checks the names together with how the listing ended. The cases share no
 * state, so rows can be added or moved freely.
 */
#include "ZqaModuleAnswer.h"

#include <gtest/gtest.h>

namespace
{
using Values = QList<std::pair<int, QString>>;
using Verdict = ZqaModuleAnswer::Verdict;
} // namespace

// What the control takes from each answer form: the values under their ids, the answer
// text of the read line and the verdict.
TEST(ZqaModuleAnswer, ReadsEachAnswerForm)
{
    // Each row is one complete exchange, filled by position, so a new member must be added at the
    // same place in all rows.
    const struct
    {
        // Printed with a failed check, as the only hint of which row failed.
        const char* name;
        const char* key;
        // The id of the request, not of the values it yields: 119 gives values under 0 and 1.
        int id;
        // The command as sent. Its echo may come back in the data and must not count as a value:
        // `ATS3031?` followed by OK alone is NoValue.
        QByteArray sent;
        QByteArray data;
        // A refusal depends on the key: ERROR gives ModuleError for `*AGAM` but Incomplete for
        // `*AILBA`.
        Verdict verdict;
        // Compared in order as well as content: `11,1` must give id 16 first, then 25.
        Values values;
        // The text after the key and colon, kept raw for a starred key: `4545,7\r\n` stays whole
        // although only `4545` becomes a value.
        QString answer;
        // Tells apart two answers that are otherwise equal here: `*ANIP:` with nothing after it is
        // true, OK alone is false, and both are NoValue.
        bool readLine;
    } cases[] = {
        {"address fields",
         "*ANIP",
         119,
         "AT*ANIP?\r\n",
         "\r\n*ANIP:10.0.0.5,255.255.255.0\r\nOK\r\n",
         Verdict::Good,
         {{0, "10.0.0.5"}, {1, "255.255.255.0"}},
         "10.0.0.5,255.255.255.0",
         true},
        {"a line break before OK stays in the last field",
         "*AMTL",
         115,
         "AT*AMTL?\r\n",
         "\r\n*AMTL:4545,7\r\n\r\nOK\r\n",
         Verdict::Good,
         {{10, "4545"}},
         "4545,7\r\n",
         true},
        {"echo, event line and an escaped quote",
         "*AGSSID",
         101,
         "AT*AGSSID?\r\n",
         "AT*AGSSID?\r\r\n+UUWLD:0,0\r\n*AGSSID:0,\"a\\22b\"\r\nOK\r\n",
         Verdict::Good,
         {{3, "a\"b"}},
         "0,\"a\\22b\"",
         true},
        {"event line after the value",
         "*ANIP",
         119,
         "AT*ANIP?\r\n",
         "\r\n*ANIP:1.2.3.4\r\n+UUNU:1\r\nOK\r\n",
         Verdict::Good,
         {{0, "1.2.3.4"}},
         "1.2.3.4",
         true},
        {"key after a lone CR",
         "*AMTL",
         115,
         "AT*AMTL?\r\n",
         "x\r*AMTL:5\r\nOK\r\n",
         Verdict::Good,
         {{10, "5"}},
         "5",
         true},
        {"peer with its port",
         "*ADRDRP",
         117,
         "AT*ADRDRP=0\r",
         "\r\n*ADRDRP:tcp://h:1:2\r\nOK\r\n",
         Verdict::Good,
         {{11, "h"}, {22, "0"}},
         "tcp://h:1:2",
         true},
        {"register answered by its echo alone",
         "ATS3031",
         103,
         "ATS3031?\r\n",
         "ATS3031?\r\n\r\nOK\r\n",
         Verdict::NoValue,
         {},
         "",
         false},
        {"text without quotes is the whole value",
         "*AGUN",
         114,
         "AT*AGUN?\r\n",
         "\r\n*AGUN:0,Shop\r\nOK\r\n",
         Verdict::Good,
         {{13, "0,Shop"}},
         "0,Shop",
         true},
        {"udp peer",
         "*ADRDRP",
         117,
         "AT*ADRDRP=0\r",
         "\r\n*ADRDRP:udp://192.168.1.20:5000/,2\r\nOK\r\n",
         Verdict::Good,
         {{11, "192.168.1.20"}, {22, "1"}},
         "udp://192.168.1.20:5000/,2",
         true},
        {"tcp peer without port",
         "*ADRDRP",
         117,
         "AT*ADRDRP=0\r",
         "\r\n*ADRDRP:tcp://host\r\nOK\r\n",
         Verdict::Good,
         {{11, "host"}, {22, "0"}},
         "tcp://host",
         true},
        {"rate and link adaptation",
         "*AGRTE",
         112,
         "AT*AGRTE?\r\n",
         "\r\n*AGRTE:11,1\r\nOK\r\n",
         Verdict::Good,
         {{16, "11"}, {25, "1"}},
         "11,1",
         true},
        {"register value simplified",
         "ATS3003",
         102,
         "ATS3003?\r\n",
         "ATS3003?\r\n  7 \r\nOK\r\n",
         Verdict::Good,
         {{4, "7"}},
         "7",
         false},
        {"register of two lines",
         "ATS5003",
         107,
         "ATS5003?\r\n",
         "\r\n7\r\n8\r\nOK\r\n",
         Verdict::SeveralLines,
         {},
         "",
         false},
        {"address",
         "*AILBA",
         100,
         "AT*AILBA?\r\n",
         "\r\n*AILBA:0012F3AB\r\nOK\r\n",
         Verdict::Good,
         {{23, "0012F3AB"}},
         "",
         false},
        {"address without its key is still good",
         "*AILBA",
         100,
         "AT*AILBA?\r\n",
         "\r\nx\r\nOK\r\n",
         Verdict::Good,
         {},
         "",
         false},
        {"first certificate entry keeps no answer",
         "*AGCERT",
         128,
         "AT*AGCERT?\r\n",
         "\r\n*AGCERT:1,\"c\"\r\nOK\r\n",
         Verdict::Good,
         {},
         "",
         true},
        {"key inside a value is no key",
         "*AMTL",
         115,
         "AT*AMTL?\r\n",
         "\r\nX*AMTL:5\r\nOK\r\n",
         Verdict::NoKey,
         {},
         "",
         false},
        {"empty value", "*ANIP", 119, "AT*ANIP?\r\n", "\r\n*ANIP:\r\nOK\r\n", Verdict::NoValue, {}, "", true},
        {"OK alone", "*AGAM", 110, "AT*AGAM?\r\n", "\r\nOK\r\n", Verdict::NoValue, {}, "", false},
        {"ERROR in place of the value",
         "*AGAM",
         110,
         "AT*AGAM?\r\n",
         "AT*AGAM?\r\r\nERROR\r\n",
         Verdict::ModuleError,
         {},
         "",
         false},
        {"ERROR to the address",
         "*AILBA",
         100,
         "AT*AILBA?\r\n",
         "\r\nERROR\r\n",
         Verdict::Incomplete,
         {},
         "",
         false},
        {"value without its OK",
         "*AGEM",
         111,
         "AT*AGEM?\r\n",
         "\r\n*AGEM:2\r\n",
         Verdict::Incomplete,
         {},
         "",
         false},
        {"nothing", "*AGEM", 111, "AT*AGEM?\r\n", "", Verdict::NoAnswer, {}, "", false},
    };
    for (const auto& c : cases)
    {
        // Data comes before the sent command. Both are byte arrays, so swapping them would still
        // compile.
        const ZqaModuleAnswer::Read read = ZqaModuleAnswer::read(c.data, c.sent, c.key, c.id);
        EXPECT_EQ(read.verdict, c.verdict) << c.name;
        EXPECT_EQ(read.values, c.values) << c.name;
        EXPECT_EQ(read.sAnswer, c.answer) << c.name;
        EXPECT_EQ(read.bReadLine, c.readLine) << c.name;
    }
}

// The result follows the line that ends the listing, and names keep the order of their first
// appearance without their sizes.
TEST(ZqaModuleAnswer, ListsEachFileOnce)
{
    const ZqaModuleAnswer::FileList list = ZqaModuleAnswer::fileList(
        "\r\n*AFULS:certif.pem,12\r\n*AFULS:key.pem,4\r\n*AFULS:certif.pem,12\r\nOK\r\n");
    EXPECT_EQ(list.result, ZqaModuleAnswer::Result::Ok);
    EXPECT_EQ(list.names, QStringList({"certif.pem", "key.pem"}));
    // The length is given because the text holds a zero byte, at which a plain literal would end
    // after 12 bytes: 2 for the line break, 7 for the key and colon, 3 for `a,1`, 1 for the zero
    // and 3 for `b:c` make 16.
    const ZqaModuleAnswer::FileList part = ZqaModuleAnswer::fileList(QByteArray("\r\n*AFULS:a,1\0b:c", 16));
    // Neither OK nor ERROR closes this listing, yet the name already received is kept.
    EXPECT_EQ(part.result, ZqaModuleAnswer::Result::Other);
    EXPECT_EQ(part.names, QStringList({"a"}));
    const ZqaModuleAnswer::FileList refused = ZqaModuleAnswer::fileList("\r\n*AFULS:a,1\r\nERROR\r\n");
    EXPECT_EQ(refused.result, ZqaModuleAnswer::Result::Error);
    // Unlike the cut listing above, a refused one drops its names, even `a`, which came before the
    // ERROR.
    EXPECT_TRUE(refused.names.isEmpty());
}
