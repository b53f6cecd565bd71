#pragma once

#include <QByteArray>
#include <QFile>
#include <QFileDialog>
#include <QObject>
#include <QString>
#include <QStringList>

// Static helpers for paths, file names and whole files. Paths may use "/" or "\";
// results use "/" (a leading network "\\" is kept). Files of the application folder
// are read and written through its VirtualStore rule (AppFolder). Text-mode writes
// end their lines with CR LF.
class FileUtils : public QObject
{
    Q_OBJECT
public:
    static const QString EXT_DOT;
    static const QString DOUBLE_SLASH;
    static const QString SLASH;
    static const QString COLON;
    static const QString BACKSLASH;
    static const QString NETWORK_PREFIX;
    static const QString BINARY_TEXTS[16];

    // Folders and existence.
    static bool fileExists(const QString& path);
    static bool dirExists(const QString& path);
    static bool createPath(const QString& path);
    static QString absoluteDirOf(const QString& filePath);
    static bool createParentPath(const QString& filePath);
    static QString desktopPath();
    static QString applicationPath();
    static QString virtualStorePath();
    // Removes the folder and everything in it; directory links are removed, never followed.
    static bool removeDirectory(const QString& path);

    // Names and paths.
    static void removeLineBreaks(QString& text);
    static bool isValidPath(const QString& path);
    static QString stripNameSuffixes(const QString& name);
    static QString makeUniqueName(const QString& path);
    static QString makeDateStampedName(const QString& path);
    static QString normalizePath(const QString& path, bool folderForm);
    static bool splitDirAndName(const QString& path, QString* dir, QString* name);
    static bool splitPathParts(const QString& path, QString* drive, QString* folder, QString* baseName,
                               QString* extension, bool hasFile);
    static QString buildPath(const QString& drive, const QString& folder, const QString& baseName,
                             const QString& extension);
    // Only an extension of the last path component is removed or reported.
    static QString removeExtension(const QString& path);
    static QString replaceExtension(const QString& path, const QString& extension);
    static QString extensionOf(const QString& path, bool withDot);
    static bool isVirtualized(const QString& path, QString* virtualPath);

    // Whole files. Every write reports a failure to open or to write completely.
    static bool readTextFile(const QString& path, QString* text);
    static bool readBinaryFile(const QString& path, QByteArray* bytes);
    static bool writeTextFile(const QString& path, const QString& text, const char* codecName,
                              bool createParent);
    static bool appendTextFile(const QString& path, const QString& text, const char* codecName,
                               bool createParent);
    static bool writeUtf8File(const QString& path, const QString& text, bool createParent);
    static bool writeRawFile(const QString& path, const QByteArray& bytes, bool createParent);
    static bool writeBinaryFile(const QString& path, const QByteArray& bytes);
    static bool appendBinaryFile(const QString& path, const QByteArray& bytes);
    // Replaces the file at the path as given: the bytes go to a temporary file beside
    // it, which takes its place only once every byte is written, so a failure leaves
    // the old file as it was. Logs nothing; errorText gets the reason of a failure.
    enum ReplaceResult
    {
        FILE_REPLACED,
        FILE_NOT_OPENED,
        FILE_NOT_WRITTEN
    };
    static ReplaceResult replaceFile(const QString& path, const QByteArray& bytes, bool bTextMode,
                                     QString* errorText);
    // The same for a file that holds a secret: the temporary file is readable and writable
    // by its owner only from its creation on, and so is the file that takes its place.
    static ReplaceResult replaceOwnerOnlyFile(const QString& path, const QByteArray& bytes,
                                              QString* errorText);
    // Opens the file of `file`, at its path as given, for writing, truncated, readable and
    // writable by its owner only from its creation on (an existing file is narrowed as
    // well): for a file that holds a secret. `extraMode` may add the text mode.
    static bool openOwnerOnly(QFile& file, QIODevice::OpenMode extraMode = QIODevice::NotOpen);
    static void appendLine(const QString& text, const QString& path, bool withTime);
    static void appendSeparatorLine(QChar character, const QString& path);
    static bool appendHexDump(const char* data, int length, const QString& prefix, const QString& path,
                              bool showBinary, int bytesPerLine, int startOffset);
    static bool appendHexDump(const QByteArray& bytes, const QString& prefix, const QString& path,
                              bool showBinary, int bytesPerLine, int startOffset);
    static QString hexDump(const char* data, int length, const QString& prefix, bool showBinary,
                           int bytesPerLine, int startOffset);
    static QString byteToBinaryText(unsigned char byte);
    static bool canRead(const QString& path);
    static bool canAppend(const QString& path);
    static qint64 fileSize(const QString& path);
    static QString rotatedName(const QString& path, int sizeLimit);
    static bool removeFile(const QString& path);
    // Replaces the target only once the copy is complete.
    static bool copyFile(const QString& source, const QString& target, QString* virtualPath,
                         QString* errorText);
    static QString getSaveFileName(QWidget* parent, const QString& caption, const QString& suggestedName,
                                   const QString& filter, QString* selectedFilter,
                                   QFileDialog::Options options);
    static bool filterExtensions(const QString& filter, QStringList* extensions);
    // The save dialog: a name typed without a suffix gets defaultSuffix (without its
    // dot), and an existing file is replaced only once the user confirms. Empty when
    // cancelled.
    // Asks whether the file at path may be replaced; true for Yes.
    static bool confirmOverwrite(QWidget* parent, const QString& path);
    static QString askSaveFileName(QWidget* parent, const QString& caption, const QString& proposedPath,
                                   const QString& filter, const QString& defaultSuffix);
    static bool listContains(const QStringList& list, const QString& text, Qt::CaseSensitivity cs);
};

// Packed binary-coded decimal: 0x59 is 59.
unsigned char bcdToBinary(unsigned char byte);
unsigned char binaryToBcd(unsigned char value);
