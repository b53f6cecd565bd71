#include "FileUtils.h"

#include "AppFolder.h"
#include "QuotedText.h"
#include "ShortFuncInfo.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextCodec>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const QString FileUtils::EXT_DOT = ".";
const QString FileUtils::DOUBLE_SLASH = "//";
const QString FileUtils::SLASH = "/";
const QString FileUtils::COLON = ":";
const QString FileUtils::BACKSLASH = "\\";
const QString FileUtils::NETWORK_PREFIX = "\\\\";
const QString FileUtils::BINARY_TEXTS[16] = {"0000", "0001", "0010", "0011", "0100", "0101", "0110", "0111",
                                             "1000", "1001", "1010", "1011", "1100", "1101", "1110", "1111"};

namespace
{
const QRegularExpression& invalidPathChars()
{
    static const QRegularExpression re("[<>\"|?*]+");
    return re;
}

const QRegularExpression& copyNumber()
{
    static const QRegularExpression re("[ \t]*\\([0-9]+\\)");
    return re;
}

const QRegularExpression& dateStamp()
{
    static const QRegularExpression re("_[0-9]{2,2}_[0-9]{2,2}_[0-9]{4,4}_[0-9]{2,2}_[0-9]{2,2}_[0-9]{2,2}");
    return re;
}

// The path as this file system takes it: "\" is a separator in the program's paths.
QString fsPath(const QString& path)
{
    return QString(path).replace('\\', '/');
}

// Where a file is really read or written (the application folder's VirtualStore rule);
// a relative path is taken from the current folder.
QString ioPath(const QString& path, AppFolder::Access access)
{
    if (path.isEmpty())
    {
        return path;
    }
    return AppFolder::resolve(QFileInfo(fsPath(path)).absoluteFilePath(), access);
}

// Text-mode line ends of the files this program exchanges.
QString withCrLf(const QString& text)
{
    return QString(text).replace("\n", "\r\n");
}

// Position of the "." that starts the extension of the last path component, or -1.
int extensionDot(const QString& path)
{
    const int dot = path.lastIndexOf('.');
    if (dot < 0 || dot < path.lastIndexOf('/') || dot < path.lastIndexOf('\\'))
    {
        return -1;
    }
    return dot;
}

bool encodeText(const QString& text, const char* codecName, const QString& prefix, QByteArray* bytes)
{
    QTextCodec* codec =
        codecName != nullptr ? QTextCodec::codecForName(codecName) : QTextCodec::codecForLocale();
    if (codec == nullptr)
    {
        qCritical().noquote() << prefix << "unknown codec" << quotedText(QString::fromLatin1(codecName));
        return false;
    }
    *bytes = codec->fromUnicode(withCrLf(text));
    return true;
}

// The prefixes are texts, not the caller's shortFuncInfo buffer, which the calls
// below reuse. Opens (emptying or appending), writes every byte and closes. A failure to open logs
// openFailure; a short or failed write logs its own line. Either is false.
bool writeBytes(const QString& path, const QByteArray& bytes, bool append, bool createParent,
                const QString& prefix, const QString& openFailure)
{
    const QString real = ioPath(path, AppFolder::ForWrite);
    if (createParent && !FileUtils::createParentPath(real))
    {
        return false;
    }
    QFile file(real);
    const QIODevice::OpenMode mode =
        append ? QIODevice::Append : (QIODevice::WriteOnly | QIODevice::Truncate);
    if (real.isEmpty() || !file.open(mode))
    {
        qCritical().noquote() << prefix << openFailure;
        return false;
    }
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError)
    {
        qCritical().noquote() << prefix << "failed to write file" << quotedText(path) << file.errorString();
        return false;
    }
    return true;
}

QString failedToWrite(const QString& path)
{
    return "failed to write file " + quotedText(path);
}

QString cannotOpenForWriting(const QString& path)
{
    return QCoreApplication::translate("QObject", "DCT_MOT_CAN_NOT_OPEN_FILE_%1_FOR_WRITING")
        .arg(QDir::toNativeSeparators(path));
}

bool readBytes(const QString& path, bool textMode, const QString& prefix, QByteArray* bytes)
{
    QFile file(ioPath(path, AppFolder::ForRead));
    QIODevice::OpenMode mode = QIODevice::ReadOnly;
    if (textMode)
    {
        mode |= QIODevice::Text;
    }
    if (path.isEmpty() || !file.open(mode))
    {
        qCritical().noquote() << prefix << "failed to read file" << quotedText(path);
        return false;
    }
    *bytes = file.readAll();
    return true;
}
} // namespace

