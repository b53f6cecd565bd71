// A firmware package as the station reads it. The input is a text that makes the
// archive (so that the fuzzer explores what the package holds, not the zip
// bytes alone), one directive a line:
//   @member <name>   a member; the lines up to the next directive are its content
//   @key none|other  the current member is written without a pass phrase, or with
//                    another one than the station's
//   @stored          the current member is stored, not deflated
//   @tool <model>|<version>|<board>|<boot loader>|<application>|<product>
//                    the docked tool's identity (default: the package's own)
//   @patch <offset> <hex bytes>   bytes of the archive overwritten once it is made
// The archive is then read on both roads of the station: the bank upgrade's
// (member list, description members read with the pass phrase and parsed, the
// package checked against the tool, each image read, checked and extracted) and
// the dock loader's (package description, compatibility, member names' checks,
// each firmware file extracted and sent). Any archive ends with a result; the
// archive is never written; every member written with the pass phrase reads
// back whole and nothing else reads (one written without a phrase neither); an extracted file holds the
// member; nothing is left in the temporary folder once the loader has gone.
//
// With OVIK_FUZZ_SEED_DIR set, the start writes packages made from the
// program's own S-record images there (fuzz/package/make_seeds.sh).
#include "CKNestConnection.h"
#include "ExtractTmaFile.h"
#include "ExtractTmaFile2.h"
#include "PackagePassPhrase.h"
#include "QtHarness.h"
#include "StationPackage.h"
#include "YarvImageLoader.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QMessageBox>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <quazip/quacrc32.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace
{
enum class Key
{
    Phrase,
    None,
    Other
};

struct Member
{
    QString name;
    QByteArray content;
    Key key = Key::Phrase;
    bool bStored = false;
};

struct Package
{
    QList<Member> members;
    QStringList tool;
    QList<QPair<int, QByteArray>> patches;
};

Package parse(const QByteArray& text)
{
    Package package;
    QList<QByteArray> lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i)
    {
        const QByteArray& line = lines.at(i);
        const bool bLast = i + 1 == lines.size();
        if (line.startsWith("@member "))
        {
            package.members.append(Member());
            package.members.last().name = QString::fromUtf8(line.mid(8));
        }
        else if (line.startsWith("@key ") && !package.members.isEmpty())
        {
            package.members.last().key = line.mid(5) == "none" ? Key::None : Key::Other;
        }
        else if (line == "@stored" && !package.members.isEmpty())
        {
            package.members.last().bStored = true;
        }
        else if (line.startsWith("@tool "))
        {
            package.tool = QString::fromUtf8(line.mid(6)).split('|');
        }
        else if (line.startsWith("@patch "))
        {
            const QList<QByteArray> fields = line.mid(7).split(' ');
            bool ok = false;
            const int offset = fields.value(0).toInt(&ok);
            if (ok && offset >= 0)
                package.patches.append({offset, QByteArray::fromHex(fields.value(1))});
        }
        else if (!package.members.isEmpty())
        {
            package.members.last().content += bLast ? line : line + '\n';
        }
    }
    return package;
}

bool makeArchive(const QString& path, const QList<Member>& members)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    const QByteArray phrase = PackagePassPhrase::value().toLatin1();
    const QByteArray other = phrase + "x";
    for (const Member& member : members)
    {
        QuaZipFile file(&zip);
        QuaCrc32 crc;
        const char* password =
            member.key == Key::None ? nullptr : (member.key == Key::Phrase ? phrase : other).constData();
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(member.name), password,
                       crc.calculate(member.content), member.bStored ? 0 : Z_DEFLATED))
            return false;
        file.write(member.content);
        file.close();
        if (file.getZipError() != ZIP_OK)
            return false;
    }
    zip.close();
    return zip.getZipError() == ZIP_OK;
}

// Closes every message box as it appears, as its user would.
class BoxCloser : public QObject
{
public:
    BoxCloser()
    {
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout,
                         [this]
                         {
                             if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                             {
                                 ++shown;
                                 box->done(QMessageBox::Ok);
                             }
                         });
        timer.start();
    }
    int shown = 0;

private:
    QTimer timer;
};

// Records what the dock loader would send, reading the file as the dock does.
class RecordingLoader : public ExtractTmaFile2
{
public:
    bool sendFile(CKNestConnection*, const QString& path) override
    {
        sentPaths.append(path);
        sentContents.append(fuzzqt::readFile(path));
        return false;
    }
    QStringList sentPaths;
    QList<QByteArray> sentContents;
};

