// draw-widget-icons <folder>: draws the icons of the touch widgets into <folder> (src/widgets/res):
//   delete.png      28 x 28, a grey waste bin: the delete button of an account row
//   deleteIcon.png  16 x 15, a red badge with a white cross: the delete badge of a label
// Run it with QT_QPA_PLATFORM=offscreen and commit the files it writes.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

QImage drawWasteBin()
{
    QImage image = transparentImage(28, 28);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor grey(89, 89, 89);
    painter.setPen(QPen(grey, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(QPointF(5, 7), QPointF(23, 7));  // lid
    painter.drawLine(QPointF(11, 4), QPointF(17, 4)); // handle
    QPainterPath body;
    body.moveTo(7, 9);
    body.lineTo(9, 24);
    body.lineTo(19, 24);
    body.lineTo(21, 9);
    painter.drawPath(body);
    painter.drawLine(QPointF(12, 12), QPointF(12.5, 21));
    painter.drawLine(QPointF(16, 12), QPointF(15.5, 21));
    return image;
}

QImage drawDeleteBadge()
{
    QImage image = transparentImage(16, 15);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(230, 60, 50));
    painter.drawEllipse(QRectF(0.5, 0, 15, 15));
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(5, 4.5), QPointF(11, 10.5));
    painter.drawLine(QPointF(11, 4.5), QPointF(5, 10.5));
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw-widget-icons <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const bool ok = drawWasteBin().save(folder.filePath(QStringLiteral("delete.png"))) &&
                    drawDeleteBadge().save(folder.filePath(QStringLiteral("deleteIcon.png")));
    if (!ok)
        std::fprintf(stderr, "could not write the icons into %s\n", argv[1]);
    return ok ? 0 : 1;
}
