// Loaded into a program under test (LD_PRELOAD) to watch its windows from inside: it
// writes one line per event to the file named by OVIK_WATCH_FILE ("-": the standard
// output), answers every modal
// message box with its first button, and closes the main window once it has been reported
// when OVIK_WATCH_CLOSE is set, or later once a file named as the watch file with ".close"
// appended exists. Lines: "box|<title>|<text>", with "|<informative text>" after it when
// the box has one, "window|<title>" and "input|<title>"; with OVIK_WATCH_SHAPE set to
// prefixes of object names separated by ",", also "shape|<object name>|<style class>|<MD5 of the
// application's style sheet>|<tab widgets>|<widgets named>" once the window takes input,
// before it is closed, where each tab widget is "<name>=<page>:<widget placed in it>,..."
// (tab widgets separated by ";") and the widgets named are those of the window whose
// object names start with one of the prefixes, "<name>:<class>", in order of name, separated by
// ",". A main window is
// reported once its first paint is done, so that the time of the line is the time the
// window could be seen, and again once the event loop after that paint has nothing left
// to do and waits (what the program built after its first paint is done): the time the
// window takes input. A main window is closed only after both.
#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QLayout>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>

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

// Main windows whose shape has been reported.
QSet<QWidget*>& shapedWindows()
{
    static QSet<QWidget*> shaped;
    return shaped;
}

// What the window is built of: its name, the style that draws it, the style sheet in use
// and the pages of its tab widgets with the widget placed in each.
void reportShape(QMainWindow* window)
{
    QStringList tabWidgets;
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>())
    {
        QStringList pages;
        for (int i = 0; i < tabs->count(); ++i)
        {
            QWidget* page = tabs->widget(i);
            QLayout* layout = page->layout();
            QWidget* placed =
                layout != nullptr && layout->count() > 0 ? layout->itemAt(0)->widget() : nullptr;
            pages << page->objectName() + ":" + (placed != nullptr ? placed->objectName() : QString());
        }
        tabWidgets << tabs->objectName() + "=" + pages.join(",");
    }
    const QStringList prefixes = QString::fromLocal8Bit(qgetenv("OVIK_WATCH_SHAPE")).split(',');
    QStringList named;
    for (QWidget* widget : window->findChildren<QWidget*>())
    {
        const QString name = widget->objectName();
        if (std::any_of(prefixes.begin(), prefixes.end(),
                        [&name](const QString& prefix)
                        { return !prefix.isEmpty() && name.startsWith(prefix); }))
        {
            named << widget->objectName() + ":" + QString::fromLatin1(widget->metaObject()->className());
        }
    }
    named.sort();
    const QByteArray sheet =
        QCryptographicHash::hash(qApp->styleSheet().toLatin1(), QCryptographicHash::Md5).toHex();
    report("shape|" + window->objectName() + "|" +
           QString::fromLatin1(window->style()->metaObject()->className()) + "|" +
           QString::fromLatin1(sheet) + "|" + tabWidgets.join(";") + "|" + named.join(","));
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
    QObject::connect(
        timer, &QTimer::timeout,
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
                if (!qEnvironmentVariableIsEmpty("OVIK_WATCH_SHAPE") && !shapedWindows().contains(window))
                {
                    shapedWindows().insert(window);
                    reportShape(window);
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
