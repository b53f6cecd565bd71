#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <cstdio>

// Renders icon drawings to PNG at build time: "SOURCE.svg TARGET.png" pairs, each at the
// drawing's own size, so the program decodes small PNGs instead of rendering drawings
// at start-up.
int main(int argc, char** argv)
{
    // Drawings may hold text, which needs the fonts of a GUI application; no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a runtime folder Qt makes one in the temporary folder and leaves it there:
    // give it one that goes with this run.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
    {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }
    QGuiApplication app(argc, argv);
    if (argc < 3 || argc % 2 != 1)
    {
        std::fprintf(stderr, "usage: %s SOURCE.svg TARGET.png [SOURCE.svg TARGET.png ...]\n", argv[0]);
        return 2;
    }
    for (int i = 1; i + 1 < argc; i += 2)
    {
        QImageReader reader(QString::fromLocal8Bit(argv[i]), "svg");
        const QImage image = reader.read();
        if (image.isNull() || !image.save(QString::fromLocal8Bit(argv[i + 1]), "PNG"))
        {
            std::fprintf(stderr, "%s: %s\n", argv[i], qPrintable(reader.errorString()));
            return 1;
        }
    }
    return 0;
}
