#pragma once

#include "flowfixture.h"
#include "screengrab.h"
#include "shippedtranslations.h"

#include "app/startup.h"
#include "core/globals.h"
#include "core/languagepacks.h"
#include "widgets/ktlineedit.h"
#include "widgets/textfit.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextLayout>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

// The fit check: the shipped languages' texts against the room their labels and buttons give at 800 x 480.
namespace readertest {

// How much of `widget`'s width its parents let show up to `root`. A scroll area's viewport does not count:
// what it hides is a scroll away.
inline int shownWidth(const QWidget &widget, const QWidget &root)
{
    const QRect place(widget.mapTo(&root, QPoint(0, 0)), widget.size());
    QRect shown = place;
    for (const QWidget *parent = widget.parentWidget(); parent && parent != &root; parent = parent->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(parent->parentWidget()) &&
            parent->objectName() == QLatin1String("qt_scrollarea_viewport"))
            return widget.width();
        shown &= QRect(parent->mapTo(&root, QPoint(0, 0)), parent->size());
    }
    shown &= root.rect();
    return shown.isEmpty() ? widget.width() : shown.width();
}

// The part of `widget` (in its own coordinates) that its parents let show up to `root`, as shownWidth counts it.
inline QRect shownRect(const QWidget &widget, const QWidget &root)
{
    QRect shown = widget.rect();
    for (const QWidget *parent = widget.parentWidget(); parent && parent != &root; parent = parent->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(parent->parentWidget()) &&
            parent->objectName() == QLatin1String("qt_scrollarea_viewport"))
            return shown;
        shown &= QRect(-widget.mapTo(parent, QPoint(0, 0)), parent->size());
    }
    if (&widget != &root)
        return shown & QRect(-widget.mapTo(&root, QPoint(0, 0)), root.size());
    return shown;
}

// The widest line of `text` drawn in `font`, a rich text as laid out without wrapping.
inline int textWidth(const QString &text, const QFont &font)
{
    if (Qt::mightBeRichText(text)) {
        QTextDocument document;
        document.setDocumentMargin(0);
        document.setDefaultFont(font);
        document.setHtml(text);
        return int(document.idealWidth());
    }
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString &line : text.split(QRegularExpression(QStringLiteral("[\n\\x{2028}]"))))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The ink of the glyphs of `line` laid out at `origin`: what a person sees of them, each glyph in the font it is
// drawn in (a fallback font's included), side bearings and descenders counted.
inline QRectF glyphInk(const QTextLine &line, const QPointF &origin)
{
    QRectF ink;
    for (const QGlyphRun &run : line.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QVector<quint32> glyphs = run.glyphIndexes();
        const QVector<QPointF> positions = run.positions();
        for (int g = 0; g < glyphs.size(); ++g) {
            const QRectF box = font.boundingRect(glyphs.at(g));
            if (!box.isEmpty())
                ink |= box.translated(positions.at(g) + origin);
        }
    }
    return ink;
}

// Where the glyphs of a plain `text` land when a label or button draws it into `rect` with `flags` (alignment,
// turned about for `direction` unless it is absolute; Qt::TextWordWrap, Qt::TextShowMnemonic), as QPainter lays
// such a text out: lines one under the other, the
// block aligned in `rect` and each line in its width; a text larger than `rect` reaches out of it.
inline QRectF drawnInk(QString text, const QFont &font, const QRect &rect, int flags, Qt::LayoutDirection direction)
{
    if (flags & Qt::TextShowMnemonic)
        text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    const bool wrap = flags & Qt::TextWordWrap;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    option.setTextDirection(direction);
    if (!wrap)
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    const qreal leading = QFontMetricsF(font).leading();
    qreal height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrap ? std::max<qreal>(0, rect.width()) : 0x01000000);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    const int aligned =
        QStyle::visualAlignment(direction, Qt::Alignment(flags & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)));
    qreal top = rect.y();
    if (aligned & Qt::AlignBottom)
        top += rect.height() - height;
    else if (aligned & Qt::AlignVCenter)
        top += (rect.height() - height) / 2;
    QRectF ink;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        qreal left = rect.x();
        if (aligned & Qt::AlignRight)
            left += rect.width() - line.horizontalAdvance();
        else if (aligned & Qt::AlignHCenter)
            left += (rect.width() - line.horizontalAdvance()) / 2;
        ink |= glyphInk(line, QPointF(left, top));
    }
    return ink;
}

// Where the glyphs of a label's rich text land: the document laid out in the label's contents as the label lays
// it out (no margin, its width, wrapped when the label wraps), from the top or centred when it is shorter.
inline QRectF richTextInk(const QLabel &label, QTextDocument &document)
{
    const QRect contents = labelContents(label);
    document.setDefaultFont(label.font());
    document.setHtml(label.text());
    QTextOption option = document.defaultTextOption();
    option.setAlignment(label.alignment());
    option.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    document.setDefaultTextOption(option);
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setMargin(0);
    document.rootFrame()->setFrameFormat(frame);
    document.setTextWidth(contents.width());
    const qreal height = document.documentLayout()->documentSize().height();
    qreal top = contents.y();
    if (label.alignment() & Qt::AlignVCenter)
        top += std::max<qreal>((contents.height() - height) / 2, 0);
    else if (label.alignment() & Qt::AlignBottom)
        top += std::max<qreal>(contents.height() - height, 0);
    QRectF ink;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout &layout = *block.layout();
        for (int i = 0; i < layout.lineCount(); ++i)
            ink |= glyphInk(layout.lineAt(i), QPointF(contents.x(), top) + layout.position());
    }
    return ink;
}

// The widest piece of `text` a wrapped line cannot break, between two of Unicode's line-break opportunities: a
// word of a language written with spaces, a single Chinese character, a word up to its hyphen.
inline int widestUnbreakable(const QString &text, const QFontMetrics &metrics)
{
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    int widest = 0;
    int start = 0;
    while (breaks.toNextBoundary() != -1) {
        const int end = breaks.position();
        widest = std::max(widest, metrics.horizontalAdvance(text.mid(start, end - start).trimmed()));
        start = end;
    }
    return widest;
}

// Where `ink` leaves `shown` (both in the widget's coordinates), by whole pixels at each edge: "left 3 bottom 2";
// empty when it stays inside. Anti-aliasing's fraction of a pixel at an edge is not a cut.
inline QString cutEdges(const QRectF &ink, const QRect &shown)
{
    if (ink.isEmpty() || shown.isEmpty())
        return QString();
    QStringList edges;
    const auto edge = [&](const char *name, qreal by) {
        if (by >= 1)
            edges << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(std::floor(by));
    };
    edge("left", shown.left() - ink.left());
    edge("right", ink.right() - (shown.right() + 1));
    edge("top", shown.top() - ink.top());
    edge("bottom", ink.bottom() - (shown.bottom() + 1));
    return edges.join(QLatin1Char(' '));
}

// Where a group box's style draws its title, in the box's coordinates, with the flags it draws it with: the
// style's own place for the label (a style sheet's "QGroupBox::title" among it).
inline QRect groupBoxTitleRect(const QGroupBox &box, int &flags)
{
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.textAlignment = box.alignment();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box.isCheckable()) {
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
        option.state |= box.isChecked() ? QStyle::State_On : QStyle::State_Off;
    }
    if (box.isFlat())
        option.features |= QStyleOptionFrame::Flat;
    option.textColor =
        QColor::fromRgba(QRgb(box.style()->styleHint(QStyle::SH_GroupBox_TextLabelColor, &option, &box)));
    flags = Qt::TextShowMnemonic | int(box.alignment());
    if (!(flags & Qt::AlignHorizontal_Mask))
        flags |= Qt::AlignLeft;
    return box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
}

