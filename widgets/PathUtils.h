#pragma once

#include <QObject>
#include <QString>

// Folder creation and removal for the zip extraction. Static and stateless.
class PathUtils : public QObject
{
    Q_OBJECT
public:
    // Creates the folder with its missing parents; true when it exists afterwards.
    static bool create(const QString& path);
    // Removes the visible files and subfolders, then the folder. Hidden and system
    // entries stay (and then so does the folder). Directory links are removed, never
    // followed.
    static bool removeTree(const QString& path);
};