// ---- folders and existence

bool FileUtils::fileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo::exists(fsPath(path));
}

bool FileUtils::dirExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(fsPath(path)).isDir();
}

bool FileUtils::createPath(const QString& path)
{
    if (path.isEmpty())
    {
        qCritical().noquote() << shortFuncInfo(Q_FUNC_INFO) << "invalid empty path";
        return false;
    }
    if (dirExists(path))
    {
        return true;
    }
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO)
                       << "path " + quotedText(path) + " does not exist, attempt to create it";
    if (QDir().mkpath(fsPath(path)))
    {
        return true;
    }
    qCritical().noquote() << shortFuncInfo(Q_FUNC_INFO) << "cannot create path " + path;
    return false;
}

QString FileUtils::absoluteDirOf(const QString& filePath)
{
    return QFileInfo(fsPath(filePath)).absolutePath();
}

bool FileUtils::createParentPath(const QString& filePath)
{
    return createPath(absoluteDirOf(filePath));
}

QString FileUtils::desktopPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString FileUtils::applicationPath()
{
    return AppFolder::path();
}

QString FileUtils::virtualStorePath()
{
    return AppFolder::virtualStorePath();
}

bool FileUtils::removeDirectory(const QString& path)
{
    const QString folder = fsPath(path);
    const QFileInfo top(folder);
    if (top.isSymLink())
    {
        return QFile::remove(folder);
    }
    if (!top.exists())
    {
        return true;
    }
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::DirsFirst);
    for (const QFileInfo& entry : entries)
    {
        const bool removed = (entry.isDir() && !entry.isSymLink()) ? removeDirectory(entry.absoluteFilePath())
                                                                   : QFile::remove(entry.absoluteFilePath());
        if (!removed)
        {
            return false;
        }
    }
    return QDir().rmdir(folder);
}

// ---- names and paths

void FileUtils::removeLineBreaks(QString& text)
{
    static const QRegularExpression re("[\n\r\t]*");
    text.remove(re);
}

bool FileUtils::isValidPath(const QString& path)
{
    const bool network = path.startsWith(NETWORK_PREFIX);
    if (path.count(COLON) > 1 || (network && path.contains(COLON)))
    {
        return false;
    }
    if (path.indexOf(NETWORK_PREFIX, network ? 1 : 0) >= 0)
    {
        return false;
    }
    if (path.contains("\\/") || path.contains("/\\") || path.endsWith(BACKSLASH) || path.endsWith(SLASH))
    {
        return false;
    }
    if (path.contains("..") || path.endsWith("/."))
    {
        return false;
    }
    return !path.contains(invalidPathChars());
}

QString FileUtils::stripNameSuffixes(const QString& name)
{
    return QString(name).remove(copyNumber()).remove(dateStamp());
}

namespace
{
// Where the last component of a path starts: after its last separator, not counting a
// final one (a folder's).
int lastComponentStart(const QString& path)
{
    const int end = (path.endsWith(FileUtils::SLASH) || path.endsWith(FileUtils::BACKSLASH))
                        ? path.length() - 2
                        : path.length() - 1;
    const int slash = end < 0 ? -1 : path.lastIndexOf(FileUtils::SLASH, end);
    const int backslash = end < 0 ? -1 : path.lastIndexOf(FileUtils::BACKSLASH, end);
    return std::max(slash, backslash) + 1;
}

// The path with the copy number and date stamp taken off its last component only, so
// that a folder above it named "x (1)" keeps its name.
QString stripLastComponent(const QString& path)
{
    const int start = lastComponentStart(path);
    return path.left(start) + FileUtils::stripNameSuffixes(path.mid(start));
}

// Where a copy number or stamp goes in a base: before a folder's final separator, or
// at the last "." of the file's own name (never at a dot of a folder above it); -1
// when the name has none.
int suffixInsertionPoint(const QString& base)
{
    if (base.endsWith(FileUtils::SLASH) || base.endsWith(FileUtils::BACKSLASH))
    {
        return base.length() - 1;
    }
    const int dot = base.lastIndexOf(FileUtils::EXT_DOT);
    return dot >= lastComponentStart(base) ? dot : -1;
}
} // namespace

