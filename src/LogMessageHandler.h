#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The application's log file: one line per Qt message in "OvikConfig.log" of the
// application folder, rotated into "OvikConfig_1.log" once above kLogFileMaxSize.
// Called from any thread; one process-wide lock keeps each line and each rotation whole.

constexpr qint64 kLogFileMaxSize = 10000000;

// Qt's message handler, installed by main with qInstallMessageHandler.
void logMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

// Appends the line of one message (UTF-8 text) to the log file; a fatal message aborts
// the process once its line is written. Failures are silent: the line is lost.
void writeLogLine(QtMsgType type, const QByteArray& utf8Message);

// Where the log file and its previous generation are written.
QString logFilePath();
QString previousLogFilePath();
