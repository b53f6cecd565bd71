#pragma once

#include <QMap>
#include <QString>
#include <QtGlobal>

// The ramp-down (deceleration) times per tool model, loaded from a ";"-separated file;
// a model the table does not list is answered from its tool settings file, found
// through the application's tool type loader. Member of the application object; GUI thread.
class ToolDeceleration
{
public:
    ToolDeceleration() = default;

    // Adds the file's rows to the table; false when the file cannot be read or a row is bad.
    bool load(const QString& path);
    // Splits one data line by the header's column positions.
    bool parseLine(const QString& line, QString& model, quint32& time) const;

    bool getAccelerationRampDownEnable(const QString& model, quint16& time) const;
    bool getAccelerationRampDownDisable(const QString& model, quint16& time) const;

    void trace() const;

private:
    struct DecelerationValues
    {
        quint32 uiEnabled = 0;
        quint32 uiDisabled = 0;
    };

    // The time of the model's tool settings file, for both getters.
    bool getFromToolSettings(const QString& model, quint16& time) const;

    quint8 m_ucModelColumn = 0;
    quint8 m_ucDecelerationColumn = 0;
    // A header without one of the two columns makes every data line an error.
    bool m_bColumnsFound = false;
    QMap<QString, DecelerationValues> m_table;
};
