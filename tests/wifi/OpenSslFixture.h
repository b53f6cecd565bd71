#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Makes PKCS#12 files at run time with the openssl command: a CA, an intermediate CA,
// a client key and certificate signed by it. What the command prints is the reference.
class OpenSslFixture : public ::testing::Test
{
protected:
    // The keys and certificates are made once for all the tests of a suite.
    static void SetUpTestSuite()
    {
        s_pKeys = new QTemporaryDir;
        s_bChain = false;
    }
    static void TearDownTestSuite()
    {
        delete s_pKeys;
        s_pKeys = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(s_pKeys && s_pKeys->isValid());
        m_sOpenSsl = QStandardPaths::findExecutable("openssl");
        ASSERT_FALSE(m_sOpenSsl.isEmpty()) << "the openssl command is needed (package openssl)";
        if (!s_bChain)
        {
            s_bChain = takeCachedChain();
            if (!s_bChain && makeChain())
            {
                s_bChain = true;
                cacheChain();
            }
        }
        ASSERT_TRUE(s_bChain);
    }

    QString path(const QString& name) const { return m_dir.path() + "/" + name; }
    static QString keyPath(const QString& name) { return s_pKeys->path() + "/" + name; }

    // Runs openssl; the standard output, or a null array on failure.
    QByteArray openssl(const QStringList& args, bool bWithErrors = false)
    {
        QProcess p;
        if (bWithErrors)
        {
            p.setProcessChannelMode(QProcess::MergedChannels);
        }
        p.start(m_sOpenSsl, args);
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        {
            ADD_FAILURE() << "openssl " << args.join(' ').toStdString() << ": "
                          << p.readAllStandardError().toStdString();
            return QByteArray();
        }
        QByteArray out = p.readAllStandardOutput();
        return out.isNull() ? QByteArray("") : out;
    }

    // 1024-bit keys: the files are read the same way, and a 2048-bit key took up to a
    // second to make on a loaded machine.
    bool makeChain()
    {
        const QString subj = "/CN=";
        return !openssl({"req", "-x509", "-newkey", "rsa:1024", "-nodes", "-keyout", keyPath("ca.key"),
                         "-out", keyPath("ca.pem"), "-days", "2", "-subj", subj + "Test Root"})
                    .isNull() &&
               !openssl({"req", "-newkey", "rsa:1024", "-nodes", "-keyout", keyPath("sub.key"), "-out",
                         keyPath("sub.csr"), "-subj", subj + "Test Sub"})
                    .isNull() &&
               writeExt() &&
               !openssl({"x509", "-req", "-in", keyPath("sub.csr"), "-CA", keyPath("ca.pem"), "-CAkey",
                         keyPath("ca.key"), "-CAcreateserial", "-out", keyPath("sub.pem"), "-days", "2",
                         "-extfile", keyPath("ca.ext")})
                    .isNull() &&
               !openssl({"req", "-newkey", "rsa:1024", "-nodes", "-keyout", keyPath("client.key"), "-out",
                         keyPath("client.csr"), "-subj", subj + "Tool client"})
                    .isNull() &&
               !openssl({"x509", "-req", "-in", keyPath("client.csr"), "-CA", keyPath("sub.pem"), "-CAkey",
                         keyPath("sub.key"), "-CAcreateserial", "-out", keyPath("client.pem"), "-days", "2"})
                    .isNull() &&
               concat({"sub.pem", "ca.pem"}, "chain.pem");
    }

    // Each case runs in a process of its own: the chain made by one is kept in the build
    // tree for a day (its certificates hold two), so that the next ones copy it in place of
    // making three keys again.
    static QString chainCache() { return QStringLiteral(OVIK_TEST_CHAIN_CACHE); }
    static QStringList chainFiles()
    {
        return {"ca.key", "ca.pem", "sub.key", "sub.pem", "client.key", "client.pem", "chain.pem"};
    }
    static bool takeCachedChain()
    {
        const QFileInfo stamp(chainCache() + "/chain.pem");
        if (!stamp.exists() || stamp.lastModified().secsTo(QDateTime::currentDateTime()) > 24 * 3600)
        {
            return false;
        }
        for (const QString& name : chainFiles())
        {
            if (!QFile::copy(chainCache() + "/" + name, keyPath(name)))
            {
                return false;
            }
        }
        return true;
    }
    // Publishes the chain whole or not at all: a folder filled aside, then renamed into
    // place (a stale one is moved away first); another process's rename may come first.
    static void cacheChain()
    {
        const QString cache = chainCache();
        QTemporaryDir fresh(cache + "-new-XXXXXX");
        if (!fresh.isValid())
        {
            return;
        }
        for (const QString& name : chainFiles())
        {
            if (!QFile::copy(keyPath(name), fresh.path() + "/" + name))
            {
                return;
            }
        }
        if (QFileInfo::exists(cache))
        {
            QTemporaryDir stale(cache + "-old-XXXXXX");
            if (stale.isValid())
            {
                QDir().rename(cache, stale.path() + "/chain");
            }
        }
        if (QDir().rename(fresh.path(), cache))
        {
            fresh.setAutoRemove(false);
        }
    }

    bool writeExt()
    {
        QFile f(keyPath("ca.ext"));
        return f.open(QIODevice::WriteOnly) && f.write("basicConstraints=critical,CA:TRUE\n") > 0;
    }

    bool concat(const QStringList& names, const QString& out)
    {
        QByteArray all;
        for (const QString& n : names)
        {
            QFile f(keyPath(n));
            if (!f.open(QIODevice::ReadOnly))
            {
                return false;
            }
            all += f.readAll();
        }
        QFile o(keyPath(out));
        return o.open(QIODevice::WriteOnly) && o.write(all) == all.size();
    }

    // A PKCS#12 file of the client key and certificate, with the CA chain when asked.
    QString makeP12(const QString& name, const QString& pass, bool bChain, bool bLegacy, bool bKey = true)
    {
        QStringList args{"pkcs12", "-export",  "-in",      keyPath("client.pem"),
                         "-out",   path(name), "-passout", "pass:" + pass,
                         "-name",  "client"};
        if (bKey)
        {
            args << "-inkey" << keyPath("client.key");
        }
        else
        {
            args << "-nokeys";
        }
        if (bChain)
        {
            args << "-certfile" << keyPath("chain.pem");
        }
        if (bLegacy)
        {
            // RC2 and 3DES with a SHA-1 MAC, as older tools wrote them.
            args << "-legacy";
        }
        EXPECT_FALSE(openssl(args).isNull());
        return path(name);
    }

    // What `openssl pkcs12` prints for the file, as PEM blocks.
    QList<QByteArray> referenceBlocks(const QString& p12, const QString& pass, const QStringList& what,
                                      bool bLegacy)
    {
        QStringList args{"pkcs12", "-in", p12, "-passin", "pass:" + pass};
        args << what;
        if (bLegacy)
        {
            args << "-legacy";
        }
        return blocks(openssl(args));
    }

    static QList<QByteArray> blocks(const QByteArray& text)
    {
        QList<QByteArray> out;
        static const QRegularExpression re(
            "-----BEGIN ([A-Z ]+)-----\\n[A-Za-z0-9+/=\\n]+-----END \\1-----\\n");
        auto it = re.globalMatch(QString::fromLatin1(text));
        while (it.hasNext())
        {
            out.append(it.next().captured(0).toLatin1());
        }
        return out;
    }

    static QByteArray readAll(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    QString m_sOpenSsl;
    static inline QTemporaryDir* s_pKeys = nullptr;
    static inline bool s_bChain = false;
};