QString FileUtils::makeUniqueName(const QString& path)
{
    if (path.endsWith(SLASH) || path.endsWith(BACKSLASH))
    {
        if (!dirExists(path))
        {
            return path;
        }
    }
    else if (path.isEmpty() || !fileExists(path))
    {
        return path;
    }
    const QString base = stripLastComponent(path);
    const int insertAt = suffixInsertionPoint(base);
    // Ends: only finitely many names exist.
    for (qint64 n = 1;; ++n)
    {
        const QString number = " (" + QString::number(n) + ")";
        const QString candidate = insertAt < 1 ? base + number : QString(base).insert(insertAt, number);
        if (!fileExists(candidate))
        {
            return candidate;
        }
    }
}

QString FileUtils::makeDateStampedName(const QString& path)
{
    QString base = stripLastComponent(path);
    const QString stamp = "_" + QDateTime::currentDateTime().toString("dd_MM_yyyy_hh_mm_ss");
    const int insertAt = suffixInsertionPoint(base);
    if (insertAt < 0)
    {
        base += stamp;
    }
    else
    {
        base.insert(insertAt, stamp);
    }
    return makeUniqueName(base);
}

QString FileUtils::normalizePath(const QString& path, bool folderForm)
{
    QString result = path.startsWith(NETWORK_PREFIX) ? NETWORK_PREFIX + fsPath(path.mid(2)) : fsPath(path);
    if (folderForm)
    {
        result.replace(DOUBLE_SLASH, SLASH);
        if (!result.endsWith(SLASH))
        {
            result += SLASH;
        }
    }
    return result;
}

bool FileUtils::splitDirAndName(const QString& path, QString* dir, QString* name)
{
    if (path.isEmpty() || (dir == nullptr && name == nullptr))
    {
        return false;
    }
    const QString normalized = normalizePath(path, false);
    int split = normalized.lastIndexOf(SLASH);
    if (split < 0)
    {
        split = normalized.lastIndexOf(COLON);
    }
    if (dir != nullptr)
    {
        *dir = split >= 0 ? normalized.left(split + 1) : QString("");
    }
    if (name != nullptr)
    {
        *name = split >= 0 ? normalized.mid(split + 1) : normalized;
    }
    return true;
}

bool FileUtils::splitPathParts(const QString& path, QString* drive, QString* folder, QString* baseName,
                               QString* extension, bool hasFile)
{
    if (path.isEmpty() ||
        (drive == nullptr && folder == nullptr && baseName == nullptr && extension == nullptr))
    {
        return false;
    }
    const QString normalized = normalizePath(path, false);
    if (normalized.endsWith(SLASH))
    {
        hasFile = false;
    }
    const int colon = normalized.indexOf(COLON);
    if (drive != nullptr)
    {
        *drive = colon > 0 ? normalized.left(colon) : QString("");
    }
    const int folderStart = colon > 0 ? colon + 1 : 0;
    const int lastSlash = normalized.lastIndexOf(SLASH);
    int fileStart = folderStart;
    if (folder != nullptr)
    {
        if (!hasFile)
        {
            *folder = normalized.mid(folderStart);
            if (!folder->isEmpty() && !folder->endsWith(SLASH))
            {
                *folder += SLASH;
            }
            return true;
        }
        if (lastSlash < 0)
        {
            *folder = QString("");
        }
        else
        {
            *folder = normalized.mid(folderStart, lastSlash + 1 - folderStart);
            fileStart = lastSlash + 1;
        }
    }
    else
    {
        if (lastSlash >= 0)
        {
            fileStart = lastSlash + 1;
        }
        if (!hasFile)
        {
            return true;
        }
    }
    if (baseName != nullptr || extension != nullptr)
    {
        const int dot = normalized.lastIndexOf(EXT_DOT);
        const bool noExtension = dot < 0 || dot < fileStart;
        if (baseName != nullptr)
        {
            *baseName = noExtension ? normalized.mid(fileStart) : normalized.mid(fileStart, dot - fileStart);
        }
        if (extension != nullptr)
        {
            *extension = noExtension ? QString("") : normalized.mid(dot + 1);
        }
    }
    return true;
}