// What a person sees of a picture on `widget`: a label's pixmap or a style sheet's picture (a "border-image"
// fills the widget, an "image" sits in its middle at its own size), a button's icon with no caption beside it.
// Empty for a widget that shows no picture or also shows a text (its text is measured on its own).
inline QRect pictureRect(const QWidget &widget)
{
    const QString sheet = widget.styleSheet();
    if (const auto *label = qobject_cast<const QLabel *>(&widget)) {
        if (!label->text().isEmpty())
            return QRect();
        if (!label->pixmap(Qt::ReturnByValue).isNull())
            return label->rect();
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(&widget)) {
        if (!button->text().isEmpty())
            return QRect();
        if (!button->icon().isNull()) {
            QSize size = button->iconSize();
            return QRect(QPoint((button->width() - size.width()) / 2, (button->height() - size.height()) / 2), size);
        }
    } else {
        return QRect();
    }
    if (sheet.contains(QLatin1String("border-image")))
        return widget.rect();
    const QRegularExpressionMatch image =
        QRegularExpression(QStringLiteral("(?:^|[;{\\s])image\\s*:\\s*url\\(([^)]+)\\)")).match(sheet);
    if (!image.hasMatch())
        return QRect();
    QSize size = QPixmap(image.captured(1)).size();
    if (size.width() > widget.width() || size.height() > widget.height())
        size.scale(widget.size(), Qt::KeepAspectRatio);
    // "image-position" places it as a text's alignment would, mirrored on a right-to-left screen.
    Qt::Alignment place = Qt::AlignCenter;
    const QRegularExpressionMatch position =
        QRegularExpression(QStringLiteral("image-position\\s*:\\s*(left|right)")).match(sheet);
    if (position.hasMatch())
        place = (position.captured(1) == QLatin1String("left") ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
    return QStyle::alignedRect(widget.layoutDirection(), place, size, widget.rect());
}

// The picture a style sheet draws behind a label's own text (a "background-image", a result's mark beside its
// verdict): the label's background drawn alone, where it differs from its colour. Empty where it draws none.
inline QRect backgroundPictureRect(const QLabel &label)
{
    if (label.text().isEmpty() || !label.styleSheet().contains(QLatin1String("background-image")))
        return QRect();
    QImage image(label.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QStyleOption option;
    option.initFrom(&label);
    label.style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, &label);
    painter.end();
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb colour = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > counts.value(colour))
            colour = it.key();
    }
    QRect picture;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != colour && qAlpha(image.pixel(x, y)) > 0)
                picture |= QRect(x, y, 1, 1);
        }
    }
    return picture;
}

// The pictures a person sees on `around`, each with its widget, in `around`'s coordinates.
inline QList<QPair<const QWidget *, QRect>> shownPictures(const QWidget &around)
{
    QList<QPair<const QWidget *, QRect>> pictures;
    for (const QWidget *widget : around.findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(&around))
            continue;
        const QRect picture = pictureRect(*widget) & shownRect(*widget, around);
        if (!picture.isEmpty())
            pictures.append({widget, picture.translated(widget->mapTo(&around, QPoint(0, 0)))});
    }
    return pictures;
}

// Whether `piece` lies over `widget`: the branch that holds it comes later, so is drawn later, among the children
// of the nearest parent the two share.
inline bool liesOver(const QWidget &piece, const QWidget &widget)
{
    for (const QWidget *branch = &piece; branch->parentWidget(); branch = branch->parentWidget()) {
        const QWidget *shared = branch->parentWidget();
        if (!shared->isAncestorOf(&widget))
            continue;
        const QWidget *under = &widget;
        while (under->parentWidget() != shared)
            under = under->parentWidget();
        return shared->children().indexOf(const_cast<QWidget *>(branch)) >
               shared->children().indexOf(const_cast<QWidget *>(under));
    }
    return false;
}

// What the window `around` lays over `root` (a page): its visible labels' texts and pictures and its buttons, each
// with its place in `around`'s coordinates, for a text of the page to keep clear of.
inline QList<QPair<const QWidget *, QRect>> piecesOver(const QWidget &root, const QWidget &around)
{
    QList<QPair<const QWidget *, QRect>> pieces;
    const QRect page(root.mapTo(&around, QPoint(0, 0)), root.size());
    for (const QWidget *widget : around.findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(&around) || &root == widget || root.isAncestorOf(widget) ||
            widget->isAncestorOf(&root) || !liesOver(*widget, root))
            continue;
        QRect place;
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            if (!label->text().trimmed().isEmpty() && !Qt::mightBeRichText(label->text()))
                place = drawnInk(label->text(), label->font(), labelContents(*label), int(labelAlignment(*label)),
                                 label->layoutDirection())
                            .toAlignedRect();
            else if (!label->pixmap(Qt::ReturnByValue).isNull())
                place = label->rect();
        } else if (qobject_cast<const QAbstractButton *>(widget)) {
            place = widget->rect();
        }
        place &= shownRect(*widget, around);
        place.translate(widget->mapTo(&around, QPoint(0, 0)));
        if (!place.isEmpty() && place.intersects(page))
            pieces.append({widget, place});
    }
    return pieces;
}

// Texts closer than this to a picture beside them read as crowded.
constexpr int kPictureGap = 6;
// No text of a customer's page is drawn smaller, nor one of the maker's screens smaller than kMakerReadablePt.
constexpr int kReadablePt = 10;
constexpr int kMakerReadablePt = 9;

// Room to spare for a text drawn to see what it needs.
constexpr int kRoomToSpare = 1000;
// A wrapped text draws its glyphs at other places than on one line, over which anti-aliasing spreads the same
// amount of ink a little differently; an ellipsis in place of even one letter of a word loses more.
constexpr double kWrappedInkShare = 0.97;

// The pixels in which `image` differs from `blank`, a picture drawn the same way without the text: the text's ink,
// its bounds, how many pixels it covers and its amount (each pixel's largest change of a colour channel, a whole
// change counting 1), which does not depend on where between two pixels a glyph lands.
struct Ink
{
    QRect bounds;
    int pixels = 0;
    double amount = 0;
};
inline Ink addedInk(const QImage &image, const QImage &blank)
{
    // Read as 0xAARRGGBB words. An RGB32 picture already is one (its alpha always 0xff) and is read without a copy.
    const auto words = [](const QImage &picture) {
        return picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_ARGB32);
    };
    const QImage a = words(image);
    const QImage b = words(blank);
    const int width = std::min(a.width(), b.width());
    const int height = std::min(a.height(), b.height());
    int left = a.width();
    int right = -1;
    int top = a.height();
    int bottom = -1;
    int pixels = 0;
    double amount = 0;
    for (int y = 0; y < height; ++y) {
        const auto *drawn = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *without = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        // Most lines of a picture hold no ink; a sanitizer build pays for every pixel read one by one.
        if (std::memcmp(drawn, without, size_t(width) * sizeof(QRgb)) == 0)
            continue;
        for (int x = 0; x < width; ++x) {
            if (drawn[x] == without[x])
                continue;
            ++pixels;
            amount +=
                std::max({std::abs(qRed(drawn[x]) - qRed(without[x])), std::abs(qGreen(drawn[x]) - qGreen(without[x])),
                          std::abs(qBlue(drawn[x]) - qBlue(without[x]))}) /
                255.0;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return {right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom)), pixels, amount};
}

// What a text drawn in its place (`shown`, its ink there) lacks of the same text drawn on one line with room to
// spare (`whole`): "shows 80 x 14 of 95 x 14 pixels", or "at the edge" when its ink reaches the edge of `place`. A
// text that wraps in its place (`wrapped`) is compared by the amount of its ink, which a break between words keeps
// and an elision or a cut loses.
inline QString inkMissing(const Ink &shownInk, const Ink &wholeInk, const QRect &place, bool wrapped = false)
{
    const QRect &shown = shownInk.bounds;
    const QRect &whole = wholeInk.bounds;
    if (whole.isEmpty())
        return QString();
    if (wrapped) {
        if (shownInk.amount < wholeInk.amount * kWrappedInkShare)
            return QStringLiteral("shows %1 of %2 of its ink")
                .arg(qRound(shownInk.amount))
                .arg(qRound(wholeInk.amount));
    } else if (shown.width() < whole.width() || shown.height() < whole.height()) {
        return QStringLiteral("shows %1 x %2 of %3 x %4 pixels")
            .arg(shown.width())
            .arg(shown.height())
            .arg(whole.width())
            .arg(whole.height());
    }
    if (shown.left() <= place.left() || shown.right() >= place.right() || shown.top() <= place.top() ||
        shown.bottom() >= place.bottom())
        return QStringLiteral("at the edge");
    return QString();
}

// A table cell as the table's own delegate paints it (its style, style sheet and elision), in its column's width
// and row's height, against the same cell with room to spare. The cell's text is taken out for a moment to see
// which pixels are its ink.
inline QString cellInkMissing(QTableView &table, const QModelIndex &index)
{
    QAbstractItemModel &model = *table.model();
    QStyleOptionViewItem option;
    option.initFrom(table.viewport());
    option.widget = &table;
    option.font = table.font();
    option.fontMetrics = QFontMetrics(option.font);
    option.textElideMode = table.textElideMode();
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.decorationSize = table.iconSize();
    if (table.wordWrap())
        option.features |= QStyleOptionViewItem::WrapText;
    const QSize place(table.columnWidth(index.column()), table.rowHeight(index.row()));
    const QSize roomy(place.width() + kRoomToSpare, place.height() * 10);
    const auto paint = [&](const QSize &size) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(table.palette().base().color());
        QPainter painter(&image);
        option.rect = QRect(QPoint(0, 0), size);
        table.itemDelegate(index)->paint(&painter, option, index);
        return image;
    };
    const QImage shown = paint(place);
    const QImage whole = paint(roomy);
    const QVariant text = index.data(Qt::DisplayRole);
    const QSignalBlocker viewBlocker(table);
    const QSignalBlocker modelBlocker(model);
    if (!model.setData(index, QString(), Qt::DisplayRole))
        return QString();
    const QImage blank = paint(place);
    const QImage roomyBlank = paint(roomy);
    model.setData(index, text, Qt::DisplayRole);
    return inkMissing(addedInk(shown, blank), addedInk(whole, roomyBlank), QRect(QPoint(0, 0), place),
                      table.wordWrap());
}

