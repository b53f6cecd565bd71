#include "ZqaWifiParamFile.h"

#include "BoardWifi.h"

#include <QIODevice>
#include <QStringList>
#include <QTextStream>

namespace
{
// The text between the last two double quotes of the value, read back from the module's
// spelling; empty without two. Found by position, so that a value holding a character no
// pattern matches over (half of a UTF-16 pair) is still read.
QString quotedValue(const QString& value)
{
    const int iLast = value.lastIndexOf('"');
    const int iBefore = iLast > 0 ? value.lastIndexOf('"', iLast - 1) : -1;
    return iBefore < 0 ? QString() : BoardWifi::unescapeText(value.mid(iBefore + 1, iLast - iBefore - 1));
}

QString field(const QStringList& fields, int n)
{
    return fields.value(n - 1);
}
} // namespace

ZqaWifiParamFile::Values ZqaWifiParamFile::read(QIODevice& file)
{
    Values values;
    const auto show = [&values](int iParamId, const QString& sText) {
        values.shown.append({iParamId, sText});
    };
    const QStringList keysOfRegisters = {"ATS3003", "ATS3031", "ATS5000", "ATS5001", "ATS5002", "ATS5003"};
    QTextStream in(&file);
    while (!in.atEnd())
    {
        QString line = in.readLine();
        line.remove('\r');
        const int equals = line.indexOf('=');
        const QString key = equals < 0 ? line : line.left(equals);
        const QString value = equals < 0 ? line : line.mid(equals + 1);
        const QStringList fields = value.split(',');
        if (key == QLatin1String("AT+UWSC"))
        {
            values.bOtherModule = true;
            break;
        }
        if (key == QLatin1String("AT*AGUN"))
            show(13, quotedValue(value));
        else if (key == QLatin1String("AT*AGAM"))
            show(14, field(fields, 1));
        else if (key == QLatin1String("AT*AGEM"))
            show(15, field(fields, 1));
        else if (key == QLatin1String("AT*AGRTE"))
        {
            show(16, field(fields, 1));
            show(25, field(fields, 2));
        }
        else if (key == QLatin1String("AT*ACCB"))
            show(17, field(fields, 1));
        else if (key == QLatin1String("AT*AGSSID"))
            show(3, quotedValue(value));
        else if (keysOfRegisters.contains(key))
            show(4 + keysOfRegisters.indexOf(key), field(fields, 1).remove('"'));
        else if (key == QLatin1String("AT*ANDHCP"))
            show(24, field(fields, 1));
        else if (key == QLatin1String("AT*ANIP"))
        {
            show(0, field(fields, 1));
            show(1, field(fields, 2));
            show(2, field(fields, 3));
        }
        else if (key == QLatin1String("AT*AMTL"))
            show(10, field(fields, 1));
        else if (key == QLatin1String("AT*ADWDRP"))
        {
            const QString peer = field(fields, 2);
            const int scheme = peer.indexOf("://");
            QString host;
            if (scheme >= 0)
            {
                host = peer.mid(scheme + 3);
                const int colon = host.indexOf(':');
                if (colon >= 0)
                    host = host.left(colon);
            }
            show(11, host);
            show(22, peer.contains("udp://") ? "1" : "0");
        }
        else if (key == QLatin1String("AT*AGFPWI"))
            show(18, quotedValue(value));
        else if (key == QLatin1String("AT*AMRD"))
            show(19, field(fields, 1));
        else if (key == QLatin1String("AT*AGCL"))
        {
            QStringList channels = fields;
            if (!channels.isEmpty() && channels.last() == QLatin1String("1"))
                channels.removeLast();
            show(20, channels.join(','));
        }
    }
    return values;
}
