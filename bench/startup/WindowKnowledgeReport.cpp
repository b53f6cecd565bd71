// Loaded into the program beside the window watcher (LD_PRELOAD): when OVIK_WATCH_KNOWS is
// set, it writes on the standard output, the first time the event loop waits after the
// main window's first paint (the moment the watcher says the window takes input), what the
// window knows: "knows|types=<the tool type box's entries, ";"-separated, each
// "<name>@<file name>">|tools=<entries of the tool list>:<MD5 of their texts, one
// a line>|database=<the database file of each open connection, ";"-separated, sorted>".
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMainWindow>
#include <QPointer>
#include <QSqlDatabase>
#include <QTimer>

namespace
{
// The main window's first paint seen, and its knowledge written.
bool& reported()
{
    static bool seen = false;
    return seen;
}
bool& written()
{
    static bool done = false;
    return done;
}

void reportKnowledge(QMainWindow* window)
{
    QStringList types;
    if (auto* box = window->findChild<QComboBox*>("mycboToolType"))
    {
        for (int i = 0; i < box->count(); ++i)
        {
            types << box->itemText(i) + "@" + QFileInfo(box->itemData(i).toString()).fileName();
        }
    }
    QStringList tools;
    if (auto* list = window->findChild<QListWidget*>("ToolsListWdg"))
    {
        for (int i = 0; i < list->count(); ++i)
        {
            tools << list->item(i)->text();
        }
    }
    QStringList databases;
    for (const QString& name : QSqlDatabase::connectionNames())
    {
        const QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen())
        {
            databases << db.databaseName();
        }
    }
    databases.sort();
    const QByteArray digest =
        QCryptographicHash::hash(tools.join('\n').toUtf8(), QCryptographicHash::Md5).toHex();
    QFile out;
    if (out.open(stdout, QIODevice::WriteOnly))
    {
        out.write(("knows|types=" + types.join(';') + "|tools=" + QString::number(tools.size()) + ":" +
                   QString::fromLatin1(digest) + "|database=" + databases.join(';') + "\n")
                      .toUtf8());
        out.flush();
    }
}

class FirstPaint : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || reported())
        {
            return false;
        }
        auto* window = qobject_cast<QMainWindow*>(watched);
        if (window != nullptr && window->findChild<QListWidget*>("ToolsListWdg") != nullptr)
        {
            reported() = true;
            QPointer<QMainWindow> watchedWindow(window);
            // After the paint, as the watcher's own line: the next wait of the loop.
            QTimer::singleShot(0, window,
                               [watchedWindow]
                               {
                                   auto* once = new QObject(watchedWindow);
                                   QObject::connect(QAbstractEventDispatcher::instance(),
                                                    &QAbstractEventDispatcher::aboutToBlock, once,
                                                    [once, watchedWindow]
                                                    {
                                                        if (watchedWindow != nullptr && !written())
                                                        {
                                                            written() = true;
                                                            reportKnowledge(watchedWindow);
                                                        }
                                                        once->deleteLater();
                                                    });
                               });
        }
        return false;
    }
};

void watch()
{
    if (!qEnvironmentVariableIsEmpty("OVIK_WATCH_KNOWS"))
    {
        qApp->installEventFilter(new FirstPaint(qApp));
    }
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(watch)