QString FileUtils::buildPath(const QString& drive, const QString& folder, const QString& baseName,
                             const QString& extension)
{
    QString result;
    if (!drive.isEmpty())
    {
        result += drive;
        if (!drive.endsWith(COLON))
        {
            result += COLON;
        }
    }
    if (!folder.isEmpty())
    {
        result = normalizePath(result + folder, false);
        if (!result.endsWith(SLASH))
        {
            result += SLASH;
        }
    }
    result += baseName;
    if (!extension.isEmpty())
    {
        if (!extension.startsWith(EXT_DOT))
        {
            result += EXT_DOT;
        }
        result += extension;
    }
    return result;
}

QString FileUtils::removeExtension(const QString& path)
{
    const int dot = extensionDot(path);
    return dot < 0 ? path : path.left(dot);
}

QString FileUtils::replaceExtension(const QString& path, const QString& extension)
{
    QString result = removeExtension(path);
    if (!extension.isEmpty())
    {
        if (!extension.startsWith(EXT_DOT))
        {
            result += EXT_DOT;
        }
        result += extension;
    }
    return result;
}

QString FileUtils::extensionOf(const QString& path, bool withDot)
{
    const int dot = extensionDot(path);
    if (dot < 0)
    {
        return QString("");
    }
    return withDot ? path.mid(dot) : path.mid(dot + 1);
}

bool FileUtils::isVirtualized(const QString& path, QString* virtualPath)
{
    if (virtualPath != nullptr)
    {
        virtualPath->clear();
    }
    // A file of the application folder has its copy under the same relative path.
    QString candidate = AppFolder::virtualCopyOf(QFileInfo(fsPath(path)).absoluteFilePath());
    if (candidate.isEmpty())
    {
        QString folder;
        QString baseName;
        QString extension;
        if (!splitPathParts(path, nullptr, &folder, &baseName, &extension, true))
        {
            return false;
        }
        // No "." for an empty extension: Windows drops a trailing dot, this file system does not.
        candidate =
            virtualStorePath() + folder + baseName + (extension.isEmpty() ? QString() : EXT_DOT + extension);
    }
    if (!QFileInfo::exists(candidate))
    {
        return false;
    }
    if (virtualPath != nullptr)
    {
        *virtualPath = candidate;
    }
    return true;
}

// ---- whole files

bool FileUtils::openOwnerOnly(QFile& file, QIODevice::OpenMode extraMode)
{
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
    {
        return false;
    }
    if (::fchmod(fd, 0600) != 0 ||
        !file.open(fd, QIODevice::WriteOnly | extraMode, QFileDevice::AutoCloseHandle))
    {
        ::close(fd);
        return false;
    }
    return true;
}

bool FileUtils::readTextFile(const QString& path, QString* text)
{
    if (text == nullptr)
    {
        qCritical().noquote() << shortFuncInfo(Q_FUNC_INFO) << "text is null";
        return false;
    }
    text->clear();
    QByteArray bytes;
    if (!readBytes(path, true, shortFuncInfo(Q_FUNC_INFO), &bytes))
    {
        return false;
    }
    const int zero = bytes.indexOf('\0');
    *text = QString::fromUtf8(zero >= 0 ? bytes.left(zero) : bytes);
    return true;
}

bool FileUtils::readBinaryFile(const QString& path, QByteArray* bytes)
{
    if (bytes == nullptr)
    {
        qCritical().noquote() << shortFuncInfo(Q_FUNC_INFO) << "bytes is null";
        return false;
    }
    bytes->clear();
    return readBytes(path, false, shortFuncInfo(Q_FUNC_INFO), bytes);
}

bool FileUtils::writeTextFile(const QString& path, const QString& text, const char* codecName,
                              bool createParent)
{
    QByteArray bytes;
    return encodeText(text, codecName, shortFuncInfo(Q_FUNC_INFO), &bytes) &&
           writeBytes(path, bytes, false, createParent, shortFuncInfo(Q_FUNC_INFO), failedToWrite(path));
}

bool FileUtils::appendTextFile(const QString& path, const QString& text, const char* codecName,
                               bool createParent)
{
    QByteArray bytes;
    return encodeText(text, codecName, shortFuncInfo(Q_FUNC_INFO), &bytes) &&
           writeBytes(path, bytes, true, createParent, shortFuncInfo(Q_FUNC_INFO),
                      "failed to write (append) file " + quotedText(path));
}

bool FileUtils::writeUtf8File(const QString& path, const QString& text, bool createParent)
{
    return writeBytes(path, withCrLf(text).toUtf8(), false, createParent, shortFuncInfo(Q_FUNC_INFO),
                      cannotOpenForWriting(path));
}

