// Build-time tool: enciphers readable tool type sources ("<type>.acf.ini") into the
// installed tool type files ("<type>.acf") with the program's own cipher, then reads
// each file back as the program does, so that a source the program cannot use fails
// the build.
//
// acfgen <output folder> <source.acf.ini>...

#include "IniParser.h"
#include "ToolSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>

namespace
{
// Keys every tool type file needs for its defaults, speed limits and code.
const char* const kRequiredKeys[] = {
    "trame2/Tool configuration", "trame2/Extra tool configuration",
    "trame2/Maximum tool speed", "trame2/Applicable firmware",
    "trame3/Acceleration time",  "trame3/Decelaration time",
    "trame3/Pretightening",      "trame3/Tightening speed",
    "trame4/Minimum tool speed", "trame4/Loosening speed",
    "trame4/Tool type",
};

bool fail(const QString& source, const QString& why)
{
    std::fprintf(stderr, "acfgen: %s: %s\n", qPrintable(source), qPrintable(why));
    return false;
}

bool generate(const QString& outFolder, const QString& source)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        return fail(source, "cannot be read");
    }
    QString text = QString::fromUtf8(in.readAll());

    IniParser plain;
    QTextStream stream(&text, QIODevice::ReadOnly);
    plain.parse(stream);
    for (const char* key : kRequiredKeys)
    {
        if (!plain.contains(key))
        {
            return fail(source, QString("no key %1").arg(key));
        }
    }
    static const QRegularExpression code("^[0-9A-F]{2}$");
    const QString sCode = plain.getValue("trame4/Tool type", QString()).toString();
    if (!code.match(sCode).hasMatch())
    {
        return fail(source, "the tool type code is not two upper-case hexadecimal digits: " + sCode);
    }

    QString name = QFileInfo(source).fileName();
    name.chop(QString(".ini").size());
    const QString target = outFolder + "/" + name;
    BasicCrypt crypt = ToolSettings::makeCrypt();
    crypt.writeCryptFile(target, text);
    if (crypt.errorCode() != CryptEngine::CryptOk)
    {
        return fail(target, "cannot be written");
    }

    const ToolSettings check(target);
    if (!check.getDataReadResult() || check.getToolType() != sCode)
    {
        return fail(target, "does not read back");
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
    {
        std::fprintf(stderr, "usage: acfgen <output folder> <source.acf.ini>...\n");
        return 2;
    }
    if (!QDir().mkpath(args.at(1)))
    {
        return fail(args.at(1), "cannot be created") ? 0 : 1;
    }
    bool ok = true;
    for (int i = 2; i < args.size(); ++i)
    {
        if (!args.at(i).endsWith(".acf.ini"))
        {
            ok = fail(args.at(i), "is not a .acf.ini source");
            continue;
        }
        ok = generate(args.at(1), args.at(i)) && ok;
    }
    return ok ? 0 : 1;
}