// Each item of `combo` as the box draws it when it is chosen, against the same box with room to spare: the box's
// own style, style sheet and line edit draw both, so a padding, the arrow's place or a cut shows as ink the box
// lacks. The box's choice and size are put back; its signals are held meanwhile.
inline QStringList cutComboItems(QComboBox &combo)
{
    QStringList cut;
    const QSignalBlocker blocker(combo);
    const int chosen = combo.currentIndex();
    const QSize size = combo.size();
    combo.addItem(QString());
    const int blank = combo.count() - 1;
    const auto draw = [&](int width) {
        combo.resize(width, size.height());
        QList<QImage> images;
        for (int item = 0; item <= blank; ++item) {
            combo.setCurrentIndex(item);
            images << combo.grab().toImage();
        }
        return images;
    };
    const QList<QImage> shown = draw(size.width());
    const QList<QImage> whole = draw(size.width() + kRoomToSpare);
    combo.removeItem(blank);
    combo.resize(size);
    combo.setCurrentIndex(chosen);
    for (int item = 0; item < blank; ++item) {
        const QString text = combo.itemText(item);
        if (text.trimmed().isEmpty())
            continue;
        const QString missing = inkMissing(addedInk(shown.at(item), shown.at(blank)),
                                           addedInk(whole.at(item), whole.at(blank)), QRect(QPoint(0, 0), size));
        if (!missing.isEmpty())
            cut << QStringLiteral("%1 \"%2\" (%3)").arg(combo.objectName(), text, missing);
    }
    return cut;
}

// A button's caption as the button's own style draws it (its style sheet's padding and border, a check box's or
// radio button's indicator, an icon beside or above it, the clip the painter sets to the caption's place), against
// the same button with room to spare: a caption cut at its place's edge shows as ink the button lacks. The button
// is drawn, not measured, so what the fitting of captions assumes of it is not taken on trust. Its icon is drawn
// blank of the same size meanwhile, so that only the caption's pixels differ between the drawings. Its caption,
// icon, size and largest size are put back; `shownInk`, where given, is given the caption's ink as shown.
inline QString captionInkMissing(QAbstractButton &button, Ink *shownInk = nullptr)
{
    const QSignalBlocker blocker(button);
    // A widget not shown yet is laid out again as it is drawn: the layouts that place the button and its parents
    // are held still meanwhile, and place it as before once its caption and sizes are back.
    QList<QLayout *> held;
    for (QWidget *parent = button.parentWidget(); parent; parent = parent->parentWidget()) {
        if (parent->layout() && parent->layout()->isEnabled())
            held << parent->layout();
    }
    for (QLayout *layout : held)
        layout->setEnabled(false);
    const QString text = button.text();
    const QIcon icon = button.icon();
    const QSize size = button.size();
    const QSize largest = button.maximumSize();
    button.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Room to spare: twice the caption's own size beside what the button has.
    const QSize roomy = size + 2 * button.fontMetrics().boundingRect(QRect(), Qt::TextShowMnemonic, text).size();
    if (!icon.isNull()) {
        QPixmap clear(icon.pixmap(button.iconSize()).size());
        clear.fill(Qt::transparent);
        button.setIcon(QIcon(clear));
    }
    const auto draw = [&](const QSize &at, const QString &caption) {
        button.resize(at);
        button.setText(caption);
        return button.grab().toImage();
    };
    const QImage shown = draw(size, text);
    const QImage blank = draw(size, QString());
    const QImage whole = draw(roomy, text);
    const QImage roomyBlank = draw(roomy, QString());
    button.setText(text);
    button.setIcon(icon);
    button.resize(size);
    button.setMaximumSize(largest);
    for (QLayout *layout : held)
        layout->setEnabled(true);
    const Ink ink = addedInk(shown, blank);
    if (shownInk)
        *shownInk = ink;
    return inkMissing(ink, addedInk(whole, roomyBlank), QRect(QPoint(0, 0), size));
}

// A group box's title as the box's own style draws it (its style sheet's title place and padding, the clip to that
// place and to the box), against the same box with room to spare: a title cut at the box's edge, or at its place's,
// shows as ink the box lacks. The box alone is drawn, without its children, and again with its title's colour
// transparent, so that only the title's pixels differ; its size and style sheet are put back.
inline QString titleInkMissing(QGroupBox &box)
{
    const QSize size = box.size();
    const QSize largest = box.maximumSize();
    const QString sheet = box.styleSheet();
    box.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const auto draw = [&](const QSize &at, bool title) {
        box.resize(at);
        box.setStyleSheet(title ? sheet : sheet + QStringLiteral("QGroupBox{color:transparent;}"));
        QImage image(at, QImage::Format_ARGB32);
        image.fill(box.palette().window().color());
        box.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        return image;
    };
    const QSize roomy(size.width() + kRoomToSpare, size.height());
    const QImage shown = draw(size, true);
    const QImage blank = draw(size, false);
    const QImage whole = draw(roomy, true);
    const QImage roomyBlank = draw(roomy, false);
    box.setStyleSheet(sheet);
    box.resize(size);
    box.setMaximumSize(largest);
    return inkMissing(addedInk(shown, blank), addedInk(whole, roomyBlank), QRect(QPoint(0, 0), size));
}

// A caption stands at most this far over its field, and starts within kCaptionAlign of where the field starts.
constexpr int kCaptionReach = 24;
constexpr int kCaptionAlign = 4;

// The size a text is drawn in, in points.
inline qreal drawnPointSize(const QFont &font)
{
    return font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
}

// The height of the capitals `font` draws, as they are drawn: the ink of "H".
inline qreal drawnCapitalHeight(const QFont &font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    const QVector<quint32> glyphs = raw.glyphIndexesForString(QStringLiteral("H"));
    return glyphs.isEmpty() ? 0.0 : raw.boundingRect(glyphs.first()).height();
}

// Whether `font` draws a text larger than `than`: in one family by their sizes, in two by the heights of their capitals
// as they are drawn (families draw them at other heights at one size, and a text drawn in another family than its
// widget's is drawn at the size that gives its capitals the height of its widget's family's).
inline bool drawnLarger(const QFont &font, const QFont &than)
{
    if (QFontInfo(font).family() == QFontInfo(than).family())
        return drawnPointSize(font) > drawnPointSize(than);
    return drawnCapitalHeight(font) > drawnCapitalHeight(than);
}

// A value is drawn no smaller than this in a field too narrow to show it at the size of the texts around it (a board's
// widest number in a form that has no wider place for it).
constexpr int kValueReadablePt = 6;
// Whether `widget` is a field whose value it could not show whole at `pointSize`, drawn smaller but at
// kValueReadablePt or more.
inline bool valueHeldSmaller(const QWidget &widget, int pointSize)
{
    const auto *field = qobject_cast<const KtLineEdit *>(&widget);
    if (!field || field->text().isEmpty() || drawnPointSize(field->font()) < kValueReadablePt)
        return false;
    QFont font = field->font();
    font.setPointSize(pointSize);
    return field->widthShowing(field->displayText(), font) > field->width();
}

