// draw-widget-icons <widgets folder> <keyboards folder>: draws the icons of the touch widgets into
// <widgets folder> (src/widgets/res):
//   delete.png      28 x 28, a grey waste bin: the delete button of an account row
//   deleteIcon.png  16 x 15, a red badge with a white cross: the delete badge of a label
//   back.png        24 x 24, a left-pointing chevron: the back button of the customer screens
//   itemSelected.png  20 x 20, a blue tick: the mark of the chosen entry in a list of choices
//   unchecked3.bmp, checked3.bmp  44 x 44, a white box, empty or with a blue tick: the shared check-box look
//   switch-on.png, switch-off.png  64 x 33, a toggle, blue with the knob right or grey with it left: the
//                  Wi-Fi dialog's WLAN switch (":/res/开.png", ":/res/关.png")
//   switch-on.bmp, switch-off.bmp  50 x 25, the same toggle on light grey: the option switches (":/res/开.bmp",
//                  ":/res/关.bmp")
// and those of the full keyboard's keys into <keyboards folder> (src/keyboards/res):
//   pageUp.png, pageDown.png  14 x 24, a chevron: the candidate page keys
//   space.png                 26 x 11, an open bracket: the space key
//   backspace.png             30 x 30, a left-pointing tag with a cross: the delete keys
//   CapsLock.png, CapsLockDn.png  20 x 20, an upward arrow, outlined and filled: the Shift key
// Run it with QT_QPA_PLATFORM=offscreen and commit the files it writes.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPair>
#include <QPolygonF>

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

// Key pictures are drawn in the captions' dark grey, so they read on white and on grey keys alike.
const QColor kKeyInk(51, 51, 51);

QPen keyPen(qreal width)
{
    return QPen(kKeyInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QImage drawChevron(bool up)
{
    QImage image = transparentImage(14, 24);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(keyPen(2.5));
    const qreal tip = up ? 7 : 17;
    const qreal ends = up ? 15 : 9;
    painter.drawPolyline(QPolygonF({QPointF(2, ends), QPointF(7, tip), QPointF(12, ends)}));
    return image;
}

QImage drawSpaceBar()
{
    QImage image = transparentImage(26, 11);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(keyPen(2));
    painter.drawPolyline(QPolygonF({QPointF(2, 2), QPointF(2, 9), QPointF(24, 9), QPointF(24, 2)}));
    return image;
}

QImage drawBackspace()
{
    QImage image = transparentImage(30, 30);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(keyPen(2));
    painter.drawPolygon(QPolygonF({QPointF(2, 15), QPointF(10, 6), QPointF(28, 6), QPointF(28, 24), QPointF(10, 24)}));
    painter.drawLine(QPointF(14, 11), QPointF(22, 19));
    painter.drawLine(QPointF(22, 11), QPointF(14, 19));
    return image;
}

QImage drawShiftArrow(bool filled)
{
    QImage image = transparentImage(20, 20);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(keyPen(1.6));
    painter.setBrush(filled ? QBrush(kKeyInk) : QBrush(Qt::NoBrush));
    painter.drawPolygon(QPolygonF({QPointF(10, 2), QPointF(18, 10), QPointF(13.5, 10), QPointF(13.5, 18),
                                   QPointF(6.5, 18), QPointF(6.5, 10), QPointF(2, 10)}));
    return image;
}

QImage drawBackChevron()
{
    QImage image = transparentImage(24, 24);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(51, 51, 51), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({QPointF(15, 4), QPointF(7, 12), QPointF(15, 20)}));
    return image;
}

QImage drawSelectedTick()
{
    QImage image = transparentImage(20, 20);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 133, 242), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({QPointF(3, 10.5), QPointF(8, 15.5), QPointF(17, 5)}));
    return image;
}

// The indicator of the shared check-box style: a box in the middle of a 44 x 44 touch target. A BMP keeps no
// transparency, so the target is filled with the dialogs' window colour.
QImage drawCheckBox(bool checked)
{
    QImage image(44, 44, QImage::Format_RGB32);
    image.fill(QColor(239, 239, 239));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(120, 120, 120), 2));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(9, 9, 26, 26), 3, 3);
    if (checked) {
        painter.setPen(QPen(QColor(0, 133, 242), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF({QPointF(14, 22), QPointF(20, 28), QPointF(30, 15)}));
    }
    return image;
}

// An on/off toggle: a rounded track with a white knob at its right end (on, blue) or left end (off, grey). A
// BMP keeps no transparency, so the opaque variant is filled with the option dialog's background.
QImage drawSwitch(int width, int height, bool on, bool opaque)
{
    QImage image = transparentImage(width, height);
    if (opaque) {
        image = QImage(width, height, QImage::Format_RGB32);
        image.fill(QColor(245, 245, 245));
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal margin = 1.5;
    const QRectF track(margin, margin, width - 2 * margin, height - 2 * margin);
    const qreal radius = track.height() / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(on ? QColor(0, 133, 242) : QColor(190, 190, 190));
    painter.drawRoundedRect(track, radius, radius);
    const qreal knob = track.height() - 4;
    const qreal knobX = on ? track.right() - 2 - knob : track.left() + 2;
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(knobX, track.top() + 2, knob, knob));
    return image;
}

bool saveAll(const QDir &folder, const QList<QPair<QString, QImage>> &images)
{
    for (const auto &image : images) {
        if (!image.second.save(folder.filePath(image.first)))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: draw-widget-icons <widgets folder> <keyboards folder>\n");
        return 2;
    }
    const bool ok =
        saveAll(QDir(QString::fromLocal8Bit(argv[1])),
                {{QStringLiteral("delete.png"), drawWasteBin()},
                 {QStringLiteral("deleteIcon.png"), drawDeleteBadge()},
                 {QStringLiteral("back.png"), drawBackChevron()},
                 {QStringLiteral("itemSelected.png"), drawSelectedTick()},
                 {QStringLiteral("unchecked3.bmp"), drawCheckBox(false)},
                 {QStringLiteral("checked3.bmp"), drawCheckBox(true)},
                 {QStringLiteral("switch-on.png"), drawSwitch(64, 33, true, false)},
                 {QStringLiteral("switch-off.png"), drawSwitch(64, 33, false, false)},
                 {QStringLiteral("switch-on.bmp"), drawSwitch(50, 25, true, true)},
                 {QStringLiteral("switch-off.bmp"), drawSwitch(50, 25, false, true)}}) &&
        saveAll(QDir(QString::fromLocal8Bit(argv[2])), {{QStringLiteral("pageUp.png"), drawChevron(true)},
                                                        {QStringLiteral("pageDown.png"), drawChevron(false)},
                                                        {QStringLiteral("space.png"), drawSpaceBar()},
                                                        {QStringLiteral("backspace.png"), drawBackspace()},
                                                        {QStringLiteral("CapsLock.png"), drawShiftArrow(false)},
                                                        {QStringLiteral("CapsLockDn.png"), drawShiftArrow(true)}});
    if (!ok)
        std::fprintf(stderr, "could not write the icons\n");
    return ok ? 0 : 1;
}
