#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

// Draws the program's window icon (a torque arc around a bit, on the maker's blue) and
// writes it as a PNG to the path given.
int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <output.png>\n", argv[0]);
        return 2;
    }
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1f, 0x4e, 0x8c));
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);

    QPen arc(Qt::white, 6, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(arc);
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(14, 14, 36, 36), 30 * 16, 280 * 16);

    QPainterPath head;
    head.moveTo(50, 20);
    head.lineTo(56, 30);
    head.lineTo(44, 30);
    head.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(head);

    painter.setBrush(QColor(0xf2, 0xa9, 0x00));
    painter.drawEllipse(QPointF(32, 32), 7, 7);
    painter.end();

    if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG"))
    {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