// Captions drawn smaller than the texts they are read with. A field's caption is a visible label with a word in its
// text that stands over a visible line edit, as the pages stack a caption on its field: its box's bottom at most
// kCaptionReach above the field's top, its left or its right edge within kCaptionAlign of the field's. The field's
// row is the field itself and every other visible label and button with a text whose box overlaps the field's down
// (the button that takes the value, a unit). A caption is drawn no smaller (drawnLarger) than the largest text of its
// field's row: read with the value under it and the button beside that, a smaller caption reads as a footnote. A label
// beside a field is not judged: its place alone does not tell a caption from a unit or a separator ("-" between a
// date's fields), and the maker's forms set their captions beside their values.
inline QStringList smallCaptions(const QWidget &root)
{
    const auto place = [&](const QWidget &widget) { return QRect(widget.mapTo(&root, QPoint(0, 0)), widget.size()); };
    const auto shown = [&](const QWidget &widget) {
        return widget.isVisibleTo(&root) && !shownRect(widget, root).isEmpty();
    };
    QList<const QWidget *> texts;
    for (const QWidget *widget : root.findChildren<QWidget *>()) {
        const auto *label = qobject_cast<const QLabel *>(widget);
        const auto *button = qobject_cast<const QAbstractButton *>(widget);
        const QString text = label ? label->text() : button ? button->text() : QString();
        if (!text.trimmed().isEmpty() && shown(*widget))
            texts << widget;
    }
    static const QRegularExpression word(QStringLiteral("\\p{L}"));
    QStringList small;
    for (const QLineEdit *field : root.findChildren<QLineEdit *>()) {
        if (!shown(*field) || qobject_cast<const QAbstractSpinBox *>(field->parentWidget()) ||
            qobject_cast<const QComboBox *>(field->parentWidget()))
            continue;
        const QRect box = place(*field);
        QList<const QLabel *> captions;
        QFont rowFont = field->font();
        QString largest = field->objectName();
        for (const QWidget *widget : qAsConst(texts)) {
            const QRect other = place(*widget);
            const auto *label = qobject_cast<const QLabel *>(widget);
            if (label && label->text().contains(word) && other.bottom() < box.top() &&
                other.bottom() >= box.top() - kCaptionReach &&
                (std::abs(other.left() - box.left()) <= kCaptionAlign ||
                 std::abs(other.right() - box.right()) <= kCaptionAlign)) {
                captions << label;
            } else if (other.top() <= box.bottom() && other.bottom() >= box.top() &&
                       drawnLarger(widget->font(), rowFont)) {
                rowFont = widget->font();
                largest = widget->objectName();
            }
        }
        for (const QLabel *caption : qAsConst(captions)) {
            if (drawnLarger(rowFont, caption->font()))
                small << QStringLiteral(
                             "%1 \"%2\" (%3 pt, capitals %4 px, the caption of %5, beside %6 pt, capitals %7 px, "
                             "of %8)")
                             .arg(caption->objectName(), caption->text())
                             .arg(drawnPointSize(caption->font()))
                             .arg(drawnCapitalHeight(caption->font()))
                             .arg(field->objectName())
                             .arg(drawnPointSize(rowFont))
                             .arg(drawnCapitalHeight(rowFont))
                             .arg(largest);
        }
    }
    return small;
}

// Clear pixels every field keeps between its border and its text: the room a line edit's text margins give, which
// a date field, a drop-down's choice and a boxed value keep too.
constexpr int kFieldInkClearance = KtLineEdit::kTextMargin;

// The ends of the region a field's border encloses on the middle row of `blank`, the field drawn empty: going out
// from the middle, where the colour first changes (the widget's edge where it draws none).
inline std::pair<int, int> fieldInside(const QImage &blank)
{
    const int y = blank.height() / 2;
    const QRgb ground = blank.pixel(blank.width() / 2, y);
    int left = blank.width() / 2;
    while (left > 0 && blank.pixel(left - 1, y) == ground)
        --left;
    int right = blank.width() / 2;
    while (right < blank.width() - 1 && blank.pixel(right + 1, y) == ground)
        ++right;
    return {left, right};
}

// Which ends of a field keep its text off the border: both, or only the one its text starts from (a drop-down's
// other end holds its arrow).
enum class FieldEnds
{
    Both,
    Start,
};

// The clear pixels between the ink `field` draws in `drawn` and its border at the nearer of `ends` (the start as
// `direction` reads), against the field drawn empty (`blank`). -1 when `drawn` shows no ink.
inline int fieldInkClearance(const QImage &drawn, const QImage &blank, FieldEnds ends = FieldEnds::Both,
                             Qt::LayoutDirection direction = Qt::LeftToRight)
{
    const QRect ink = addedInk(drawn, blank).bounds;
    if (ink.isEmpty())
        return -1;
    const auto [left, right] = fieldInside(blank.convertToFormat(QImage::Format_ARGB32));
    if (ends == FieldEnds::Start)
        return direction == Qt::RightToLeft ? right - ink.right() : ink.left() - left;
    return std::min(ink.left() - left, right - ink.right());
}

// A value longer than `field` shows, of the characters a scanner types: the field scrolls it, and its ends meet the
// field's margins.
inline QString longValue(const QLineEdit &field)
{
    QString value = QStringLiteral("S-");
    const QFontMetrics metrics(field.font());
    for (int digit = 0; metrics.horizontalAdvance(value) <= 2 * field.width(); ++digit)
        value += QChar(QLatin1Char('0' + digit % 10));
    return value;
}

// A field drawn empty and with each text it shows, as the field draws them.
struct FieldDrawings
{
    QImage blank;
    QList<QPair<QString, QImage>> shown;
    FieldEnds ends = FieldEnds::Both;
};

// A line edit's drawings: its value, or its grey hint when it is empty, and a value longer than it shows typed in
// where it takes typed or scanned text. It is drawn without a cursor (read-only for a moment) and its text, hint,
// cursor and state are put back; its signals are held meanwhile.
inline FieldDrawings lineEditDrawings(QLineEdit &field)
{
    const QSignalBlocker blocker(field);
    const QString text = field.text();
    const QString hint = field.placeholderText();
    const int cursor = field.cursorPosition();
    const int selectionStart = field.selectionStart();
    const int selected = field.selectedText().size();
    const bool modified = field.isModified();
    const bool readOnly = field.isReadOnly();
    const bool typed = !readOnly && field.isEnabled();
    field.setReadOnly(true);
    const auto draw = [&](const QString &value, const QString &placeholder) {
        field.setText(value);
        field.setPlaceholderText(placeholder);
        return field.grab().toImage();
    };
    FieldDrawings drawings{draw(QString(), QString()), {}};
    if (!text.isEmpty())
        drawings.shown.append({text, draw(text, QString())});
    else if (!hint.isEmpty())
        drawings.shown.append({hint, draw(QString(), hint)});
    if (typed) {
        const QString value = longValue(field);
        drawings.shown.append({value, draw(value, QString())});
    }
    field.setReadOnly(readOnly);
    field.setText(text);
    field.setPlaceholderText(hint);
    field.setCursorPosition(cursor);
    if (selected > 0)
        field.setSelection(selectionStart, selected);
    field.setModified(modified);
    return drawings;
}

// A spin box's or date field's drawings: the box with its value and with its own line edit emptied for a moment,
// the box's and the line edit's signals held meanwhile.
inline FieldDrawings spinBoxDrawings(QAbstractSpinBox &box)
{
    auto *edit = box.findChild<QLineEdit *>();
    if (!edit || box.text().isEmpty())
        return {};
    const QSignalBlocker boxBlocker(box);
    const QSignalBlocker editBlocker(edit);
    const QString text = edit->text();
    const int cursor = edit->cursorPosition();
    edit->setText(QString());
    FieldDrawings drawings{box.grab().toImage(), {}};
    edit->setText(text);
    edit->setCursorPosition(cursor);
    drawings.shown.append({text, box.grab().toImage()});
    return drawings;
}

// A drop-down's drawings: its choice, and an empty item chosen for a moment; its choice is put back and its
// signals held meanwhile. Its text keeps off the border it starts from.
inline FieldDrawings comboBoxDrawings(QComboBox &combo)
{
    const QString text = combo.currentText();
    if (text.trimmed().isEmpty())
        return {};
    const QSignalBlocker blocker(combo);
    const int chosen = combo.currentIndex();
    const QImage shown = combo.grab().toImage();
    combo.addItem(QString());
    combo.setCurrentIndex(combo.count() - 1);
    FieldDrawings drawings{combo.grab().toImage(), {{text, shown}}, FieldEnds::Start};
    combo.removeItem(combo.count() - 1);
    combo.setCurrentIndex(chosen);
    return drawings;
}

// Whether a style sheet on `widget` or a parent aligns a button's caption to a side ("text-align: left"), as a
// list of boxed names does.
inline bool captionAlignedToASide(const QWidget &widget)
{
    static const QRegularExpression aligned(QStringLiteral("text-align\\s*:\\s*(left|right)"));
    for (const QWidget *at = &widget; at; at = at->parentWidget()) {
        if (aligned.match(at->styleSheet()).hasMatch())
            return true;
    }
    return false;
}

// A value in a box: a label with a frame (its style sheet's border) or a button with a caption aligned to a side,
// drawn with its text and without it for a moment. Empty for one that aligns its text to its middle, where the
// fit's own check keeps it inside, and for one drawn without a border at both sides.
inline FieldDrawings boxedTextDrawings(QWidget &widget)
{
    auto *label = qobject_cast<QLabel *>(&widget);
    auto *button = qobject_cast<QAbstractButton *>(&widget);
    const QString text = label ? label->text() : button ? button->text() : QString();
    if (text.trimmed().isEmpty())
        return {};
    if (label && (label->frameWidth() <= 0 || !(labelAlignment(*label) & (Qt::AlignLeft | Qt::AlignRight))))
        return {};
    if (button && (!qobject_cast<QPushButton *>(button) || !captionAlignedToASide(*button)))
        return {};
    const QSignalBlocker blocker(widget);
    const auto setText = [&](const QString &value) { label ? label->setText(value) : button->setText(value); };
    setText(QString());
    FieldDrawings drawings{widget.grab().toImage(), {}};
    setText(text);
    // A box has a border at both ends of its middle row; a row of a menu (a line under it, an arrow at its end) or a
    // coloured band is no field.
    const auto [left, right] = fieldInside(drawings.blank.convertToFormat(QImage::Format_ARGB32));
    if (left == 0 || right == drawings.blank.width() - 1)
        return {};
    drawings.shown.append({text, widget.grab().toImage()});
    return drawings;
}