// The member of that name that the readers take: the first.
const Member* firstNamed(const Package& package, const QString& name)
{
    for (const Member& member : package.members)
        if (member.name == name)
            return &member;
    return nullptr;
}

// What reading the member must give in an archive left as made.
void checkMemberRead(const Package& package, const QString& archive, const QString& name, bool bPatched,
                     ExtractTmaFile::MemberRead read, const QByteArray& content)
{
    // The station deciphers every member with its pass phrase: one written with none
    // reads as one of another phrase. An empty member has no bytes to check: under
    // another phrase it may read, as the nothing it holds.
    const Member* member = firstNamed(package, name);
    if (read == ExtractTmaFile::MEMBER_READ && member != nullptr && member->key != Key::Phrase &&
        member->content.isEmpty() && content.isEmpty())
        return;
    if (read == ExtractTmaFile::MEMBER_READ && (member == nullptr || member->key != Key::Phrase))
    {
        // Only a damaged archive could hold such a member; its check passed.
        if (!bPatched)
            abort();
        return;
    }
    // An archive without members is not made by the zip library.
    if (bPatched || (package.members.isEmpty() && read == ExtractTmaFile::ARCHIVE_NOT_OPENED))
        return;
    if (member == nullptr ? read != ExtractTmaFile::MEMBER_NOT_FOUND
                          : (member->key != Key::Phrase
                                 ? read != ExtractTmaFile::MEMBER_NOT_READ
                                 : read != ExtractTmaFile::MEMBER_READ || content != member->content))
    {
        std::fprintf(stderr, "member \"%s\" of %s: read %d, %d bytes of %d\n", qPrintable(name),
                     qPrintable(archive), int(read), int(content.size()),
                     member == nullptr ? -1 : int(member->content.size()));
        abort();
    }
}

// The bank upgrade's road (ZQAProgToolUpgradeStateMachine): descriptions, the tool
// check, each image read, checked, and extracted for the dock.
void bankUpgrade(const Package& package, const QString& archive, bool bPatched)
{
    QStringList names;
    const bool bListed = ExtractTmaFile::listPackageMembers(archive, names);
    // An archive without members is not made by the zip library: no list to compare.
    if (!bPatched && !package.members.isEmpty())
    {
        QStringList made;
        for (const Member& member : package.members)
            made.append(member.name);
        if (!bListed || names != made)
            abort();
    }
    ExtractTmaFile::checkPackageContent(archive, 1);

    QByteArray description;
    for (const char* name : {ExtractTmaFile::BATTERY_DESCRIPTION, ExtractTmaFile::CABLE_DESCRIPTION})
    {
        const QString member = QString(name) + ".xml";
        const ExtractTmaFile::MemberRead read =
            ExtractTmaFile::readPackageMember(archive, member, description);
        checkMemberRead(package, archive, member, bPatched, read, description);
        if (read == ExtractTmaFile::MEMBER_READ)
            break;
        description.clear();
    }
    QMap<QString, QString> files;
    QString model, version, api;
    if (description.isEmpty())
        return;
    {
        BoxCloser closer;
        const bool bParsed = ExtractTmaFile::parsePackageDescription(description, files, model, version, api);
        if (!bParsed && closer.shown == 0)
            abort();
    }
    const QString toolModel = package.tool.value(0, model);
    const QString toolVersion = package.tool.value(1, version);
    QString reason;
    if (!ExtractTmaFile::isPackageForTool(model, version, toolModel, toolVersion, &reason) &&
        reason.isEmpty())
        abort();

    const QString image = fuzzqt::scratch() + "/image.mot";
    for (auto file = files.constBegin(); file != files.constEnd(); ++file)
    {
        if (file.value().isEmpty() || file.key().contains("Identification"))
            continue;
        QByteArray content;
        const ExtractTmaFile::MemberRead read =
            ExtractTmaFile::readPackageMember(archive, file.value(), content);
        checkMemberRead(package, archive, file.value(), bPatched, read, content);
        if (read == ExtractTmaFile::MEMBER_READ)
        {
            std::string why;
            YarvImageLoaderImplementationPkg::YarvImageLoader::checkTMAText(
                content.toStdString(), false, 0, 0, why, file.key().contains("Bank1") ? 1 : 0);
        }
        const bool bExtracted = ExtractTmaFile::extractPackageFile(file.value(), archive, image);
        QByteArray expected = content;
        expected.replace("\r\n", "\n");
        if (read == ExtractTmaFile::ARCHIVE_NOT_OPENED)
            expected.clear();
        else if (!bExtracted)
            expected = "file not found";
        if (bExtracted != (read == ExtractTmaFile::MEMBER_READ) || fuzzqt::readFile(image) != expected)
            abort();
        QFile::remove(image);
    }
}