bool FileUtils::writeRawFile(const QString& path, const QByteArray& bytes, bool createParent)
{
    return writeBytes(path, bytes, false, createParent, shortFuncInfo(Q_FUNC_INFO),
                      cannotOpenForWriting(path));
}

bool FileUtils::writeBinaryFile(const QString& path, const QByteArray& bytes)
{
    return writeBytes(path, bytes, false, false, shortFuncInfo(Q_FUNC_INFO), failedToWrite(path));
}

bool FileUtils::appendBinaryFile(const QString& path, const QByteArray& bytes)
{
    return writeBytes(path, bytes, true, false, shortFuncInfo(Q_FUNC_INFO), failedToWrite(path));
}

FileUtils::ReplaceResult FileUtils::replaceFile(const QString& path, const QByteArray& bytes, bool bTextMode,
                                                QString* errorText)
{
    QSaveFile file(path);
    QIODevice::OpenMode mode = QIODevice::WriteOnly;
    if (bTextMode)
    {
        mode |= QIODevice::Text;
    }
    ReplaceResult result = FILE_REPLACED;
    if (path.isEmpty() || !file.open(mode))
    {
        result = FILE_NOT_OPENED;
    }
    // The commit alone does not see a failure of the last flush: a short file would take the
    // old one's place.
    else if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
    {
        result = FILE_NOT_WRITTEN;
    }
    if (result != FILE_REPLACED && errorText != nullptr)
    {
        *errorText = file.errorString();
    }
    return result;
}

FileUtils::ReplaceResult FileUtils::replaceOwnerOnlyFile(const QString& path, const QByteArray& bytes,
                                                         QString* errorText)
{
    // Beside the target, so that the rename stays on one file system; mkstemp creates it
    // with mode 0600.
    QByteArray temporary = QFile::encodeName(path) + ".XXXXXX";
    const int fd = path.isEmpty() ? -1 : ::mkstemp(temporary.data());
    if (fd < 0)
    {
        if (errorText != nullptr)
        {
            *errorText = QString::fromLocal8Bit(std::strerror(errno));
        }
        return FILE_NOT_OPENED;
    }
    QFile file;
    bool bWritten = file.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle) &&
                    file.write(bytes) == bytes.size() && file.flush();
    QString reason = file.errorString();
    file.close();
    if (bWritten && ::fsync(fd) != 0)
    {
        bWritten = false;
        reason = QString::fromLocal8Bit(std::strerror(errno));
    }
    if (::close(fd) != 0 && bWritten)
    {
        bWritten = false;
        reason = QString::fromLocal8Bit(std::strerror(errno));
    }
    if (bWritten && ::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0)
    {
        bWritten = false;
        reason = QString::fromLocal8Bit(std::strerror(errno));
    }
    if (!bWritten)
    {
        ::unlink(temporary.constData());
        if (errorText != nullptr)
        {
            *errorText = reason;
        }
        return FILE_NOT_WRITTEN;
    }
    return FILE_REPLACED;
}

void FileUtils::appendLine(const QString& text, const QString& path, bool withTime)
{
    QString line = text;
    if (withTime)
    {
        line = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss.zzz") + " : " + text;
    }
    appendTextFile(path, line + "\n", "UTF-8", true);
}

void FileUtils::appendSeparatorLine(QChar character, const QString& path)
{
    const QString line = character.isNull() ? QString("\n") : "\n" + QString(80, character) + "\n";
    appendTextFile(path, line, "UTF-8", true);
}

bool FileUtils::appendHexDump(const char* data, int length, const QString& prefix, const QString& path,
                              bool showBinary, int bytesPerLine, int startOffset)
{
    return appendTextFile(path, hexDump(data, length, prefix, showBinary, bytesPerLine, startOffset), "UTF-8",
                          true);
}

bool FileUtils::appendHexDump(const QByteArray& bytes, const QString& prefix, const QString& path,
                              bool showBinary, int bytesPerLine, int startOffset)
{
    return appendHexDump(bytes.constData(), bytes.size(), prefix, path, showBinary, bytesPerLine,
                         startOffset);
}