// The fields under `root` whose text comes within kFieldInkClearance of their border at either end, as each draws
// it (its style, style sheet, margins, alignment and the direction of the screen): a line edit's value, hint or a
// long typed value (lineEditDrawings), a spin box's or date field's value, a drop-down's choice, and a value in a
// box (boxedTextDrawings). A spin box's or combo box's own line edit is part of that box, not a field of its own.
inline QStringList textsOnFieldBorders(const QWidget &root)
{
    QStringList near;
    for (QWidget *widget : root.findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(&root) || shownRect(*widget, root).isEmpty())
            continue;
        FieldDrawings drawings;
        if (auto *field = qobject_cast<QLineEdit *>(widget)) {
            if (!qobject_cast<const QAbstractSpinBox *>(field->parentWidget()) &&
                !qobject_cast<const QComboBox *>(field->parentWidget()))
                drawings = lineEditDrawings(*field);
        } else if (auto *box = qobject_cast<QAbstractSpinBox *>(widget)) {
            drawings = spinBoxDrawings(*box);
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            drawings = comboBoxDrawings(*combo);
        } else {
            drawings = boxedTextDrawings(*widget);
        }
        for (const auto &[value, image] : qAsConst(drawings.shown)) {
            const int clearance = fieldInkClearance(image, drawings.blank, drawings.ends, widget->layoutDirection());
            if (clearance >= 0 && clearance < kFieldInkClearance)
                near << QStringLiteral("%1 \"%2\" (%3 px from its border)")
                            .arg(widget->objectName(), value)
                            .arg(clearance);
        }
    }
    return near;
}

// What `field` (a line edit, or a spin box or date field, whose own line edit holds its text) shows of its value as
// it draws it, against the same field with room to spare: a value wider than the field's room is scrolled to its
// end or clipped, and what the field lacks of it is ink ("0.600" read as ".600"). `show` puts the value in (true)
// or takes it out (false) for a drawing. The field's size and largest size are put back, and the layouts that place
// it and its parents are held still meanwhile, as for a button's caption.
inline QString valueInkMissing(QWidget &field, const std::function<void(bool)> &show)
{
    QList<QLayout *> held;
    for (QWidget *parent = field.parentWidget(); parent; parent = parent->parentWidget()) {
        if (parent->layout() && parent->layout()->isEnabled())
            held << parent->layout();
    }
    for (QLayout *layout : held)
        layout->setEnabled(false);
    const QSize size = field.size();
    const QSize largest = field.maximumSize();
    field.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QSize roomy(size.width() + kRoomToSpare, size.height());
    const auto draw = [&](const QSize &at, bool value) {
        field.resize(at);
        show(value);
        return field.grab().toImage();
    };
    const QImage shown = draw(size, true);
    const QImage blank = draw(size, false);
    const QImage whole = draw(roomy, true);
    const QImage roomyBlank = draw(roomy, false);
    field.resize(size);
    show(true);
    field.setMaximumSize(largest);
    for (QLayout *layout : held)
        layout->setEnabled(true);
    return inkMissing(addedInk(shown, blank), addedInk(whole, roomyBlank), QRect(QPoint(0, 0), size));
}

// Set (true) by a walk on a line edit it fills with what a person types freely (an account, a password): such a field
// scrolls a text longer than itself as it is typed and keeps it whole, so its value is not judged against its width.
constexpr const char *kTypedFreely = "typedFreely";

// The fields under `root` that cut the value they show, each drawn by itself (valueInkMissing): a line edit's text
// (unless typed freely, kTypedFreely), or its grey hint while it is empty, and a spin box's or date field's value. A
// drop-down's items, its choice among them, are drawn by cutComboItems. A line edit is drawn without a cursor
// (read-only for a moment); every text, cursor and state is put back and the fields' signals are held meanwhile.
inline QStringList cutFieldValues(const QWidget &root)
{
    QStringList cut;
    for (QWidget *widget : root.findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(&root) || shownRect(*widget, root).isEmpty())
            continue;
        QString value;
        QString missing;
        if (auto *field = qobject_cast<QLineEdit *>(widget)) {
            if (qobject_cast<const QAbstractSpinBox *>(field->parentWidget()) ||
                qobject_cast<const QComboBox *>(field->parentWidget()))
                continue;
            const QString text = field->text();
            const QString hint = field->placeholderText();
            if (!text.isEmpty() && field->property(kTypedFreely).toBool())
                continue;
            value = text.isEmpty() ? hint : text;
            if (value.isEmpty())
                continue;
            const QSignalBlocker blocker(field);
            const int cursor = field->cursorPosition();
            const bool modified = field->isModified();
            const bool readOnly = field->isReadOnly();
            field->setReadOnly(true);
            missing = valueInkMissing(*field, [&](bool shown) {
                field->setText(shown ? text : QString());
                field->setPlaceholderText(shown ? hint : QString());
            });
            field->setReadOnly(readOnly);
            field->setCursorPosition(cursor);
            field->setModified(modified);
        } else if (auto *box = qobject_cast<QAbstractSpinBox *>(widget)) {
            auto *edit = box->findChild<QLineEdit *>();
            value = box->text();
            if (!edit || value.isEmpty())
                continue;
            const QSignalBlocker boxBlocker(box);
            const QSignalBlocker editBlocker(edit);
            const QString text = edit->text();
            const int cursor = edit->cursorPosition();
            missing = valueInkMissing(*box, [&](bool shown) { edit->setText(shown ? text : QString()); });
            edit->setCursorPosition(cursor);
        }
        if (!missing.isEmpty())
            cut << QStringLiteral("%1 \"%2\" (the value %3)").arg(widget->objectName(), value, missing);
    }
    return cut;
}

// The fields under `root` (line edits, spin boxes and date fields, empty drop-downs, text boxes), each with the text
// it shows: a field empty now is drawn in its font once a person types in it.
inline QList<std::pair<const QWidget *, QString>> textFields(const QWidget &root)
{
    QList<std::pair<const QWidget *, QString>> fields;
    for (const QWidget *widget : root.findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(&root))
            continue;
        if (const auto *edit = qobject_cast<const QLineEdit *>(widget)) {
            if (!qobject_cast<const QAbstractSpinBox *>(edit->parentWidget()) &&
                !qobject_cast<const QComboBox *>(edit->parentWidget()))
                fields.append({widget, edit->text().isEmpty() ? edit->placeholderText() : edit->text()});
        } else if (const auto *box = qobject_cast<const QAbstractSpinBox *>(widget)) {
            fields.append({widget, box->text()});
        } else if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
            // A drop-down's items are read with their own texts; an empty one is drawn in its font once filled.
            if (combo->count() == 0)
                fields.append({widget, QString()});
        } else if (const auto *text = qobject_cast<const QTextEdit *>(widget)) {
            fields.append({widget, text->toPlainText().left(40)});
        } else if (const auto *plain = qobject_cast<const QPlainTextEdit *>(widget)) {
            fields.append({widget, plain->toPlainText().left(40)});
        }
    }
    return fields;
}

// The read-only text boxes under `root` that scroll what they show (a report) with a line that reaches past the box's
// width, which would need scrolling aside, or a right-to-left line away from the box's right edge, where it starts
// reading.
inline QStringList scrolledTextsCut(const QWidget &root)
{
    QStringList cut;
    for (const QTextEdit *box : root.findChildren<QTextEdit *>()) {
        if (!box->isVisibleTo(&root) || !box->isReadOnly())
            continue;
        const QTextDocument &document = *box->document();
        const qreal room = box->viewport()->width();
        const qreal margin = document.documentMargin();
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QPointF place = document.documentLayout()->blockBoundingRect(block).topLeft();
            const QTextLayout &layout = *block.layout();
            for (int i = 0; i < layout.lineCount(); ++i) {
                const QRectF line = layout.lineAt(i).naturalTextRect().translated(place);
                const QString text = block.text().mid(layout.lineAt(i).textStart(), layout.lineAt(i).textLength());
                if (line.left() < 0 || line.right() > room)
                    cut << QStringLiteral("%1 \"%2\" (from %3 to %4 px of %5)")
                               .arg(box->objectName(), text)
                               .arg(line.left())
                               .arg(line.right())
                               .arg(room);
                else if (block.text().isRightToLeft() && line.right() < room - margin - 1)
                    cut << QStringLiteral("%1 \"%2\" (right to left, ends %3 px from the right)")
                               .arg(box->objectName(), text)
                               .arg(room - line.right());
            }
        }
    }
    return cut;
}

