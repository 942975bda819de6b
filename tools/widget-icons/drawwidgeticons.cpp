// draw-widget-icons <widgets folder> <keyboards folder> <screens folder>: draws the icons of the touch widgets into
// <widgets folder> (src/widgets/res):
//   delete.png      28 x 28, a grey waste bin: the delete button of an account row
//   deleteIcon.png  16 x 15, a red badge with a white cross: the delete badge of a label
//   back.png        24 x 24, a left-pointing chevron: the back button of the customer screens
//   itemSelected.png  20 x 20, a blue tick: the mark of the chosen entry in a list of choices
//   cloud.png       48 x 48, a blue cloud: the head of the network set-up's dialogs
//   unchecked3.bmp, checked3.bmp  44 x 44, a white box, empty or with a blue tick: the shared check-box look
//   switch-on.png, switch-off.png  64 x 33, a toggle, blue with the knob right or grey with it left: the
//                  Wi-Fi dialog's WLAN switch (":/res/开.png", ":/res/关.png")
//   switch-on.bmp, switch-off.bmp  50 x 25, the same toggle on light grey: the option switches (":/res/开.bmp",
//                  ":/res/关.bmp")
//   notselected.png, selected.png  40 x 40, a grey ring, or a blue disc with a white centre: a level button
// and those of the full keyboard's keys into <keyboards folder> (src/keyboards/res):
//   pageUp.png, pageDown.png  14 x 24, a chevron: the candidate page keys
//   space.png                 26 x 11, an open bracket: the space key
//   backspace.png             30 x 30, a left-pointing tag with a cross: the delete keys
//   CapsLock.png, CapsLockDn.png  20 x 20, an upward arrow, outlined and filled: the Shift key
// and those of the customer screens into <screens folder> (src/customerscreens/res):
//   home.png        24 x 24, a house: the back button of a page that leads home
//   positive.png, weakpositive.png, negative.png, invalid.png  48 x 48, a disc with a plus (red, amber), a
//                   minus (green) or an exclamation mark (grey): the verdict of a result
//   resultPositve.png, resultNegative.png  16 x 16, a red or green dot: the mark beside a result line
//   goto.png, rightDisabled.png  16 x 16, a right-pointing chevron, blue or grey: a text button that opens a page;
//                   the grey one also ends a menu row
//   export.png      24 x 24, a blue tray with a rising arrow: the history's Export button
//   clear.png       28 x 28, the grey waste bin: the history's Clear button
//   share.png       49 x 48, three blue discs joined by lines: the head of the export choice
//   checkbox-unchecked.png, checkbox-checked.png  36 x 36, the check box on transparent ground: the record
//                   search's check boxes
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

QImage drawCloud()
{
    QImage image = transparentImage(48, 48);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath cloud;
    cloud.setFillRule(Qt::WindingFill); // the parts overlap: their union, without holes
    cloud.addEllipse(QRectF(4, 20, 18, 18));
    cloud.addEllipse(QRectF(13, 10, 24, 24));
    cloud.addEllipse(QRectF(27, 18, 17, 17));
    cloud.addRect(QRectF(13, 27, 22, 11));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 133, 242));
    painter.drawPath(cloud.simplified());
    return image;
}

// The indicator of a check box: a 26-pixel box in the middle of a `side` x `side` target filled with `ground`.
// The shared check-box style's BMP keeps no transparency, so its target takes the dialogs' window colour.
QImage drawCheckBox(bool checked, int side = 44, const QColor &ground = QColor(239, 239, 239))
{
    QImage image(side, side, ground.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    image.fill(ground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate((side - 44) / 2.0, (side - 44) / 2.0);
    painter.setPen(QPen(QColor(120, 120, 120), 2));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(9, 9, 26, 26), 3, 3);
    if (checked) {
        painter.setPen(QPen(QColor(0, 133, 242), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF({QPointF(14, 22), QPointF(20, 28), QPointF(30, 15)}));
    }
    return image;
}

QImage drawHouse()
{
    QImage image = transparentImage(24, 24);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(51, 51, 51), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({QPointF(3, 12), QPointF(12, 4), QPointF(21, 12)}));
    painter.drawPolyline(QPolygonF({QPointF(6, 10), QPointF(6, 20), QPointF(18, 20), QPointF(18, 10)}));
    painter.drawPolyline(QPolygonF({QPointF(10, 20), QPointF(10, 14), QPointF(14, 14), QPointF(14, 20)}));
    return image;
}

enum class VerdictSign
{
    Plus,
    Minus,
    Exclamation,
};

QImage drawVerdict(const QColor &colour, VerdictSign sign)
{
    QImage image = transparentImage(48, 48);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(2, 2, 44, 44));
    painter.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
    switch (sign) {
    case VerdictSign::Plus:
        painter.drawLine(QPointF(24, 13), QPointF(24, 35));
        painter.drawLine(QPointF(13, 24), QPointF(35, 24));
        break;
    case VerdictSign::Minus:
        painter.drawLine(QPointF(13, 24), QPointF(35, 24));
        break;
    case VerdictSign::Exclamation:
        painter.drawLine(QPointF(24, 12), QPointF(24, 27));
        painter.drawPoint(QPointF(24, 35));
        break;
    }
    return image;
}

