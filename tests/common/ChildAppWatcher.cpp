// Loaded into a program under test (LD_PRELOAD) to watch its windows from inside: it
// writes one line per event to the file named by OVIK_WATCH_FILE ("-": the standard
// output), answers every modal
// message box with its first button, and closes the main window once it has been reported
// when OVIK_WATCH_CLOSE is set, or later once a file named as the watch file with ".close"
// appended exists. Lines: "box|<title>|<text>", with "|<informative text>" after it when
// the box has one, "window|<title>" and "input|<title>". A main window is
// reported once its first paint is done, so that the time of the line is the time the
// window could be seen, and again once the event loop after that paint has nothing left
// to do and waits (what the program built after its first paint is done): the time the
// window takes input. A main window is closed only after both.
#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QTimer>

namespace
{
void report(const QString& line)
{
    const QString name = QString::fromLocal8Bit(qgetenv("OVIK_WATCH_FILE"));
    QFile file(name);
    const bool bOpen = name == "-" ? file.open(stdout, QIODevice::WriteOnly)
                                   : file.open(QIODevice::WriteOnly | QIODevice::Append);
    if (bOpen)
    {
        // One line per report: a line break inside a text shows as "\n".
        file.write(QString(line).replace('\n', "\\n").toUtf8() + '\n');
        file.flush();
    }
}

// Main windows already reported.
QSet<QWidget*>& seenWindows()
{
    static QSet<QWidget*> seen;
    return seen;
}

// Main windows reported as taking input.
QSet<QWidget*>& inputWindows()
{
    static QSet<QWidget*> taking;
    return taking;
}

void reportWindow(QMainWindow* window)
{
    if (!seenWindows().contains(window))
    {
        seenWindows().insert(window);
        report("window|" + window->windowTitle());
        // The first time the loop waits for events after this line, the window takes input.
        auto* dispatcher = QAbstractEventDispatcher::instance();
        auto* once = new QObject(window);
        QPointer<QMainWindow> watched(window);
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, once,
                         [once, watched]
                         {
                             if (watched != nullptr && !inputWindows().contains(watched))
                             {
                                 inputWindows().insert(watched);
                                 report("input|" + watched->windowTitle());
                             }
                             once->deleteLater();
                         });
    }
}

// Sees the first paint of each main window; the line follows once that paint is over.
class FirstPaintFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
        {
            auto* window = qobject_cast<QMainWindow*>(watched);
            if (window != nullptr && !seenWindows().contains(window))
            {
                QTimer::singleShot(0, window, [window] { reportWindow(window); });
            }
        }
        return false;
    }
};

void watch()
{
    if (qEnvironmentVariableIsEmpty("OVIK_WATCH_FILE"))
    {
        return;
    }
    qApp->installEventFilter(new FirstPaintFilter(qApp));
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout,
                     []
                     {
                         if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                         {
                             if (box->isVisible() && !box->buttons().isEmpty())
                             {
                                 const QString informative = box->informativeText();
                                 report("box|" + box->windowTitle() + "|" + box->text() +
                                        (informative.isEmpty() ? QString() : "|" + informative));
                                 box->buttons().first()->click();
                             }
                             return;
                         }
                         const bool bCloseAsked =
                             QFile::exists(QString::fromLocal8Bit(qgetenv("OVIK_WATCH_FILE")) + ".close");
                         for (QWidget* top : QApplication::topLevelWidgets())
                         {
                             auto* window = qobject_cast<QMainWindow*>(top);
                             if (window == nullptr || !window->isVisible() || !inputWindows().contains(window))
                             {
                                 continue;
                             }
                             if (!qEnvironmentVariableIsEmpty("OVIK_WATCH_CLOSE") || bCloseAsked)
                             {
                                 QTimer::singleShot(0, window, &QWidget::close);
                             }
                         }
                     });
    timer->start(20);
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(watch)