// The visible texts under `root` that a person sees cut or crowded as 800 x 480 shows them, each with its object
// name and what it needs and has:
// - a label's text needs more room than its contents give (a wrapped label: a word wider than its width), or
//   than its parents let show;
// - a glyph reaches out of what shows of its widget at any edge: side bearings, a centred line taller than its
//   label (descenders), the lines of a wrapped label below its bottom;
// - a text touches a picture beside it (`around`, the window the root lies in, holds the pictures; the root when
//   null);
// - a label's text touches the picture its style sheet draws behind it;
// - a label's rich text breaks a sentence between two paragraphs;
// - a group box's title, laid out whole, is wider or taller than the place its style draws it in, which then
//   clips it, and a glyph leaves that place; or, drawn by the box, it shows less ink than with room to spare, or
//   reaches the box's edge (titleInkMissing);
// - a header section's title, laid out whole, leaves the place the header's style gives its label, or the
//   section lies beyond the table's edge;
// - a button's caption, a table cell's text or an item of a combo box, drawn by the button, the table's delegate
//   or the box itself, shows less ink than with room to spare, or reaches its place's edge (the widgets are
//   drawn, not measured, so what the fitting of texts assumes of them is not taken on trust);
// - any of these texts is drawn smaller than `smallest` points;
// - a field's caption is drawn smaller than the texts of its field's row (smallCaptions);
// - a field (line edit, spin box, date field, drop-down, text box) is drawn smaller than `smallest` points, empty
//   or not, but for a value the field could not show at that size, drawn at kValueReadablePt or more
//   (valueHeldSmaller);
// - a field's text or grey hint, or a value in a box, comes within kFieldInkClearance of its border
//   (textsOnFieldBorders);
// - a field's value (a line edit's text or grey hint, a spin box's or date field's value) is wider than the room
//   the field gives it, which scrolls or clips it (cutFieldValues);
// - a line of a text box that scrolls its text up and down reaches past its width, or a right-to-left line stands
//   away from the box's right edge (scrolledTextsCut).
inline QStringList overflowingTexts(const QWidget &root, const QWidget *around = nullptr, int smallest = kReadablePt)
{
    // A widget not shown yet has its layouts' sizes only once they ran.
    for (QLayout *layout : root.findChildren<QLayout *>())
        layout->activate();
    if (!around || !around->isAncestorOf(&root))
        around = &root;
    QList<QPair<const QWidget *, QRect>> pictures = shownPictures(*around);
    if (around != &root)
        pictures << piecesOver(root, *around);
    QStringList cut;
    // The size the text is drawn in, a font set in pixels included.
    auto tooSmall = [&](const QString &name, const QString &text, const QFont &font) {
        const qreal size = drawnPointSize(font);
        if (size > 0 && size < smallest)
            cut << QStringLiteral("%1 \"%2\" (%3 pt)").arg(name, text).arg(size);
    };
    auto check = [&](const QWidget &widget, const QString &text, int needs, int room) {
        // A widget its parents cut has only the part they show.
        room -= widget.width() - shownWidth(widget, *around);
        if (needs > room)
            cut << QStringLiteral("%1 \"%2\" (%3 > %4)").arg(widget.objectName(), text).arg(needs).arg(room);
    };
    // `ink` in `widget`'s coordinates; `name` names the text; `clip`, where the widget's drawing clips the text.
    auto checkInk = [&](const QWidget &widget, const QString &name, const QString &text, const QRectF &ink,
                        const QRect &clip = QRect()) {
        const QRect shown = shownRect(widget, *around);
        const QString edges = cutEdges(ink, clip.isNull() ? shown : shown & clip);
        if (!edges.isEmpty())
            cut << QStringLiteral("%1 \"%2\" (cut %3)").arg(name, text, edges);
        const QRectF near = ink.adjusted(-kPictureGap, -kPictureGap, kPictureGap, kPictureGap)
                                .translated(widget.mapTo(around, QPoint(0, 0)));
        for (const auto &[picture, place] : pictures) {
            if (picture != &widget && !picture->isAncestorOf(&widget) && near.intersects(place))
                cut << QStringLiteral("%1 \"%2\" (touches %3)").arg(name, text, picture->objectName());
        }
    };
    for (const QLabel *label : root.findChildren<QLabel *>()) {
        const QString text = label->text();
        if (text.trimmed().isEmpty() || !label->isVisibleTo(&root))
            continue;
        tooSmall(label->objectName(), text, label->font());
        const QRect contents = labelContents(*label);
        const int room = contents.width();
        if (Qt::mightBeRichText(text)) {
            if (!label->wordWrap())
                check(*label, text, textWidth(text, label->font()), room);
            QTextDocument document;
            checkInk(*label, label->objectName(), text, richTextInk(*label, document));
            QString previous;
            for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
                const QString paragraph = block.text().trimmed();
                if (paragraph.isEmpty())
                    continue;
                if (!previous.isEmpty() && !previous.contains(QRegularExpression(QStringLiteral("[.!?:;。！？؟…)]$"))))
                    cut << QStringLiteral("%1 \"%2\" (a sentence broken after \"%3\")")
                               .arg(label->objectName(), text, previous);
                previous = paragraph;
            }
            continue;
        }
        const QRectF ink = drawnInk(text, label->font(), contents,
                                    int(labelAlignment(*label)) | (label->wordWrap() ? Qt::TextWordWrap : 0),
                                    label->layoutDirection());
        checkInk(*label, label->objectName(), text, ink);
        if (ink.adjusted(-kPictureGap, 0, kPictureGap, 0).intersects(backgroundPictureRect(*label)))
            cut << QStringLiteral("%1 \"%2\" (touches its own picture)").arg(label->objectName(), text);
        if (!label->wordWrap()) {
            check(*label, text, textWidth(text, label->font()), room);
            continue;
        }
        check(*label, text, widestUnbreakable(text, label->fontMetrics()), room);
    }
    for (QAbstractButton *button : root.findChildren<QAbstractButton *>()) {
        if (button->text().trimmed().isEmpty() || !button->isVisibleTo(&root))
            continue;
        const auto *tool = qobject_cast<const QToolButton *>(button);
        if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            continue;
        tooSmall(button->objectName(), button->text(), button->font());
        Ink ink;
        const QString missing = captionInkMissing(*button, &ink);
        if (!missing.isEmpty())
            cut << QStringLiteral("%1 \"%2\" (%3)").arg(button->objectName(), button->text(), missing);
        checkInk(*button, button->objectName(), button->text(), QRectF(ink.bounds));
    }
    // A group box's title, laid out whole where its style draws it.
    for (QGroupBox *box : root.findChildren<QGroupBox *>()) {
        if (box->title().trimmed().isEmpty() || !box->isVisibleTo(&root))
            continue;
        tooSmall(box->objectName(), box->title(), box->font());
        const QString missing = titleInkMissing(*box);
        if (!missing.isEmpty())
            cut << QStringLiteral("%1 \"%2\" (%3)").arg(box->objectName(), box->title(), missing);
        int flags = 0;
        const QRect place = groupBoxTitleRect(*box, flags);
        // The painter clips a text to its place only when the line, in whole pixels, is wider or taller than the
        // place; a mark that reaches out of a place the line fits is drawn, as far as the box shows.
        QString line = box->title();
        line.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
        const QFontMetrics metrics(box->font());
        const bool clipped = metrics.horizontalAdvance(line) > place.width() || metrics.height() > place.height();
        checkInk(*box, box->objectName(), box->title(),
                 drawnInk(box->title(), box->font(), place, flags, box->layoutDirection()), clipped ? place : QRect());
    }
    for (const QHeaderView *header : root.findChildren<QHeaderView *>()) {
        if (!header->isVisibleTo(&root) || !header->model())
            continue;
        const QWidget &viewport = *header->viewport();
        const bool across = header->orientation() == Qt::Horizontal;
        const int edge = across ? viewport.width() : viewport.height();
        for (int section = 0; section < header->count(); ++section) {
            const QString text = header->model()->headerData(section, header->orientation()).toString();
            if (text.trimmed().isEmpty() || header->isSectionHidden(section))
                continue;
            const QString name = QStringLiteral("%1[%2]").arg(header->parentWidget()->objectName()).arg(section);
            tooSmall(name, text, header->font());
            const int size = header->sectionSize(section);
            const int start = header->sectionViewportPosition(section);
            if (start < 0 || start + size > edge)
                cut << QStringLiteral("%1 \"%2\" (beyond the edge at %3)").arg(name, text).arg(edge);
            // The title laid out whole in the place the header's style (its style sheet's padding and border
            // among it) gives a section's label: the header elides a title wider than that place; a letter that
            // leans out of it shows over its neighbour's margin, but not beyond the header's ends.
            QStyleOptionHeader option;
            option.initFrom(header);
            option.section = section;
            option.orientation = header->orientation();
            option.text = text;
            option.textAlignment = header->defaultAlignment();
            option.rect = across ? QRect(start, 0, size, viewport.height()) : QRect(0, start, viewport.width(), size);
            const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
            const QRectF ink =
                drawnInk(text, header->font(), label, int(header->defaultAlignment()), header->layoutDirection());
            const int needs = QFontMetrics(header->font()).horizontalAdvance(text);
            if (needs > label.width())
                cut << QStringLiteral("%1 \"%2\" (%3 > %4)").arg(name, text).arg(needs).arg(label.width());
            const QString edges = cutEdges(ink, across ? QRect(0, 0, edge, option.rect.height())
                                                       : QRect(0, 0, option.rect.width(), edge));
            if (!edges.isEmpty())
                cut << QStringLiteral("%1 \"%2\" (cut %3)").arg(name, text, edges);
        }
    }
    for (QTableView *table : root.findChildren<QTableView *>()) {
        if (!table->isVisibleTo(&root) || !table->model())
            continue;
        const QAbstractItemModel &model = *table->model();
        for (int row = 0; row < model.rowCount(); ++row) {
            for (int column = 0; column < model.columnCount(); ++column) {
                const QModelIndex index = model.index(row, column);
                const QString text = index.data().toString();
                if (text.trimmed().isEmpty() || table->isRowHidden(row) || table->isColumnHidden(column))
                    continue;
                const QVariant itemFont = index.data(Qt::FontRole);
                const QString name =
                    QStringLiteral("%1[%2,%3] \"%4\"").arg(table->objectName()).arg(row).arg(column).arg(text);
                tooSmall(name, QString(), itemFont.isValid() ? itemFont.value<QFont>() : table->font());
                const QString missing = cellInkMissing(*table, index);
                if (!missing.isEmpty())
                    cut << QStringLiteral("%1 (%2)").arg(name, missing);
            }
        }
    }
    for (QComboBox *combo : root.findChildren<QComboBox *>()) {
        if (!combo->isVisibleTo(&root))
            continue;
        for (int item = 0; item < combo->count(); ++item) {
            if (!combo->itemText(item).trimmed().isEmpty())
                tooSmall(combo->objectName(), combo->itemText(item), combo->font());
        }
        cut << cutComboItems(*combo);
    }
    for (const auto &[field, text] : textFields(root)) {
        if (!valueHeldSmaller(*field, smallest))
            tooSmall(field->objectName(), text, field->font());
    }
    cut << smallCaptions(root);
    cut << textsOnFieldBorders(root);
    cut << cutFieldValues(root);
    cut << scrolledTextsCut(root);
    return cut;
}

