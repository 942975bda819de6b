// draw-widget-icons <src folder>: draws the pictures of the libraries under <src folder>. Those of the touch
// widgets go to widgets/res:
//   delete.png      28 x 28, a grey waste bin: the delete button of an account row
//   deleteIcon.png  16 x 15, a red badge with a white cross: the delete badge of a label
//   back.png        24 x 24, a left-pointing chevron: the back button of the customer screens
//   back-rtl.png    the same chevron pointing right: the back button of a right-to-left language
//   itemSelected.png  20 x 20, a blue tick: the mark of the chosen entry in a list of choices
//   cloud.png       48 x 48, a blue cloud: the head of the network set-up's dialogs
//   unchecked3.bmp, checked3.bmp  44 x 44, a white box, empty or with a blue tick: the shared check-box look
//   switch-on.png, switch-off.png  64 x 33, a toggle, blue with the knob right or grey with it left: the
//                  Wi-Fi dialog's WLAN switch (":/res/开.png", ":/res/关.png") and the temperature switch
//                  (":/res/on.png", ":/res/off.png")
//   switch-on.bmp, switch-off.bmp  50 x 25, the same toggle on light grey: the option switches (":/res/开.bmp",
//                  ":/res/关.bmp")
//   notselected.png, selected.png  40 x 40, a grey ring, or a blue disc with a white centre: a level button
// those of the full keyboard's keys to keyboards/res:
//   pageUp.png, pageDown.png  14 x 24, a chevron: the candidate page keys
//   space.png                 26 x 11, an open bracket: the space key
//   backspace.png             30 x 30, a left-pointing tag with a cross: the delete keys
//   CapsLock.png, CapsLockDn.png  20 x 20, an upward arrow, outlined and filled: the Shift key
// those of the customer screens to customerscreens/res:
//   home.png        24 x 24, a house: the back button of a page that leads home
//   help.png        24 x 24, a ringed question mark: the help button of a page
//   positive.png, weakpositive.png, negative.png, invalid.png  48 x 48, a disc with a plus (red, amber), a
//                   minus (green) or an exclamation mark (grey): the verdict of a result
//   resultPositve.png, resultNegative.png  16 x 16, a red or green dot: the mark beside a result line
//   goto.png, rightDisabled.png, rightEnabled.png  16 x 16, a right-pointing chevron, blue, grey or white: a text
//                   button that opens a page; the grey one also ends a menu row, the white one sits on blue
//   goto-rtl.png, rightDisabled-rtl.png, rightEnabled-rtl.png  the same chevrons pointing left, for a
//                   right-to-left language
//   warning1.png, warning2.png  28 x 24, an amber warning triangle, filled or outlined: the temperature check's
//                   caution and the home page's verification banner
//   arrow3.png      24 x 24, a grey downward chevron: the drop-down button of a combo box
//   scrollBar_top.png, scrollBar_bottom.png  20 x 20, a small grey triangle: the step buttons of a scroll bar
//   logo2.png       234 x 113, a blue test cassette with its read window: the home page's mark
//   InsertThermometer.png  308 x 187, a probe thermometer sliding into the reader's card slot
//   InsertCassette.png  296 x 180, a test cassette sliding into the reader's card slot
//   warning.png, guidance.png  49 x 48, an amber disc with "!" or a blue disc with "i": the verification
//                   dialogs' heads
//   checkIcon.png   48 x 48, a blue disc with a white tick: the head of the result page's mark question
//   export.png      24 x 24, a blue tray with a rising arrow: the history's Export button
//   clear.png       28 x 28, the grey waste bin: the history's Clear button
//   share.png       49 x 48, three blue discs joined by lines: the head of the export choice
//   checkbox-unchecked.png, checkbox-checked.png  36 x 36, the check box on transparent ground: the record
//                   search's check boxes
// those of the base settings to basesettings/res:
//   ba.png, bb.png, bc.png, bd.png  40 x 40, white: a gear, sliders, a spanner, a works: the four tabs
//   arrow.bmp       16 x 16, a grey downward chevron on white: the drop-down button of a combo box
// those of the QC screens to qcscreens/res:
//   details.png     40 x 36, a blue sheet with three text lines, on transparent ground: the detail button of a
//                   QC record row (stretched over the button)
// and those of the main window to app/res:
//   <page>-idle.png, <page>-shown.png  60 x 60, light grey or white: the tool bar's single test (a cassette),
//                   batch test (three cassettes), items (a list), history (a clock) and settings (a gear)
//   batch-test-tile-idle.bmp, batch-test-tile-shown.bmp  100 x 95, the batch picture on dark grey or blue
//   usb-stick.png   32 x 32, a USB stick: a drive is plugged in
//   wifi.png, net-error.png, wired.png  36 x 36, blue Wi-Fi arcs, grey arcs with a red cross, or three linked
//                   boxes: the network state
//   loading.gif     32 x 32, 12 frames of 80 ms, looping: a ring of blue spokes whose darkest spoke turns
//                   clockwise; the busy indicator of the customer screens (Qt writes no GIF: gifwriter.cpp)
// Run it with QT_QPA_PLATFORM=offscreen and commit the files it writes.

