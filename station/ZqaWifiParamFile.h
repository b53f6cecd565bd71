#pragma once

#include <QList>
#include <QString>

#include <utility>

class QIODevice;

// What a parameter file of the station's Wi-Fi page gives the page's fields: for each line
// of a known key, in the file's order, the parameter ids with the text each is shown with.
// A line of another radio module's file ends the reading.
class ZqaWifiParamFile
{
public:
    struct Values
    {
        QList<std::pair<int, QString>> shown;
        bool bOtherModule = false;
    };

    // Reads the open file to its end, or to the line of another module.
    static Values read(QIODevice& file);
};