// One message of a language's source file: its context, its source text and its translation (empty where it is
// not finished).
struct ShippedMessage
{
    QString context;
    QString source;
    QString translation;
};

// The messages of the language's source file, translations/lumo_<code>.ts.
inline QList<ShippedMessage> shippedMessages(const QString &code)
{
    QList<ShippedMessage> messages;
    QFile file(qEnvironmentVariable("READER_TEST_SOURCE_DIR") +
               QStringLiteral("/../translations/lumo_%1.ts").arg(code));
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.append({context, QString(), QString()});
        } else if (xml.name() == QLatin1String("source") && !messages.isEmpty()) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !messages.isEmpty()) {
            messages.last().translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() != QLatin1String("TS") && xml.name() != QLatin1String("context")) {
            xml.skipCurrentElement();
        }
    }
    return messages;
}

// What a person reads in a caption: its letters whatever their case, its white space and a closing colon.
inline QString readingOf(QString text)
{
    text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    text = text.simplified();
    while (text.endsWith(QLatin1Char(':')) || text.endsWith(QChar(0xFF1A)) || text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text.toCaseFolded();
}

// For each context of a language's source file, the readings of its translations, each with the readings of the
// sources it translates.
using SourcesOfReadings = QHash<QString, QHash<QString, QSet<QString>>>;
inline SourcesOfReadings sourcesOfReadings(const QString &code)
{
    SourcesOfReadings sources;
    for (const ShippedMessage &message : shippedMessages(code)) {
        if (!message.translation.isEmpty())
            sources[message.context][readingOf(message.translation)].insert(readingOf(message.source));
    }
    return sources;
}

// The captions under `root` that read alike (readingOf) in the language though they say different things: two
// visible labels or group box titles whose one reading translates two or more sources in the contexts the root's
// classes translate in, as "Käyttäjä:" would stand for both "User:" and "Operator ID:". A value shown twice
// ("Negative" on two lines) or a caption of no context of the page is not a caption read twice; a button is an
// action, which may well be named as the page it acts on.
inline QStringList captionsReadingAlike(const QWidget &root, const SourcesOfReadings &sources)
{
    QSet<QString> contexts;
    QList<const QWidget *> widgets = root.findChildren<const QWidget *>();
    widgets.prepend(&root);
    for (const QWidget *widget : qAsConst(widgets)) {
        for (const QMetaObject *meta = widget->metaObject(); meta; meta = meta->superClass())
            contexts.insert(QString::fromLatin1(meta->className()));
    }
    QHash<QString, QStringList> named; // each reading with the widgets that show it
    QHash<QString, QString> shown;     // each reading as first shown
    for (const QWidget *widget : qAsConst(widgets)) {
        QString text;
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            text = label->text();
        else if (const auto *box = qobject_cast<const QGroupBox *>(widget))
            text = box->title();
        const QString reading = readingOf(text);
        if (reading.isEmpty() || !widget->isVisibleTo(&root) || shownRect(*widget, root).isEmpty())
            continue;
        named[reading] << widget->objectName();
        if (!shown.contains(reading))
            shown.insert(reading, text);
    }
    QStringList alike;
    for (auto it = named.cbegin(); it != named.cend(); ++it) {
        if (it.value().size() < 2)
            continue;
        QSet<QString> meanings;
        for (const QString &context : qAsConst(contexts))
            meanings += sources.value(context).value(it.key());
        if (meanings.size() < 2)
            continue;
        QStringList said = meanings.values();
        said.sort();
        alike << QStringLiteral("%1 read alike \"%2\" (for \"%3\")")
                     .arg(it.value().join(QLatin1String(" and ")), shown.value(it.key()),
                          said.join(QLatin1String("\", \"")));
    }
    return alike;
}

// The file code of a language ("de" of lumo_de.qm); "zh" for the Chinese source texts, which have no file.
inline QString languageCode(int language)
{
    if (language == kLanguageChinese)
        return QStringLiteral("zh");
    return translationFileName(language).mid(5).chopped(3);
}

// One row per shipped language, the Chinese source texts first, the column "language" (of a SPLIT entry, its
// share: rowTaken).
inline void addLanguageRows()
{
    QTest::addColumn<int>("language");
    for (int language = kLanguageChinese; language <= kLastTranslatedLanguage; ++language) {
        if (rowTaken(language - kLanguageChinese))
            QTest::newRow(qPrintable(languageCode(language))) << language;
    }
}

// Two rows per shipped language, the columns "language" and "largeScreen": "<code>" as the 800 x 480 screen shows
// its screens, "<code>-600" as the instrument's 800 x 600 one does (g_bLargeScreen set before they are built).
inline void addLanguageAndScreenRows()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("largeScreen");
    for (int language = kLanguageChinese; language <= kLastTranslatedLanguage; ++language) {
        if (!rowTaken(language - kLanguageChinese))
            continue;
        const QString code = languageCode(language);
        QTest::newRow(qPrintable(code)) << language << false;
        QTest::newRow(qPrintable(code + QStringLiteral("-600"))) << language << true;
    }
}

// The suffix of the names a screen is noted and saved under at the screen size g_bLargeScreen gives.
inline QString screenSuffix()
{
    return g_bLargeScreen ? QStringLiteral("-600") : QString();
}

// The fields and buttons under `root` that a person sees cut by an edge of their screen or of a parent: part of a
// field or a box beside its caption is missing. One a screen keeps wholly out of view is not seen at all; children of
// a scroll area's viewport are a scroll away.
inline QStringList cutWidgets(const QWidget &root)
{
    QStringList out;
    for (const QWidget *widget : root.findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(&root) ||
            !(qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QComboBox *>(widget) ||
              qobject_cast<const QAbstractButton *>(widget)))
            continue;
        const QRect place(widget->mapTo(&root, QPoint(0, 0)), widget->size());
        const QRect shown = shownRect(*widget, root);
        if (shown.isEmpty() || shown == widget->rect())
            continue;
        out << QStringLiteral("%1 at %2,%3 %4 x %5 cut by an edge")
                   .arg(widget->objectName())
                   .arg(place.x())
                   .arg(place.y())
                   .arg(place.width())
                   .arg(place.height());
    }
    return out;
}