PackageToolInfo toolInfo(const Package& package)
{
    PackageToolInfo info;
    info.sBoardRef = package.tool.value(2);
    info.bootloaderVersion.fromString(package.tool.value(3));
    info.applicationVersion.fromString(package.tool.value(4));
    info.sProductRef = package.tool.value(5);
    return info;
}

// The dock loader's road (ExtractTmaFile2) for a tool, then for each UWB device.
void dockLoad(const Package& package, const QString& archive, bool bPatched, CKNestConnection* connection)
{
    for (int type : {ExtractTmaFile2::ADDRESS_TYPE_TOOL, ExtractTmaFile2::ADDRESS_TYPE_BT_UWB_TRACKER})
    {
        RecordingLoader loader;
        const QString model = package.tool.value(0, "OVK-S 8 - 95 100 031 11");
        // A refused package is said in the log (the reason of a failed check goes with
        // the loader's reset).
        if (!loader.loadTmaFile(type, archive, model, toolInfo(package), package.tool.isEmpty()))
            continue;
        for (int i = 0; i < 3 && loader.filesLeft() > 0; ++i)
        {
            const QString name = loader.filesLeft() == 2 ? loader.getEraseFile() : loader.getProgFile();
            const int sent = loader.sentPaths.size();
            if (!loader.processMotFile(connection) && loader.getLastError().isEmpty())
                abort();
            if (loader.sentPaths.size() == sent)
                continue;
            // A name that climbs out of its folder or names a drive is never extracted.
            if (name.split(QRegularExpression("[/\\\\]")).contains("..") || name.contains(':') ||
                name.startsWith('/') || name.startsWith('\\') || loader.sentPaths.size() != sent + 1 ||
                !loader.sentPaths.last().startsWith(QDir::tempPath() + "/"))
                abort();
            const Member* member = firstNamed(package, name);
            if (!bPatched && (member == nullptr || loader.sentContents.last() != member->content ||
                              (member->key != Key::Phrase && !member->content.isEmpty())))
                abort();
        }
    }
    ExtractTmaFile2::checkPackage(archive, package.tool.value(0), nullptr, nullptr, true);
    QByteArray firmware;
    ExtractTmaFile2::readFirmwareFile(archive, package.tool.value(0), &firmware, nullptr, true);
}

