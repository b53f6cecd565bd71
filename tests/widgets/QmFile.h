/*
 * Collects messages and writes them out as one binary translation file. add() queues a message and
 * returns the object, so calls can be chained. write() turns each queued message into a record,
 * builds an index of hashes and offsets, and puts index and records after the opening bytes.
 * Numbers are big-endian throughout, as QTranslator reads them.
 */
#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QIODevice>
#include <QList>
#include <QMap>
#include <QString>
#include <algorithm>

// Writes a compiled translation file (the layout QTranslator reads) holding the given
// messages, so tests can install real translations without the translation tools.
class QmFile
{
public:
    QmFile& add(const QByteArray& context, const QByteArray& source, const QString& translation)
    {
        m_messages.append({context, source, translation});
        return *this;
    }

    bool write(const QString& path) const
    {
        QByteArray messages;
        QList<QPair<quint32, quint32>> hashes;
        for (const Message& m : m_messages)
        {
            // The offset is taken before the record is appended, so it names the record's first
            // byte: 0 for the first message. The hash covers the source alone, so one source in
            // two contexts gives two entries with the same hash.
            hashes.append({elfHash(m.source), quint32(messages.size())});
            QDataStream out(&messages, QIODevice::Append);
            out.setByteOrder(QDataStream::BigEndian);
            // The length counts bytes, two for each UTF-16 unit: "Ja" gives 4.
            out << quint8(3) << quint32(m.translation.size() * 2);
            for (QChar c : m.translation)
            {
                out << quint16(c.unicode());
            }
            out << quint8(6) << quint32(m.source.size());
            out.writeRawData(m.source.constData(), m.source.size());
            out << quint8(7) << quint32(m.context.size());
            out.writeRawData(m.context.constData(), m.context.size());
            out << quint8(1);
        }
        // QTranslator searches the index by halving, so the hashes must ascend.
        std::sort(hashes.begin(), hashes.end());

        QByteArray file = QByteArray::fromHex("3CB86418CAEF9C95CD211CBF60A1BDDD");
        QDataStream out(&file, QIODevice::Append);
        out.setByteOrder(QDataStream::BigEndian);
        out << quint8(0x42) << quint32(hashes.size() * 8);
        for (const auto& h : hashes)
        {
            out << h.first << h.second;
        }
        out << quint8(0x69) << quint32(messages.size());
        out.writeRawData(messages.constData(), messages.size());

        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(file) == file.size();
    }

private:
    struct Message
    {
        QByteArray context;
        QByteArray source;
        QString translation;
    };

    static quint32 elfHash(const QByteArray& text)
    {
        quint32 h = 0;
        for (char c : text)
        {
            h = (h << 4) + quint8(c);
            const quint32 g = h & 0xf0000000;
            if (g != 0)
            {
                h ^= g >> 24;
            }
            h &= ~g;
        }
        // An empty text would hash to 0 and gets 1 instead.
        return h != 0 ? h : 1;
    }

    QList<Message> m_messages;
};