#include "gifwriter.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPair>
#include <QPolygonF>
#include <QTransform>
#include <QtMath>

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

// A round "?" in the captions' dark grey, drawn as strokes so no font is needed.
QImage drawHelpMark()
{
    QImage image = transparentImage(24, 24);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(51, 51, 51), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawEllipse(QRectF(2, 2, 20, 20));
    QPainterPath hook;
    hook.moveTo(8.5, 9);
    hook.arcTo(QRectF(8.5, 5.5, 7, 7), 180, -270); // over the top and round to the bowl's foot
    hook.lineTo(12, 14.5);
    painter.drawPath(hook);
    painter.setPen(QPen(QColor(51, 51, 51), 2.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawPoint(QPointF(12, 17.5));
    return image;
}

// A triangle with an exclamation mark: amber and filled, or outlined in amber for a white banner.
QImage drawWarningSign(bool filled)
{
    QImage image = transparentImage(28, 24);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor amber(247, 177, 0);
    const QPolygonF triangle({QPointF(14, 2), QPointF(26.5, 22.5), QPointF(1.5, 22.5)});
    if (filled) {
        painter.setPen(QPen(amber, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(amber);
    } else {
        painter.setPen(QPen(amber, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    painter.drawPolygon(triangle);
    const QColor mark = filled ? QColor(Qt::white) : amber;
    painter.setPen(QPen(mark, 2.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(14, 9), QPointF(14, 15));
    painter.drawPoint(QPointF(14, 19));
    return image;
}

// A downward chevron in the combo boxes' border grey, drawn in a 24 x 24 space. A BMP keeps no transparency, so
// the opaque variant sits on the white of the base edition's forms.
QImage drawDropDownArrow(int size, bool opaque)
{
    QImage image = transparentImage(size, size);
    if (opaque) {
        image = QImage(size, size, QImage::Format_RGB32);
        image.fill(Qt::white);
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 24.0, size / 24.0);
    painter.setPen(QPen(QColor(89, 89, 89), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({QPointF(5, 9), QPointF(12, 16), QPointF(19, 9)}));
    return image;
}

// A small solid triangle for the step buttons at either end of a scroll bar.
QImage drawScrollStep(bool up)
{
    QImage image = transparentImage(20, 20);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(89, 89, 89));
    if (up)
        painter.drawPolygon(QPolygonF({QPointF(10, 6), QPointF(15.5, 13), QPointF(4.5, 13)}));
    else
        painter.drawPolygon(QPolygonF({QPointF(4.5, 7), QPointF(15.5, 7), QPointF(10, 14)}));
    return image;
}

// The home page's mark: a blue test cassette with its sample well and a read window showing two lines.
QImage drawCassetteLogo()
{
    QImage image = transparentImage(234, 113);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor blue(0, 133, 242);
    painter.setPen(Qt::NoPen);
    painter.setBrush(blue);
    painter.drawRoundedRect(QRectF(12, 28, 210, 57), 28.5, 28.5);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(50, 56.5), 14, 14);
    painter.drawRoundedRect(QRectF(92, 43, 102, 27), 8, 8);
    painter.setBrush(blue);
    painter.drawEllipse(QPointF(50, 56.5), 7, 7);
    painter.drawRect(QRectF(125, 47, 6, 19)); // control line
    painter.setBrush(QColor(215, 38, 33));
    painter.drawRect(QRectF(155, 47, 6, 19));                                    // test line
    painter.setPen(QPen(QColor(204, 231, 252), 3, Qt::SolidLine, Qt::RoundCap)); // flow from well to window
    painter.drawLine(QPointF(72, 56.5), QPointF(82, 56.5));
    return image;
}

// The reader seen from the side, low at the front (left) with its card slot at y 140, rising towards the
// screen at the back; spans x 148 to 296 and y 46 to 172.
void readerSide(QPainter &painter)
{
    const QColor bodyGrey(232, 232, 232);
    const QColor edgeGrey(172, 172, 172);
    const QColor darkGrey(89, 89, 89);
    QPainterPath body;
    body.moveTo(150, 168);
    body.lineTo(150, 96);
    body.quadTo(150, 90, 156, 88);
    body.lineTo(270, 52);
    body.quadTo(296, 46, 296, 62);
    body.lineTo(296, 168);
    body.closeSubpath();
    painter.setPen(QPen(edgeGrey, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(bodyGrey);
    painter.drawPath(body);
    painter.setPen(QPen(darkGrey, 5, Qt::SolidLine, Qt::RoundCap)); // screen on the sloped top
    painter.drawLine(QPointF(196, 79), QPointF(262, 59));
    painter.setPen(Qt::NoPen);
    painter.setBrush(darkGrey);
    painter.drawRoundedRect(QRectF(160, 166, 22, 6), 2, 2); // feet
    painter.drawRoundedRect(QRectF(266, 166, 22, 6), 2, 2);
    painter.setBrush(QColor(51, 51, 51));
    painter.drawRect(QRectF(148, 132, 6, 16)); // slot opening
}

// The thermometer page's guide, seen from the side: a probe thermometer whose probe slides into the card slot
// at the front of the reader; the part of the probe inside the incubation area is dashed, a blue arrow shows
// the way in.
QImage drawThermometerInsertion()
{
    QImage image = transparentImage(308, 187);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor blue(0, 133, 242);
    painter.translate(0, -18); // the drawing below spans y 46 to 172: centre it

    readerSide(painter);

    // Incubation area inside, with the inserted probe dashed.
    painter.setPen(QPen(blue, 1.5, Qt::DashLine));
    painter.setBrush(QColor(0, 133, 242, 28));
    painter.drawRoundedRect(QRectF(158, 128, 104, 24), 4, 4);
    painter.setPen(QPen(QColor(120, 120, 120), 4, Qt::DashLine, Qt::FlatCap));
    painter.drawLine(QPointF(154, 140), QPointF(236, 140));

    // Thermometer: a white head with a display window, its probe reaching the slot.
    painter.setPen(QPen(QColor(120, 120, 120), 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(66, 140), QPointF(148, 140));
    painter.setPen(QPen(blue, 2));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(12, 116, 56, 48), 8, 8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(204, 231, 252));
    painter.drawRoundedRect(QRectF(20, 124, 40, 20), 3, 3);
    painter.setBrush(blue);
    painter.drawEllipse(QPointF(40, 154), 4, 4); // button

    // The way in.
    painter.setPen(QPen(blue, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(QPointF(82, 108), QPointF(126, 108));
    painter.drawPolyline(QPolygonF({QPointF(116, 98), QPointF(128, 108), QPointF(116, 118)}));
    return image;
}

// The verification page's guide: a test cassette sliding into the reader's card slot, its part inside the
// reader dashed, a blue arrow for the way in.
QImage drawCassetteInsertion()
{
    QImage image = transparentImage(296, 180);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor blue(0, 133, 242);
    painter.translate(-6, -19); // the drawing below spans x 12 to 296 and y 46 to 172: centre it

    readerSide(painter);
    painter.setPen(QPen(blue, 1.5, Qt::DashLine));
    painter.setBrush(QColor(0, 133, 242, 28));
    painter.drawRoundedRect(QRectF(154, 131, 70, 18), 4, 4); // the cassette's part already inside

    // The cassette seen from above, tilted into the side view: well and read window with two lines.
    painter.setPen(Qt::NoPen);
    painter.setBrush(blue);
    painter.drawRoundedRect(QRectF(18, 127, 128, 26), 13, 13);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(38, 140), 7, 7);
    painter.drawRoundedRect(QRectF(66, 133, 58, 14), 4, 4);
    painter.setBrush(blue);
    painter.drawRect(QRectF(84, 135, 3, 10));
    painter.setBrush(QColor(215, 38, 33));
    painter.drawRect(QRectF(102, 135, 3, 10));

    // The way in.
    painter.setPen(QPen(blue, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(QPointF(82, 108), QPointF(126, 108));
    painter.drawPolyline(QPolygonF({QPointF(116, 98), QPointF(128, 108), QPointF(116, 118)}));
    return image;
}

// The head of the verification dialogs: a disc with a white mark, an amber "!" (the prompt to run a
// verification) or a blue "i" (the guidance on its results), drawn as strokes so no font is needed.
QImage drawDialogBadge(bool warning)
{
    QImage image = transparentImage(49, 48);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(warning ? QColor(247, 177, 0) : QColor(0, 133, 242));
    painter.drawEllipse(QRectF(2.5, 2, 44, 44));
    painter.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
    if (warning) {
        painter.drawLine(QPointF(24.5, 12), QPointF(24.5, 27));
        painter.drawPoint(QPointF(24.5, 35));
    } else {
        painter.drawPoint(QPointF(24.5, 13));
        painter.drawLine(QPointF(24.5, 21), QPointF(24.5, 35));
    }
    return image;
}

QImage drawCheckBadge()
{
    QImage image = transparentImage(48, 48);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 133, 242));
    painter.drawEllipse(QRectF(2, 2, 44, 44));
    painter.setPen(QPen(Qt::white, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({QPointF(13, 24.5), QPointF(21, 32), QPointF(35, 16)}));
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

// Pictures of the main window's tool bar and the settings container's tabs: white line art in a 60 x 60 space,
// drawn on the buttons' dark, grey or blue backgrounds.
using Glyph = void (*)(QPainter &painter, const QColor &ink);

QImage drawGlyph(int size, const QColor &ink, Glyph glyph)
{
    QImage image = transparentImage(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 60.0, size / 60.0);
    glyph(painter, ink);
    return image;
}

QPen glyphPen(const QColor &ink, qreal width = 3.5)
{
    return QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// One test cassette standing upright: sample well at the top, read window with two lines below it.
void cassetteAt(QPainter &painter, const QColor &ink, const QRectF &outline)
{
    const qreal w = outline.width();
    painter.setPen(glyphPen(ink, w > 16 ? 3.5 : 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(outline, w / 3, w / 3);
    painter.drawEllipse(QPointF(outline.center().x(), outline.top() + w * 0.55), w * 0.2, w * 0.2);
    const QRectF window(outline.left() + w * 0.3, outline.top() + outline.height() * 0.45, w * 0.4,
                        outline.height() * 0.4);
    painter.drawRect(window);
    painter.setPen(glyphPen(ink, 2));
    painter.drawLine(QPointF(window.left() + 1, window.top() + window.height() / 3),
                     QPointF(window.right() - 1, window.top() + window.height() / 3));
    painter.drawLine(QPointF(window.left() + 1, window.top() + 2 * window.height() / 3),
                     QPointF(window.right() - 1, window.top() + 2 * window.height() / 3));
}

void singleTestGlyph(QPainter &painter, const QColor &ink)
{
    cassetteAt(painter, ink, QRectF(20, 5, 20, 50));
}

void batchTestGlyph(QPainter &painter, const QColor &ink)
{
    for (qreal x : {6.0, 23.5, 41.0})
        cassetteAt(painter, ink, QRectF(x, 9, 13, 42));
}

void itemListGlyph(QPainter &painter, const QColor &ink)
{
    painter.setPen(glyphPen(ink));
    for (qreal y : {14.0, 30.0, 46.0}) {
        painter.drawRect(QRectF(8, y - 4, 8, 8));
        painter.drawLine(QPointF(24, y), QPointF(52, y));
    }
}

void historyGlyph(QPainter &painter, const QColor &ink)
{
    painter.setPen(glyphPen(ink));
    painter.drawArc(QRectF(8, 8, 44, 44), 120 * 16, 300 * 16); // a clock face open at the top left
    painter.drawPolyline(QPolygonF({QPointF(9, 10), QPointF(17, 12), QPointF(15, 20)})); // turning back
    painter.drawPolyline(QPolygonF({QPointF(30, 18), QPointF(30, 30), QPointF(39, 36)}));
}

QPainterPath gearPath(const QPointF &centre, qreal outer, qreal inner, qreal hole)
{
    QPainterPath teeth;
    teeth.setFillRule(Qt::WindingFill);
    teeth.addEllipse(centre, inner, inner);
    for (int i = 0; i < 8; ++i) {
        QTransform turn;
        turn.translate(centre.x(), centre.y());
        turn.rotate(i * 45);
        QPainterPath tooth;
        tooth.addRoundedRect(QRectF(-4.5, -outer, 9, outer), 2, 2);
        teeth.addPath(turn.map(tooth));
    }
    QPainterPath middle;
    middle.addEllipse(centre, hole, hole);
    return teeth.simplified().subtracted(middle);
}

void settingsGlyph(QPainter &painter, const QColor &ink)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPath(gearPath(QPointF(30, 30), 24, 17, 7));
}

void functionsGlyph(QPainter &painter, const QColor &ink)
{
    const qreal knobs[] = {20, 38, 28};
    for (int row = 0; row < 3; ++row) {
        const qreal y = 14 + row * 16;
        painter.setPen(glyphPen(ink));
        painter.drawLine(QPointF(8, y), QPointF(52, y));
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawEllipse(QPointF(knobs[row], y), 6, 6);
    }
}

void toolsGlyph(QPainter &painter, const QColor &ink)
{
    // A spanner lying from bottom left to top right: a round head with an open jaw on a straight handle.
    painter.translate(30, 30);
    painter.rotate(-45);
    QPainterPath spanner;
    spanner.setFillRule(Qt::WindingFill);
    spanner.addEllipse(QPointF(14, 0), 12, 12);
    spanner.addRoundedRect(QRectF(-26, -4.5, 40, 9), 4.5, 4.5);
    QPainterPath jaw;
    jaw.addRect(QRectF(16, -5, 12, 10));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPath(spanner.simplified().subtracted(jaw));
}

void factoryGlyph(QPainter &painter, const QColor &ink)
{
    // A works with a saw-tooth roof, a chimney and a row of windows.
    QPainterPath works;
    works.addPolygon(
        QPolygonF({QPointF(6, 52), QPointF(6, 28), QPointF(18, 20), QPointF(18, 28), QPointF(30, 20), QPointF(30, 28),
                   QPointF(42, 20), QPointF(42, 8), QPointF(50, 8), QPointF(50, 52), QPointF(6, 52)}));
    QPainterPath windows;
    for (qreal x : {12.0, 24.0, 36.0})
        windows.addRect(QRectF(x, 36, 6, 6));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPath(works.subtracted(windows));
}

// The batch button of the raw form paints its picture as a border image: the glyph on the button's colour.
QImage drawToolBarTile(const QColor &background)
{
    QImage image(100, 95, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.drawImage(QPointF(25, 8), drawGlyph(50, Qt::white, batchTestGlyph));
    return image;
}

// Status pictures of the main window's top bar, drawn in its dark grey text colour or the screens' blue.
QImage drawUsbStick()
{
    QImage image = transparentImage(32, 32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink(60, 60, 60);
    painter.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawRect(QRectF(12, 3, 8, 8)); // connector
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawRoundedRect(QRectF(9, 11, 14, 19), 3, 3);
    painter.drawRect(QRectF(14, 5.5, 1.5, 2.5));
    painter.drawRect(QRectF(16.5, 5.5, 1.5, 2.5));
    return image;
}

void wifiArcs(QPainter &painter, const QColor &ink)
{
    painter.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
    const QPointF base(18, 28);
    for (qreal radius : {8.0, 15.0, 22.0})
        painter.drawArc(QRectF(base.x() - radius, base.y() - radius, 2 * radius, 2 * radius), 45 * 16, 90 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawEllipse(base, 2.5, 2.5);
}

QImage drawWifiSignal(bool error)
{
    QImage image = transparentImage(36, 36);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    wifiArcs(painter, error ? QColor(172, 172, 172) : QColor(0, 133, 242));
    if (error) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(215, 38, 33));
        painter.drawEllipse(QRectF(21, 21, 14, 14));
        painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(25, 25), QPointF(31, 31));
        painter.drawLine(QPointF(31, 25), QPointF(25, 31));
    }
    return image;
}

QImage drawWiredNetwork()
{
    QImage image = transparentImage(36, 36);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor blue(0, 133, 242);
    painter.setPen(QPen(blue, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(QPointF(18, 13), QPointF(18, 19));
    painter.drawPolyline(QPolygonF({QPointF(8, 24), QPointF(8, 19), QPointF(28, 19), QPointF(28, 24)}));
    painter.setPen(Qt::NoPen);
    painter.setBrush(blue);
    painter.drawRoundedRect(QRectF(12, 3, 12, 10), 2, 2);
    painter.drawRoundedRect(QRectF(2, 24, 12, 10), 2, 2);
    painter.drawRoundedRect(QRectF(22, 24, 12, 10), 2, 2);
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

// A sheet with a folded corner and three lines of text, in the blue of text buttons: a row's detail button.
QImage drawDetails()
{
    QImage image = transparentImage(40, 36);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor blue(0, 133, 242);
    painter.setPen(QPen(blue, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolygon(QPolygonF({QPointF(11, 4), QPointF(24, 4), QPointF(30, 10), QPointF(30, 32), QPointF(11, 32)}));
    painter.drawPolyline(QPolygonF({QPointF(24, 4), QPointF(24, 10), QPointF(30, 10)}));
    for (const qreal y : {16.0, 21.0, 26.0})
        painter.drawLine(QPointF(15, y), QPointF(26, y));
    return image;
}

// GIF pixels are opaque or transparent: edge pixels at least half covered are blended onto the pages' white,
// in a few coverage steps so the frames share a small palette; the rest vanish.
QImage flattenOnWhite(const QImage &image)
{
    constexpr int kCoverageSteps = 8;
    QImage flat = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < flat.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(flat.scanLine(y));
        for (int x = 0; x < flat.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            if (alpha < 128) {
                line[x] = qRgba(0, 0, 0, 0);
                continue;
            }
            const int cover = (alpha * kCoverageSteps + 127) / 255;
            const auto blend = [&](int channel) {
                return (channel * cover + 255 * (kCoverageSteps - cover) + kCoverageSteps / 2) / kCoverageSteps;
            };
            line[x] = qRgb(blend(qRed(line[x])), blend(qGreen(line[x])), blend(qBlue(line[x])));
        }
    }
    return flat;
}

QList<QImage> drawSpinnerFrames(const QColor &ink)
{
    constexpr int kSpokes = 12;
    constexpr qreal kCentre = 16;
    QList<QImage> frames;
    for (int frame = 0; frame < kSpokes; ++frame) {
        QImage image = transparentImage(32, 32);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int spoke = 0; spoke < kSpokes; ++spoke) {
            // The head spoke is darkest; those further behind it fade towards white.
            const int age = (frame - spoke + kSpokes) % kSpokes;
            const qreal strength = 1.0 - 0.8 * age / (kSpokes - 1);
            const QColor colour = QColor::fromRgbF(1 - strength * (1 - ink.redF()), 1 - strength * (1 - ink.greenF()),
                                                   1 - strength * (1 - ink.blueF()));
            painter.setPen(QPen(colour, 2.6, Qt::SolidLine, Qt::RoundCap));
            const qreal angle = qDegreesToRadians(360.0 * spoke / kSpokes);
            const QPointF direction(qSin(angle), -qCos(angle));
            painter.drawLine(QPointF(kCentre, kCentre) + 8 * direction, QPointF(kCentre, kCentre) + 14 * direction);
        }
        painter.end();
        frames << flattenOnWhite(image);
    }
    return frames;
}

bool saveAnimation(const QString &path, const QList<QImage> &frames, int delayMs)
{
    QString error;
    const QByteArray gif = encodeLoopingGif(frames, delayMs, &error);
    QFile file(path);
    if (gif.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(gif) != gif.size()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error.isEmpty() ? file.errorString() : error));
        return false;
    }
    return true;
}

bool saveAll(const QDir &folder, const QList<QPair<QString, QImage>> &images)
{
    if (!folder.mkpath(QStringLiteral(".")))
        return false;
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
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw-widget-icons <src folder>\n");
        return 2;
    }
    const QDir src(QString::fromLocal8Bit(argv[1]));
    const QColor blue(0, 133, 242);
    const QColor white(Qt::white);
    const QColor idle(214, 214, 214); // tool-bar pictures of the pages not shown
    const bool ok =
        saveAll(QDir(src.filePath(QStringLiteral("widgets/res"))),
                {{QStringLiteral("delete.png"), drawWasteBin()},
                 {QStringLiteral("deleteIcon.png"), drawDeleteBadge()},
                 {QStringLiteral("back.png"), drawBackChevron()},
                 {QStringLiteral("back-rtl.png"), drawBackChevron().mirrored(true, false)},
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
        saveAll(QDir(src.filePath(QStringLiteral("keyboards/res"))),
                {{QStringLiteral("pageUp.png"), drawChevron(true)},
                 {QStringLiteral("pageDown.png"), drawChevron(false)},
                 {QStringLiteral("space.png"), drawSpaceBar()},
                 {QStringLiteral("backspace.png"), drawBackspace()},
                 {QStringLiteral("CapsLock.png"), drawShiftArrow(false)},
                 {QStringLiteral("CapsLockDn.png"), drawShiftArrow(true)}}) &&
        saveAll(
            QDir(src.filePath(QStringLiteral("customerscreens/res"))),
            {{QStringLiteral("home.png"), drawHouse()},
             {QStringLiteral("positive.png"), drawVerdict(QColor(215, 38, 33), VerdictSign::Plus)},
             {QStringLiteral("weakpositive.png"), drawVerdict(QColor(247, 177, 0), VerdictSign::Plus)},
             {QStringLiteral("negative.png"), drawVerdict(QColor(0, 129, 77), VerdictSign::Minus)},
             {QStringLiteral("invalid.png"), drawVerdict(QColor(120, 120, 120), VerdictSign::Exclamation)},
             {QStringLiteral("resultPositve.png"), drawDot(QColor(215, 38, 33))},
             {QStringLiteral("resultNegative.png"), drawDot(QColor(0, 129, 77))},
             {QStringLiteral("goto.png"), drawRightChevron(blue)},
             {QStringLiteral("rightDisabled.png"), drawRightChevron(QColor(172, 172, 172))},
             {QStringLiteral("rightEnabled.png"), drawRightChevron(white)},
             {QStringLiteral("goto-rtl.png"), drawRightChevron(blue).mirrored(true, false)},
             {QStringLiteral("rightDisabled-rtl.png"), drawRightChevron(QColor(172, 172, 172)).mirrored(true, false)},
             {QStringLiteral("rightEnabled-rtl.png"), drawRightChevron(white).mirrored(true, false)},
             {QStringLiteral("help.png"), drawHelpMark()},
             {QStringLiteral("warning1.png"), drawWarningSign(true)},
             {QStringLiteral("warning2.png"), drawWarningSign(false)},
             {QStringLiteral("arrow3.png"), drawDropDownArrow(24, false)},
             {QStringLiteral("scrollBar_top.png"), drawScrollStep(true)},
             {QStringLiteral("scrollBar_bottom.png"), drawScrollStep(false)},
             {QStringLiteral("logo2.png"), drawCassetteLogo()},
             {QStringLiteral("InsertThermometer.png"), drawThermometerInsertion()},
             {QStringLiteral("InsertCassette.png"), drawCassetteInsertion()},
             {QStringLiteral("warning.png"), drawDialogBadge(true)},
             {QStringLiteral("guidance.png"), drawDialogBadge(false)},
             {QStringLiteral("checkIcon.png"), drawCheckBadge()},
             {QStringLiteral("export.png"), drawExport()},
             {QStringLiteral("clear.png"), drawWasteBin()},
             {QStringLiteral("share.png"), drawShare()},
             {QStringLiteral("checkbox-unchecked.png"), drawCheckBox(false, 36, Qt::transparent)},
             {QStringLiteral("checkbox-checked.png"), drawCheckBox(true, 36, Qt::transparent)}}) &&
        saveAll(QDir(src.filePath(QStringLiteral("qcscreens/res"))),
                {{QStringLiteral("details.png"), drawDetails()}}) &&
        saveAnimation(src.filePath(QStringLiteral("customerscreens/res/loading.gif")), drawSpinnerFrames(blue), 80) &&
        saveAll(QDir(src.filePath(QStringLiteral("basesettings/res"))),
                {{QStringLiteral("ba.png"), drawGlyph(40, white, settingsGlyph)},
                 {QStringLiteral("bb.png"), drawGlyph(40, white, functionsGlyph)},
                 {QStringLiteral("bc.png"), drawGlyph(40, white, toolsGlyph)},
                 {QStringLiteral("bd.png"), drawGlyph(40, white, factoryGlyph)},
                 {QStringLiteral("arrow.bmp"), drawDropDownArrow(16, true)}}) &&
        saveAll(QDir(src.filePath(QStringLiteral("app/res"))),
                {{QStringLiteral("single-test-idle.png"), drawGlyph(60, idle, singleTestGlyph)},
                 {QStringLiteral("single-test-shown.png"), drawGlyph(60, white, singleTestGlyph)},
                 {QStringLiteral("batch-test-idle.png"), drawGlyph(60, idle, batchTestGlyph)},
                 {QStringLiteral("batch-test-shown.png"), drawGlyph(60, white, batchTestGlyph)},
                 {QStringLiteral("items-idle.png"), drawGlyph(60, idle, itemListGlyph)},
                 {QStringLiteral("items-shown.png"), drawGlyph(60, white, itemListGlyph)},
                 {QStringLiteral("history-idle.png"), drawGlyph(60, idle, historyGlyph)},
                 {QStringLiteral("history-shown.png"), drawGlyph(60, white, historyGlyph)},
                 {QStringLiteral("settings-idle.png"), drawGlyph(60, idle, settingsGlyph)},
                 {QStringLiteral("settings-shown.png"), drawGlyph(60, white, settingsGlyph)},
                 {QStringLiteral("batch-test-tile-idle.bmp"), drawToolBarTile(QColor(61, 61, 61))},
                 {QStringLiteral("batch-test-tile-shown.bmp"), drawToolBarTile(blue)},
                 {QStringLiteral("usb-stick.png"), drawUsbStick()},
                 {QStringLiteral("wifi.png"), drawWifiSignal(false)},
                 {QStringLiteral("net-error.png"), drawWifiSignal(true)},
                 {QStringLiteral("wired.png"), drawWiredNetwork()}});
    if (!ok)
        std::fprintf(stderr, "could not write the icons\n");
    return ok ? 0 : 1;
}