QString FileUtils::hexDump(const char* data, int length, const QString& prefix, bool showBinary,
                           int bytesPerLine, int startOffset)
{
    QString result = prefix + "\n";
    if ((data == nullptr && length > 0) || bytesPerLine < 1 || startOffset < 0)
    {
        qCritical().noquote() << shortFuncInfo(Q_FUNC_INFO) << "invalid arguments: data"
                              << (data == nullptr ? "null" : "set") << "length" << length << "bytes per line"
                              << bytesPerLine << "start" << startOffset;
        return result;
    }
    const int half = bytesPerLine / 2;
    for (qint64 p = startOffset; p < length; p += bytesPerLine)
    {
        result += QString::asprintf("%08X : ", static_cast<unsigned int>(p));
        int count = 0;
        for (int i = 0; i < bytesPerLine && p + i < length; ++i, ++count)
        {
            const auto byte = static_cast<unsigned char>(data[p + i]);
            if (i == half)
            {
                result += "- ";
            }
            result += QString::asprintf("%02X", byte);
            if (showBinary)
            {
                result += "(" + byteToBinaryText(byte) + ")";
            }
            result += " ";
        }
        if (count <= half)
        {
            result += "  ";
        }
        result += QString("   ").repeated(bytesPerLine - count + 1);
        for (int i = 0; i < count; ++i)
        {
            const auto byte = static_cast<unsigned char>(data[p + i]);
            if (i == half)
            {
                result += " - ";
            }
            const bool printable = (byte >= 0x20 && byte <= 0x7F) || byte > 0xA0;
            result += printable ? QChar(QLatin1Char(static_cast<char>(byte))) : QChar('.');
        }
        result += "\n";
    }
    return result;
}

QString FileUtils::byteToBinaryText(unsigned char byte)
{
    return BINARY_TEXTS[(byte >> 4) & 0x0F] + BINARY_TEXTS[byte & 0x0F];
}

bool FileUtils::canRead(const QString& path)
{
    QFile file(ioPath(path, AppFolder::ForRead));
    return !path.isEmpty() && file.open(QIODevice::ReadOnly);
}

bool FileUtils::canAppend(const QString& path)
{
    QFile file(ioPath(path, AppFolder::ForWrite));
    return !path.isEmpty() && file.open(QIODevice::Append);
}

qint64 FileUtils::fileSize(const QString& path)
{
    QFile file(ioPath(path, AppFolder::ForRead));
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
    {
        return 0;
    }
    return file.size();
}

QString FileUtils::rotatedName(const QString& path, int sizeLimit)
{
    if (sizeLimit <= 0)
    {
        return QString("");
    }
    return fileSize(path) > sizeLimit ? makeUniqueName(path) : path;
}

bool FileUtils::removeFile(const QString& path)
{
    const QString real = ioPath(path, AppFolder::ForWrite);
    const QFileInfo info(real);
    if (path.isEmpty() || (!info.exists() && !info.isSymLink()))
    {
        return true;
    }
    if (QFile::remove(real))
    {
        return true;
    }
    qCritical().noquote() << "FileUtils::removeFile() : failed to remove file" << quotedText(path);
    return false;
}

bool FileUtils::copyFile(const QString& source, const QString& target, QString* virtualPath,
                         QString* errorText)
{
    QString error;
    const QString realSource = ioPath(source, AppFolder::ForRead);
    const QString realTarget = ioPath(target, AppFolder::ForWrite);
    const QFileInfo targetInfo(realTarget);
    if (source.compare(target, Qt::CaseInsensitive) == 0)
    {
        error = "filename are identical " + source;
    }
    else if (targetInfo.exists() &&
             (targetInfo.isDir() || !(targetInfo.permissions() & QFileDevice::WriteOwner)))
    {
        // A read-only target is not replaced (Windows refuses to delete it).
        error = "unable to remove file " + quotedText(target);
    }
    else
    {
        // The old target stays until the new content is complete.
        QFile in(realSource);
        QSaveFile out(realTarget);
        bool copied = in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly);
        while (copied && !in.atEnd())
        {
            const QByteArray chunk = in.read(1 << 16);
            copied = in.error() == QFileDevice::NoError && out.write(chunk) == chunk.size();
        }
        // A failed last flush is not seen by the commit: flushed first, a short copy is never put in place.
        copied = copied && out.flush() && out.commit();
        if (copied)
        {
            QFile::setPermissions(realTarget, QFileInfo(realSource).permissions());
        }
        else
        {
            error = "failed to copy file " + quotedText(source) + " to " + quotedText(target);
        }
    }

    if (error.isEmpty())
    {
        if (virtualPath != nullptr && isVirtualized(target, virtualPath))
        {
            qDebug().noquote() << "FileUtils::copyFile() : file has been virtualized by windows in"
                               << quotedText(*virtualPath);
        }
        return true;
    }
    qCritical().noquote() << error;
    if (errorText != nullptr)
    {
        *errorText = error;
    }
    return false;
}