void writeSeeds(const QString& folder)
{
    QTemporaryDir dir;
    const QByteArray erase = StationPackage::sRecordImage(dir, 0x10);
    const QByteArray main = StationPackage::sRecordImage(dir, 0x20);
    if (erase.isEmpty() || main.isEmpty())
        abort();
    const QByteArray battery = "<Battery_Tool_Software_Package_Description>\n"
                               "<Identification><Model>QMV40</Model><API>3</API><Version>2.1</Version>"
                               "</Identification>\n"
                               "<Erase_File><Main_Bank0>erase0.mot</Main_Bank0></Erase_File>\n"
                               "<Prog_File><Main_Bank0>main0.mot</Main_Bank0></Prog_File>\n"
                               "</Battery_Tool_Software_Package_Description>";
    const QByteArray second = "<Software_Package_Description version=\"2.0\"><Model>OVK-S 8</Model>\n"
                              "<Prog_File><Description>fw</Description><Version>3.0</Version>"
                              "<Filename>fw/main0.mot</Filename>\n<Restrictions><BoardRef>B1;B2</BoardRef>"
                              "<BootloaderVersion><Min>1.0</Min><Max>9.0</Max></BootloaderVersion>"
                              "<ApplicationVersion><Min>1.0</Min></ApplicationVersion>"
                              "<ProductRef>P1,P2</ProductRef></Restrictions></Prog_File>\n"
                              "</Software_Package_Description>";
    const QByteArray first = "<Identification><Model>QMV20</Model><Version>1.4</Version>\n"
                             "<Erase_File><Main_Bank0>erase0.mot</Main_Bank0></Erase_File>\n"
                             "<Prog_File><Main_Bank2>main0.mot</Main_Bank2></Prog_File></Identification>";
    const auto member = [](const char* name, const QByteArray& content, const char* extra = "")
    { return "@member " + QByteArray(name) + "\n" + extra + content + "\n"; };
    const QMap<QString, QByteArray> seeds{
        {"battery", member("Battery_Tool_Software_Package_Description.xml", battery) +
                        member("erase0.mot", erase) + member("main0.mot", main)},
        {"battery_for_tool", "@tool QMV40|2.0|||||\n" +
                                 member("Battery_Tool_Software_Package_Description.xml", battery) +
                                 member("erase0.mot", erase, "@stored\n") + member("main0.mot", main)},
        {"second_form",
         "@tool OVK-S 8|3.0|B1|2.0|2.0|P1\n" + member("package.xml", second) + member("fw/main0.mot", main)},
        {"first_form", member("Description.XML", first) + member("erase0.mot", erase, "@key none\n") +
                           member("main0.mot", main)},
        {"climbing_name", member("package.xml", QByteArray(second).replace("fw/main0.mot", "../main0.mot")) +
                              member("../main0.mot", main)},
        {"other_pass_phrase",
         member("Battery_Tool_Software_Package_Description.xml", battery, "@key other\n") +
             member("erase0.mot", erase) + member("main0.mot", main, "@key other\n")},
        {"damaged", member("Battery_Tool_Software_Package_Description.xml", battery) +
                        member("main0.mot", main) + "@patch 14 00ff\n@patch 200 41414141\n"},
    };
    for (auto seed = seeds.constBegin(); seed != seeds.constEnd(); ++seed)
        fuzzqt::writeFile(folder + "/" + seed.key(), seed.value());
}
} // namespace

// The message boxes load the fonts once: what the font library keeps of them is its own.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzqt::makeScratch("package");
    // The widgets' runtime folder goes there too, not into the temporary folder.
    const QString sRuntime = fuzzqt::scratch() + "/runtime";
    QDir().mkpath(sRuntime);
    QFile::setPermissions(sRuntime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(sRuntime));
    // Never destroyed: the platform plugin's objects stay reachable (it leaks at its end).
    static QApplication* app = new QApplication(*argc, *argv);
    (void)app;
    fuzzqt::quiet();
    // The loader's private folders go into a folder of the target's own.
    QDir().mkpath(fuzzqt::scratch() + "/tmp");
    qputenv("TMPDIR", QFile::encodeName(fuzzqt::scratch() + "/tmp"));
    const QByteArray seeds = qgetenv("OVIK_FUZZ_SEED_DIR");
    if (!seeds.isEmpty())
        writeSeeds(QString::fromLocal8Bit(seeds));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Package package = parse(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    const QString archive = fuzzqt::scratch() + "/package.zip";
    if (!makeArchive(archive, package.members))
        return 0;
    QByteArray bytes = fuzzqt::readFile(archive);
    bool bPatched = false;
    for (const auto& patch : package.patches)
    {
        if (patch.first >= bytes.size() || patch.second.isEmpty())
            continue;
        const QByteArray piece = patch.second.left(bytes.size() - patch.first);
        if (bytes.mid(patch.first, piece.size()) != piece)
            bPatched = true;
        bytes.replace(patch.first, piece.size(), piece);
    }
    fuzzqt::writeFile(archive, bytes);
    // A name beyond printable ASCII may come back in another encoding, and an empty one
    // or one longer than the zip library reads back (255 bytes) is its own matter: their
    // reads are checked as those of a damaged archive.
    for (const Member& member : package.members)
    {
        bPatched = bPatched || member.name.isEmpty() || member.name.size() > 255;
        for (const QChar c : member.name)
            bPatched = bPatched || c.unicode() < 0x20 || c.unicode() > 0x7E;
    }

    static CKNestConnection* connection =
        new CKNestConnection(nullptr, "none", false, nullptr, DEVICE_TYPE_DOCK_CONNECTION);
    bankUpgrade(package, archive, bPatched);
    dockLoad(package, archive, bPatched, connection);

    if (fuzzqt::readFile(archive) != bytes)
        abort();
    if (!QDir(fuzzqt::scratch() + "/tmp")
             .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
             .isEmpty())
        abort();
    QFile::remove(archive);
    return 0;
}