// What `widget` paints itself (its frame, background, icon and text, not its parent's background), in its own
// coordinates; empty when it paints nothing (a transparent button without text or icon).
inline QRect paintedBounds(const QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const_cast<QWidget &>(widget).render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) > 0)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// The labels under `root` whose text is drawn against what a field or a button paints or another label's text
// beside it on its line (less than kCaptionGap pixels apart, or over it): a caption glued to its field, or to the
// value it names, reads as one word with it. Happens where a caption aligned to its reading edge ends where a field
// begins, as a right-to-left language aligns a caption laid out left of its field. A label drawn wholly inside a
// widget (a caption laid over a button) is that widget's own.
inline QStringList textsTouchingNeighbours(const QWidget &root)
{
    constexpr int kCaptionGap = 4;
    struct Piece
    {
        const QWidget *widget;
        QRectF place;
        bool text;
    };
    QList<Piece> pieces;
    for (const QWidget *widget : root.findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(&root) || shownRect(*widget, root).isEmpty())
            continue;
        const QPointF origin = widget->mapTo(&root, QPoint(0, 0));
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            if (label->text().trimmed().isEmpty() || Qt::mightBeRichText(label->text()))
                continue;
            const QRectF ink = drawnInk(label->text(), label->font(), labelContents(*label),
                                        int(labelAlignment(*label)) | (label->wordWrap() ? Qt::TextWordWrap : 0),
                                        label->layoutDirection());
            if (!ink.isEmpty())
                pieces.append({widget, ink.translated(origin), true});
        } else if (qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QComboBox *>(widget) ||
                   qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QAbstractButton *>(widget)) {
            const QRect painted = paintedBounds(*widget);
            if (!painted.isEmpty() && !qobject_cast<const QAbstractSpinBox *>(widget->parentWidget()) &&
                !qobject_cast<const QComboBox *>(widget->parentWidget()))
                pieces.append({widget, QRectF(painted.translated(origin.toPoint())), false});
        }
    }
    QStringList touching;
    for (const Piece &caption : qAsConst(pieces)) {
        if (!caption.text)
            continue;
        for (const Piece &other : qAsConst(pieces)) {
            if (other.widget == caption.widget || other.place.contains(caption.place) ||
                (other.text && caption.place.contains(other.place)))
                continue;
            const qreal overlap = std::min(caption.place.bottom(), other.place.bottom()) -
                                  std::max(caption.place.top(), other.place.top());
            if (overlap < 1)
                continue;
            const qreal gap =
                std::max(other.place.left() - caption.place.right(), caption.place.left() - other.place.right());
            // Each pair once when both are texts.
            if (gap < kCaptionGap && (!other.text || caption.widget < other.widget))
                touching << QStringLiteral("%1 \"%2\" against %3 (%4 px)")
                                .arg(caption.widget->objectName(), qobject_cast<const QLabel *>(caption.widget)->text(),
                                     other.widget->objectName())
                                .arg(int(std::floor(gap)));
        }
    }
    return touching;
}

// Widgets whose middles lie this close share a line; on it, those less than kRowGap apart share a row (texts further
// apart stand in columns of their own).
constexpr int kRowMiddle = 2;
constexpr int kRowGap = 24;

// The rows under `root` whose texts are drawn at more than one size: the visible labels, buttons, drop-downs, fields
// and spin boxes with a text that share a parent and a row, each at its font's pixel size (a field empty now at the
// size a value typed into it takes). A text drawn smaller than the others of its row, as a box whose items were
// shrunk to fit beside captions and values at their size, reads as a footnote.
inline QStringList rowsOfMixedSizes(const QWidget &root)
{
    struct Text
    {
        const QWidget *widget;
        QString text;
        QRect place;
        int pixels;
    };
    QList<Text> texts;
    for (const QWidget *widget : root.findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(&root) || shownRect(*widget, root).isEmpty())
            continue;
        QString text;
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            text = label->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            text = button->text();
        else if (const auto *combo = qobject_cast<const QComboBox *>(widget))
            text = combo->currentText();
        else if (const auto *box = qobject_cast<const QAbstractSpinBox *>(widget))
            text = box->text();
        else if (const auto *field = qobject_cast<const QLineEdit *>(widget);
                 field && !qobject_cast<const QAbstractSpinBox *>(field->parentWidget()) &&
                 !qobject_cast<const QComboBox *>(field->parentWidget()))
            text = field->text().isEmpty() ? QStringLiteral("(empty)") : field->text();
        if (text.trimmed().isEmpty())
            continue;
        texts.append({widget, text.trimmed(), QRect(widget->mapTo(&root, QPoint(0, 0)), widget->size()),
                      QFontInfo(widget->font()).pixelSize()});
    }
    std::sort(texts.begin(), texts.end(), [](const Text &a, const Text &b) { return a.place.left() < b.place.left(); });
    QStringList mixed;
    QSet<const QWidget *> placed;
    for (const Text &first : qAsConst(texts)) {
        if (placed.contains(first.widget))
            continue;
        // The row grows from its leftmost text to the right, one neighbour at a time.
        QList<Text> row{first};
        placed.insert(first.widget);
        for (const Text &other : qAsConst(texts)) {
            if (placed.contains(other.widget) || other.widget->parentWidget() != first.widget->parentWidget() ||
                std::abs(other.place.center().y() - first.place.center().y()) > kRowMiddle ||
                other.place.left() - row.last().place.right() > kRowGap)
                continue;
            row << other;
            placed.insert(other.widget);
        }
        // A value its field holds only smaller than the row's other texts is read on its own.
        int rowPt = 0;
        for (const Text &text : qAsConst(row)) {
            if (!qobject_cast<const KtLineEdit *>(text.widget))
                rowPt = std::max(rowPt, text.widget->font().pointSize());
        }
        if (rowPt > 0)
            row.erase(std::remove_if(row.begin(), row.end(),
                                     [&](const Text &text) { return valueHeldSmaller(*text.widget, rowPt); }),
                      row.end());
        if (std::all_of(row.cbegin(), row.cend(), [&](const Text &text) { return text.pixels == row.first().pixels; }))
            continue;
        QStringList sizes;
        for (const Text &text : qAsConst(row))
            sizes << QStringLiteral("%1 \"%2\" %3 px").arg(text.widget->objectName(), text.text).arg(text.pixels);
        mixed << QStringLiteral("a row of sizes: ") + sizes.join(QLatin1String(", "));
    }
    return mixed;
}

// A screen wider or taller than the screen g_bLargeScreen gives: a person sees only what lies on the screen.
inline QStringList beyondScreen(const QWidget &screen)
{
    const QSize room(800, g_bLargeScreen ? 600 : 480);
    if (screen.width() <= room.width() && screen.height() <= room.height())
        return {};
    return {QStringLiteral("%1 is %2 x %3, the screen %4 x %5")
                .arg(screen.objectName())
                .arg(screen.width())
                .arg(screen.height())
                .arg(room.width())
                .arg(room.height())};
}

// A fit check's world per language: the flow fixture begun with the shipped translations in the root, and the
// language's translation installed as start-up installs it (g_Language set) for as long as it lives.
class LanguageUnderTest
{
public:
    LanguageUnderTest(FlowFixture &flow, int language) : m_flow(flow), m_language(language)
    {
        m_flow.begin();
        m_installed = installShippedTranslations();
        g_Language = language;
        installLanguage(m_translator, language, m_applicationDir.path());
    }
    ~LanguageUnderTest()
    {
        m_flow.end();
        QCoreApplication::removeTranslator(&m_translator);
        g_Language = 1;
    }
    LanguageUnderTest(const LanguageUnderTest &) = delete;
    LanguageUnderTest &operator=(const LanguageUnderTest &) = delete;

    // The Chinese source texts need no translation.
    bool installed() const { return m_installed && (m_language == kLanguageChinese || !m_translator.isEmpty()); }
    QString code() const { return languageCode(m_language); }

    // Looks at `screen` as 800 x 480 shows it, notes what does not fit under `name` (`shown`, the window the
    // screen lies in, cuts it at its edges and holds the pictures beside its texts) and its captions that read alike,
    // and saves a grab of `shown` (the screen itself when null).
    void look(QWidget &screen, const QString &name, QWidget *shown = nullptr, int smallest = kReadablePt)
    {
        if (m_sources.isEmpty())
            m_sources = sourcesOfReadings(code());
        const QString texts = (overflowingTexts(screen, shown, smallest) + captionsReadingAlike(screen, m_sources) +
                               textsTouchingNeighbours(screen))
                                  .join(QLatin1String(" | "));
        if (!texts.isEmpty())
            m_cut << name + QStringLiteral(": ") + texts;
        saveScreenGrab(shown ? *shown : screen, code() + QLatin1Char('-') + name);
    }
    void note(const QString &name, const QStringList &texts)
    {
        if (!texts.isEmpty())
            m_cut << name + QStringLiteral(": ") + texts.join(QLatin1String(" | "));
    }
    // What did not fit, one line per screen, each also logged with the language's code.
    QString report() const
    {
        for (const QString &line : m_cut)
            qInfo().noquote() << code() << line;
        return m_cut.join(QLatin1String(" || "));
    }

private:
    FlowFixture &m_flow;
    int m_language;
    bool m_installed = false;
    QTemporaryDir m_applicationDir;
    QTranslator m_translator;
    QStringList m_cut;
    SourcesOfReadings m_sources;
};

} // namespace readertest