QString FileUtils::getSaveFileName(QWidget* parent, const QString& caption, const QString& suggestedName,
                                   const QString& filter, QString* selectedFilter,
                                   QFileDialog::Options options)
{
    const QString prefix =
        shortFuncInfo("static QString FileUtils::getSaveFileName(QWidget*, const QString&, const "
                      "QString&, const QString&, QString*, QFileDialog::Options)");
    QString initialName = suggestedName;
    removeLineBreaks(initialName);
    initialName = removeExtension(initialName);
    createParentPath(initialName);

    if (filter.isEmpty())
    {
        qCritical().noquote() << prefix << "no filetype filter set";
        return QFileDialog::getSaveFileName(parent, caption, suggestedName, filter, selectedFilter, options);
    }
    QString localFilter;
    QString* chosenFilter = selectedFilter != nullptr ? selectedFilter : &localFilter;
    const QString answer = QFileDialog::getSaveFileName(parent, caption, initialName, filter, chosenFilter,
                                                        options | QFileDialog::DontConfirmOverwrite);
    if (answer.isEmpty())
    {
        qCritical().noquote() << prefix << "no valid filename choosen";
        return QString("");
    }
    QStringList extensions;
    if (!filterExtensions(*chosenFilter, &extensions))
    {
        qCritical().noquote() << prefix << "no valid extension found";
        return QString("");
    }
    // The selected filter's extension always replaces the one the user typed.
    const QString name = removeExtension(answer) + EXT_DOT + extensions.first();
    if (fileExists(name) && !confirmOverwrite(nullptr, name))
    {
        qDebug().noquote() << prefix << "user don't want to overwrite" << name;
        return QString("");
    }
    return name;
}

bool FileUtils::confirmOverwrite(QWidget* parent, const QString& path)
{
    const QMessageBox::StandardButton reply = QMessageBox::question(
        parent, QCoreApplication::translate("QObject", "DCT_MOT_OVERWRITE"),
        QCoreApplication::translate("QObject", "DCT_MOT_FILE_EXIST_OVERWRITE_IT").arg(path),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    return reply == QMessageBox::Yes;
}

QString FileUtils::askSaveFileName(QWidget* parent, const QString& caption, const QString& proposedPath,
                                   const QString& filter, const QString& defaultSuffix)
{
    QFileDialog dialog(parent, caption, proposedPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    {
        return QString();
    }
    QString name = dialog.selectedFiles().first();
    // The dialog adds its suffix only when the whole path holds no dot, so a name typed
    // in a folder such as /home/j.doe stays bare: the name's own last component decides.
    if (!defaultSuffix.isEmpty() && !QFileInfo(name).fileName().contains(EXT_DOT))
    {
        name += EXT_DOT + defaultSuffix;
        // The dialog asked about the bare name only.
        if (QFileInfo::exists(name) && !confirmOverwrite(parent, name))
        {
            return QString();
        }
    }
    return name;
}

bool FileUtils::filterExtensions(const QString& filter, QStringList* extensions)
{
    if (extensions == nullptr)
    {
        qCritical().noquote() << shortFuncInfo(Q_FUNC_INFO) << "extensions is null";
        return false;
    }
    const int open = filter.indexOf('(');
    const int close = filter.indexOf(')');
    if (open < 0 || close < open)
    {
        return false;
    }
    QStringList parts = filter.mid(open + 1, close - open - 1).split(' ');
    for (QString& part : parts)
    {
        part = part.mid(part.lastIndexOf(EXT_DOT) + 1);
    }
    *extensions = parts;
    return !parts.isEmpty();
}

bool FileUtils::listContains(const QStringList& list, const QString& text, Qt::CaseSensitivity cs)
{
    return list.contains(text, cs);
}

unsigned char bcdToBinary(unsigned char byte)
{
    return static_cast<unsigned char>((byte & 0x0F) + 10 * (byte >> 4));
}

unsigned char binaryToBcd(unsigned char value)
{
    return static_cast<unsigned char>((value / 10) * 16 + value % 10);
}