QImage drawLevelButton(bool selected)
{
    QImage image = transparentImage(40, 40);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (selected) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 133, 242));
        painter.drawEllipse(QRectF(4, 4, 32, 32));
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRectF(14, 14, 12, 12));
    } else {
        painter.setPen(QPen(QColor(172, 172, 172), 2));
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRectF(5, 5, 30, 30));
    }
    return image;
}

QImage drawDot(const QColor &colour)
{
    QImage image = transparentImage(16, 16);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(3, 3, 10, 10));
    return image;
}

QImage drawRightChevron(const QColor &colour)
{
    QImage image = transparentImage(16, 16);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({QPointF(6, 3), QPointF(11, 8), QPointF(6, 13)}));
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

// A tray with an arrow rising out of it, in the blue of text buttons: the history's Export button.
QImage drawExport()
{
    QImage image = transparentImage(24, 24);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 133, 242), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({QPointF(4, 13), QPointF(4, 20), QPointF(20, 20), QPointF(20, 13)}));
    painter.drawLine(QPointF(12, 3), QPointF(12, 15));
    painter.drawPolyline(QPolygonF({QPointF(7, 8), QPointF(12, 3), QPointF(17, 8)}));
    return image;
}

// Three blue discs joined by two lines: the head of the export choice.
QImage drawShare()
{
    QImage image = transparentImage(49, 48);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor blue(0, 133, 242);
    const QPointF left(12, 24), top(36, 11), bottom(36, 37);
    painter.setPen(QPen(blue, 3));
    painter.drawLine(left, top);
    painter.drawLine(left, bottom);
    painter.setPen(Qt::NoPen);
    painter.setBrush(blue);
    for (const QPointF &centre : {left, top, bottom})
        painter.drawEllipse(centre, 7, 7);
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
    if (argc != 4) {
        std::fprintf(stderr, "usage: draw-widget-icons <widgets folder> <keyboards folder> <screens folder>\n");
        return 2;
    }
    const bool ok =
        saveAll(QDir(QString::fromLocal8Bit(argv[1])),
                {{QStringLiteral("delete.png"), drawWasteBin()},
                 {QStringLiteral("deleteIcon.png"), drawDeleteBadge()},
                 {QStringLiteral("back.png"), drawBackChevron()},
                 {QStringLiteral("itemSelected.png"), drawSelectedTick()},
                 {QStringLiteral("cloud.png"), drawCloud()},
                 {QStringLiteral("unchecked3.bmp"), drawCheckBox(false)},
                 {QStringLiteral("checked3.bmp"), drawCheckBox(true)},
                 {QStringLiteral("switch-on.png"), drawSwitch(64, 33, true, false)},
                 {QStringLiteral("switch-off.png"), drawSwitch(64, 33, false, false)},
                 {QStringLiteral("switch-on.bmp"), drawSwitch(50, 25, true, true)},
                 {QStringLiteral("switch-off.bmp"), drawSwitch(50, 25, false, true)},
                 {QStringLiteral("notselected.png"), drawLevelButton(false)},
                 {QStringLiteral("selected.png"), drawLevelButton(true)}}) &&
        saveAll(QDir(QString::fromLocal8Bit(argv[2])), {{QStringLiteral("pageUp.png"), drawChevron(true)},
                                                        {QStringLiteral("pageDown.png"), drawChevron(false)},
                                                        {QStringLiteral("space.png"), drawSpaceBar()},
                                                        {QStringLiteral("backspace.png"), drawBackspace()},
                                                        {QStringLiteral("CapsLock.png"), drawShiftArrow(false)},
                                                        {QStringLiteral("CapsLockDn.png"), drawShiftArrow(true)}}) &&
        saveAll(QDir(QString::fromLocal8Bit(argv[3])),
                {{QStringLiteral("home.png"), drawHouse()},
                 {QStringLiteral("positive.png"), drawVerdict(QColor(215, 38, 33), VerdictSign::Plus)},
                 {QStringLiteral("weakpositive.png"), drawVerdict(QColor(247, 177, 0), VerdictSign::Plus)},
                 {QStringLiteral("negative.png"), drawVerdict(QColor(0, 129, 77), VerdictSign::Minus)},
                 {QStringLiteral("invalid.png"), drawVerdict(QColor(120, 120, 120), VerdictSign::Exclamation)},
                 {QStringLiteral("resultPositve.png"), drawDot(QColor(215, 38, 33))},
                 {QStringLiteral("resultNegative.png"), drawDot(QColor(0, 129, 77))},
                 {QStringLiteral("goto.png"), drawRightChevron(QColor(0, 133, 242))},
                 {QStringLiteral("rightDisabled.png"), drawRightChevron(QColor(172, 172, 172))},
                 {QStringLiteral("export.png"), drawExport()},
                 {QStringLiteral("clear.png"), drawWasteBin()},
                 {QStringLiteral("share.png"), drawShare()},
                 {QStringLiteral("checkbox-unchecked.png"), drawCheckBox(false, 36, Qt::transparent)},
                 {QStringLiteral("checkbox-checked.png"), drawCheckBox(true, 36, Qt::transparent)}});
    if (!ok)
        std::fprintf(stderr, "could not write the icons\n");
    return ok ? 0 : 1;
}
