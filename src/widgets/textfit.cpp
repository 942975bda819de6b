#include "widgets/textfit.h"

#include "widgets/ktlineedit.h"
#include "widgets/screenfonts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTextOption>
#include <QToolButton>
#include <QVariant>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr char kSmallestPointSize[] = "textSmallestPt";
// Room a caption keeps to the edges of a button without a padding of its own.
constexpr int kCaptionMargin = 4;
// The check-box style's indicator is a 44-pixel touch target.
constexpr int kCheckIndicator = 44;
constexpr char kBuiltPointSize[] = "textBuiltPt";
// A fitted value's full size and its smallest.
constexpr char kValuePointSize[] = "valueBuiltPt";
constexpr char kValueSmallestPointSize[] = "valueSmallestPt";
// The size the fitting last gave a widget: one its screen sets after that is its new built size.
constexpr char kFittedPointSize[] = "textFittedPt";
// The family and size a text's symbol took its widget to (fontHolding), and the family and size the widget had before.
constexpr char kSymbolFamily[] = "textSymbolFamily";
constexpr char kSymbolPointSize[] = "textSymbolPt";
constexpr char kOwnFamily[] = "textOwnFamily";
constexpr char kOwnPointSize[] = "textOwnPt";
// Set on a field whose font follows its text.
constexpr char kFollowsText[] = "textFamilyFollowed";
// The plain text of a paragraph that showWrapped shows as a document.
constexpr char kParagraphText[] = "textParagraph";
// Fittings of a button that its layout places anew after each.
constexpr int kLayoutPasses = 3;

// `text`'s lines, or with `words` its words; a line separator (U+2028) breaks a line as a newline does.
QStringList textParts(const QString &text, bool words)
{
    static const QRegularExpression lineBreaks(QStringLiteral("[\n\\x{2028}]"));
    static const QRegularExpression wordBreaks(QStringLiteral("[\\s\\x{2028}]+"));
    return text.split(words ? wordBreaks : lineBreaks, Qt::SkipEmptyParts);
}

// The widest line of `text`, or with `words` its widest word (a wrapped label's lines are never narrower).
int textWidth(const QString &text, const QFont &font, bool button, bool words = false)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (QString line : textParts(text, words)) {
        if (button)
            line.replace(QLatin1String("&&"), QLatin1String("&"));
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

// The height of `text`'s lines in `font`, wrapped at `width` when `wrap`: whole lines, ascent to descent, as a
// label or button lays them out.
int linesHeight(const QString &text, const QFont &font, int width, bool wrap)
{
    const QFontMetrics metrics(font);
    if (!wrap)
        return metrics.height() +
               int(text.count(QLatin1Char('\n')) + text.count(QChar::LineSeparator)) * metrics.lineSpacing();
    return metrics.boundingRect(QRect(0, 0, std::max(width, 1), 1 << 20), Qt::TextWordWrap, text).height();
}

// The smallest size `widget`'s screen lets a text be drawn in: the one setSmallestTextSize gave it or an
// ancestor, a customer page's otherwise.
int smallestPointSize(const QWidget &widget)
{
    for (const QWidget *place = &widget; place; place = place->parentWidget()) {
        const QVariant smallest = place->property(kSmallestPointSize);
        if (smallest.isValid())
            return smallest.toInt();
    }
    return kCustomerSmallestPt;
}

// `own` at `points` points, for `text` in the family that holds it (screenfonts), which may draw it at a size of its
// own; a null `text` keeps `own`'s family.
QFont fontAt(const QString &text, QFont own, int points)
{
    own.setPointSize(points);
    return text.isNull() ? own : widgets::fontHolding(text, own);
}

// The largest point size from `built` down to `smallest` at which `fits` holds for `text` in `own` as fontAt draws
// it there (`smallest` when none does).
int fittingPointSize(const QString &text, const QFont &own, int built, int smallest,
                     const std::function<bool(const QFont &)> &fits)
{
    for (int size = built; size > smallest; --size) {
        if (fits(fontAt(text, own, size)))
            return size;
    }
    return std::min(smallest, built);
}

// `widget`'s font as its screen gave it: where a text took it to another family (setTextFont), the family and size it
// had before; a size its screen set since counts as its own.
QFont ownFont(const QWidget &widget)
{
    QFont own = widget.font();
    if (widget.property(kSymbolFamily).toString() != own.family())
        return own;
    own.setFamily(widget.property(kOwnFamily).toString());
    if (own.pointSizeF() == widget.property(kSymbolPointSize).toReal())
        own.setPointSizeF(widget.property(kOwnPointSize).toReal());
    return own;
}

// Gives `widget` `font`, which fontHolding gave for its text in `own`, noting `own` where that is another family, so
// a text that no longer needs it gets `own` back.
void setTextFont(QWidget &widget, const QFont &own, const QFont &font)
{
    const bool other = font.family() != own.family();
    const std::pair<const char *, QVariant> notes[] = {
        {kSymbolFamily, other ? QVariant(font.family()) : QVariant()},
        {kSymbolPointSize, other ? QVariant(font.pointSizeF()) : QVariant()},
        {kOwnFamily, other ? QVariant(own.family()) : QVariant()},
        {kOwnPointSize, other ? QVariant(own.pointSizeF()) : QVariant()}};
    // Set only when they change: each setting sends the widget an event.
    for (const auto &[name, value] : notes) {
        if (widget.property(name) != value)
            widget.setProperty(name, value);
    }
    if (font != widget.font())
        widget.setFont(font);
}

// `widget`'s font shrunk, one point at a time from the size it was built with, until `fits` holds; in a family
// that holds `text`'s symbols where it is given, at that family's size for it.
void shrinkToFit(QWidget &widget, const std::function<bool(const QFont &)> &fits, const QString &text = QString())
{
    widget.ensurePolished();
    const QFont own = ownFont(widget);
    QVariant built = widget.property(kBuiltPointSize);
    const QVariant fitted = widget.property(kFittedPointSize);
    if (!built.isValid() || (fitted.isValid() && fitted.toInt() != own.pointSize())) {
        if (own.pointSize() <= 0)
            return;
        built = own.pointSize();
        widget.setProperty(kBuiltPointSize, built);
    }
    const int size = fittingPointSize(text, own, built.toInt(), smallestPointSize(widget), fits);
    setTextFont(widget, own, fontAt(text, own, size));
    // Set only when it changes: each setting sends the widget an event.
    if (fitted.toInt() != size)
        widget.setProperty(kFittedPointSize, size);
}

// The text `label` shows as plain text: its own, or the paragraph showWrapped gave it while it still shows that.
// Null for other rich text.
QString plainText(const QLabel &label)
{
    const QString paragraph = label.property(kParagraphText).toString();
    if (!paragraph.isEmpty() && label.textFormat() == Qt::RichText && label.text() == paragraph.toHtmlEscaped())
        return paragraph;
    if (Qt::mightBeRichText(label.text()))
        return QString();
    return label.text();
}

} // namespace

Qt::Alignment labelAlignment(const QLabel &label)
{
    // A plain text (a wrapped paragraph's too) by its own direction; other rich text by the label's.
    const QString text = plainText(label);
    const bool plain = !text.isNull() || !Qt::mightBeRichText(label.text());
    const Qt::LayoutDirection direction =
        plain ? (text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight) : label.layoutDirection();
    return QStyle::visualAlignment(direction, label.alignment());
}

int labelIndent(const QLabel &label, const QFont &font)
{
    if (label.indent() < 0 && label.frameWidth() > 0)
        return QFontMetrics(font).horizontalAdvance(QLatin1Char('x')) / 2 - label.margin();
    return std::max(label.indent(), 0);
}

int labelIndent(const QLabel &label)
{
    return labelIndent(label, label.font());
}

QRect labelContents(const QLabel &label)
{
    QRect contents = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    const int indent = labelIndent(label);
    if (indent > 0) {
        const Qt::Alignment aligned = labelAlignment(label);
        if (aligned & Qt::AlignLeft)
            contents.setLeft(contents.left() + indent);
        if (aligned & Qt::AlignRight)
            contents.setRight(contents.right() - indent);
        if (aligned & Qt::AlignTop)
            contents.setTop(contents.top() + indent);
        if (aligned & Qt::AlignBottom)
            contents.setBottom(contents.bottom() - indent);
    }
    return contents;
}

namespace {

// The ink of `text` laid out on one line in `font` in a paragraph of `direction`, from the line's start and its
// baseline: each glyph in the font it is drawn in (a fallback font's too), marks where shaping puts them.
QRectF textInk(const QString &text, const QFont &font, Qt::LayoutDirection direction)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    QRectF ink;
    if (!line.isValid())
        return ink;
    for (const QGlyphRun &run : line.glyphRuns()) {
        const QRawFont glyphFont = run.rawFont();
        const QVector<quint32> glyphs = run.glyphIndexes();
        const QVector<QPointF> positions = run.positions();
        for (int i = 0; i < glyphs.size(); ++i) {
            const QRectF box = glyphFont.boundingRect(glyphs.at(i));
            if (!box.isEmpty())
                ink |= box.translated(positions.at(i) - QPointF(0, line.ascent()));
        }
    }
    return ink;
}

// The widest line of `text` in `font` (with `words`, its widest word), from the leftmost to the rightmost of its
// advance and its ink: a line that fills its place also keeps the letters that lean out of it.
qreal inkWidth(const QString &text, const QFont &font, bool words, Qt::LayoutDirection direction)
{
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString &line : textParts(text, words)) {
        const QRectF ink = textInk(line, font, direction);
        widest = std::max(widest, std::max(metrics.horizontalAdvance(line), ink.right()) - std::min(0.0, ink.left()));
    }
    return widest;
}

// A label whose letters lean out of its text's advance at a line's end (a "J" or a capital's accent leaning
// left) gets that much indent on the side it aligns its text to, or that much margin on both sides when it centres
// it, so its own edge does not cut them. Any word may begin or end a wrapped label's line.
void keepBearingsInside(QLabel &label)
{
    const QFontMetricsF metrics(label.font());
    const Qt::Alignment aligned = labelAlignment(label);
    qreal left = 0;
    qreal right = 0;
    for (const QString &word : textParts(plainText(label), label.wordWrap())) {
        const QRectF ink = textInk(word, label.font(), label.layoutDirection());
        left = std::max(left, -ink.left());
        right = std::max(right, ink.right() - metrics.horizontalAdvance(word));
    }
    if (aligned & Qt::AlignHCenter) {
        const int margin = int(std::ceil(std::max(left, right)));
        const QMargins margins = label.contentsMargins();
        if (margin > margins.left() || margin > margins.right())
            label.setContentsMargins(std::max(margin, margins.left()), margins.top(), std::max(margin, margins.right()),
                                     margins.bottom());
        return;
    }
    const int indent = int(std::ceil(aligned & Qt::AlignLeft ? left : right));
    if (indent > labelIndent(label))
        label.setIndent(indent);
}

// Whether the glyphs of `text` in `font`, laid out as a label lays its lines out in `contents` (`lines` high, placed
// by `alignment`), stay inside it from top to bottom: marks above a capital, descenders and the marks under them.
bool inkFitsHeight(const QString &text, const QFont &font, int lines, const QRect &contents, Qt::Alignment alignment)
{
    const QFontMetricsF metrics(font);
    qreal top = 0;
    if (alignment & Qt::AlignBottom)
        top = contents.height() - lines;
    else if (alignment & Qt::AlignVCenter)
        top = (contents.height() - lines) / 2.0;
    const QRectF ink = textInk(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')), font, Qt::LeftToRight);
    return top + metrics.ascent() + ink.top() > -1 &&
           top + lines - metrics.descent() + ink.bottom() < contents.height() + 1;
}

// The width the style of `table` gives an item's text in a cell of `width` x `height`: the cell inside its style
// sheet's item border and padding. The style gives a text the width it needs up to that, so a text wider than any
// cell asks for it all.
int cellTextWidth(const QTableWidget &table, int width, int height)
{
    QStyleOptionViewItem option;
    option.initFrom(table.viewport());
    option.rect = QRect(0, 0, width, height);
    option.features = QStyleOptionViewItem::HasDisplay;
    option.font = table.font();
    option.text = QString(width, QLatin1Char('W'));
    return table.style()->subElementRect(QStyle::SE_ItemViewItemText, &option, &table).width();
}

// The largest size from `table`'s own down to its screen's smallest at which `item`'s text, in the family that holds
// it, fits its cell: it keeps the focus frame's margin and a pixel to each side of the place the table's style gives
// an item's text (inside its style sheet's item border and padding), and wraps between its words when the table
// wraps.
int cellPointSize(const QTableWidget &table, const QTableWidgetItem &item)
{
    const int margin = table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1;
    const bool wrap = table.wordWrap();
    const QString text = item.text();
    const int room = cellTextWidth(table, table.columnWidth(item.column()), table.rowHeight(item.row())) - 2 * margin;
    const int height = table.rowHeight(item.row());
    const QStringList parts = textParts(text, wrap);
    // The delegate elides a line whose width in fractions of a pixel exceeds its place.
    const auto fits = [&](const QFont &font) {
        const QFontMetricsF metrics(font);
        return std::all_of(parts.cbegin(), parts.cend(),
                           [&](const QString &part) { return metrics.horizontalAdvance(part) <= room; }) &&
               (!wrap || linesHeight(text, font, room, true) <= height);
    };
    return fittingPointSize(text, table.font(), table.font().pointSize(), smallestPointSize(table), fits);
}

// Fits each label and button as it is shown (its own showing or its window's), with its layout's place. Lives
// on the user-interface thread with the application that owns it.
// A field's font for the text it shows now (masked where it is a password's, its placeholder while empty): a name
// typed with the pinyin keyboard is drawn in a family that holds all of it, never partly in the field's family and
// partly in a font fontconfig picks.
void drawShownTextWhole(QLineEdit &edit)
{
    const QFont own = ownFont(edit);
    setTextFont(edit, own,
                widgets::fontHolding(edit.text().isEmpty() ? edit.placeholderText() : edit.displayText(), own));
}

void drawShownTextWhole(QTextEdit &edit)
{
    const QFont own = ownFont(edit);
    setTextFont(edit, own, widgets::fontHolding(edit.toPlainText(), own));
}

// drawShownTextWhole now and each time the field's text changes, however it changes (typed, a keyboard's text
// taken, set by its screen).
template <typename Field> void followShownText(Field &field)
{
    if (!field.property(kFollowsText).toBool()) {
        field.setProperty(kFollowsText, true);
        QObject::connect(&field, &Field::textChanged, &field, [&field] { drawShownTextWhole(field); });
    }
    drawShownTextWhole(field);
}

// The room a combo box gives its chosen item: its field, less a pixel at each side.
int comboItemRoom(const QComboBox &combo)
{
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    return combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo).width() -
           2;
}

class ShownTextFitter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *label = qobject_cast<QLabel *>(watched))
                fitLabel(*label);
            else if (auto *button = qobject_cast<QAbstractButton *>(watched))
                fitCaption(*button);
            else if (auto *combo = qobject_cast<QComboBox *>(watched))
                fitComboBox(*combo);
            else if (auto *table = qobject_cast<QTableWidget *>(watched))
                fitTable(*table);
            else if (auto *edit = qobject_cast<QLineEdit *>(watched))
                followShownText(*edit);
            else if (auto *textBox = qobject_cast<QTextEdit *>(watched))
                followShownText(*textBox);
        }
        return false;
    }
};

} // namespace

int captionRoom(const QAbstractButton &button)
{
    if (qobject_cast<const QCheckBox *>(&button))
        return button.contentsRect().width() - kCheckIndicator;
    if (qobject_cast<const QRadioButton *>(&button)) {
        const QStyle *style = button.style();
        return button.contentsRect().width() -
               style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &button) -
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &button);
    }
    int room = button.contentsRect().width() - 2 * kCaptionMargin;
    if (const auto *push = qobject_cast<const QPushButton *>(&button)) {
        QStyleOptionButton option;
        option.initFrom(push);
        room = std::min(room, push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push).width());
    }
    return room;
}

void fitCaption(QAbstractButton &button)
{
    const auto *tool = qobject_cast<const QToolButton *>(&button);
    if (button.text().isEmpty() || (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly))
        return;
    const QString text = button.text();
    // A button that a layout sizes by its caption becomes narrower with a smaller font: it is fitted again in the
    // place the layout then gives it.
    QLayout *layout = button.parentWidget() ? button.parentWidget()->layout() : nullptr;
    for (int pass = 0; pass < kLayoutPasses; ++pass) {
        int room = captionRoom(button);
        // A tool button's icon beside its caption takes its share of the room.
        if (tool && tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !tool->icon().isNull())
            room -= tool->iconSize().width() + kCaptionMargin;
        // A caption under its icon shares the height with it.
        const int height =
            tool && tool->toolButtonStyle() != Qt::ToolButtonTextOnly ? 1 << 20 : button.contentsRect().height();
        const QFont before = button.font();
        shrinkToFit(
            button,
            [&](const QFont &font) {
                return textWidth(text, font, true) <= room && linesHeight(text, font, room, false) <= height;
            },
            text);
        if (!layout || button.font() == before)
            return;
        layout->activate();
    }
}

int captionWidth(const QAbstractButton &button)
{
    return textWidth(button.text(), button.font(), true);
}

int widthHoldingCaption(QAbstractButton &button)
{
    button.ensurePolished();
    // Its padding, border and margins do not change with its width.
    return button.width() - captionRoom(button) + captionWidth(button);
}

void showWrapped(QLabel &label, const QString &text)
{
    label.setWordWrap(true);
    label.setTextFormat(Qt::RichText);
    label.setProperty(kParagraphText, text);
    label.setText(text.toHtmlEscaped());
}

void fitLabel(QLabel &label)
{
    const QString text = plainText(label);
    if (text.isEmpty())
        return;
    keepBearingsInside(label);
    const QRect contents = labelContents(label);
    const bool wrap = label.wordWrap();
    shrinkToFit(
        label,
        [&](const QFont &font) {
            const int lines = linesHeight(text, font, contents.width(), wrap);
            return inkWidth(text, font, wrap, label.layoutDirection()) <= contents.width() &&
                   lines <= contents.height() && inkFitsHeight(text, font, lines, contents, label.alignment());
        },
        text);
}

namespace {

constexpr QChar kEllipsis(0x2026);

// Whether `text` wrapped at `contents`' width in `font` stays inside its height, as fitLabel judges a label's.
bool wrappedHeightHolds(const QString &text, const QFont &font, const QRect &contents, Qt::Alignment alignment)
{
    const int lines = linesHeight(text, font, contents.width(), true);
    return lines <= contents.height() && inkFitsHeight(text, font, lines, contents, alignment);
}

// `line` ended by an ellipsis, cut where it must be to stay within `width`.
QString withEllipsis(const QString &line, const QFont &font, int width)
{
    const QFontMetricsF metrics(font);
    const QString ended = line + kEllipsis;
    if (metrics.horizontalAdvance(ended) <= width)
        return ended;
    return metrics.elidedText(ended, Qt::ElideRight, width);
}

// How many characters of a text are laid out first to find where a label's room ends, where nothing tells better; more
// each time they fill less than the room. Laying out a text of thousands of characters whole costs more than showing
// it.
constexpr int kFirstCutProbe = 1024;

// A line of a wrapped text: where it starts in the text and how many characters it holds.
struct WrappedLine
{
    int start;
    int length;
};

// The lines of `text` wrapped between its words at `width` in `font` as a label wraps it, up to `limit` of them or
// the first wider than `width` (a word that cannot wrap). *ended: the text ended within them.
QVector<WrappedLine> wrappedLines(const QString &text, const QFont &font, int width, int limit, bool *ended)
{
    // A label lays a line feed out as a line separator.
    QString laidOut = text;
    laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laidOut, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QVector<WrappedLine> lines;
    *ended = false;
    layout.beginLayout();
    while (lines.size() < limit) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            *ended = true;
            break;
        }
        line.setLineWidth(width);
        lines.append({line.textStart(), line.textLength()});
        if (line.naturalTextWidth() > width)
            break;
    }
    layout.endLayout();
    return lines;
}

// The start of `text` that a label wrapping it between its words at `contents`' width shows within its height, in the
// font `fontFor` gives the part laid out, ended by an ellipsis on its last line or on a line that a word too wide for
// the label makes wider; `text` itself where all of it shows. `probe` characters are laid out first.
QString cutToRoom(const QString &text, const std::function<QFont(const QString &)> &fontFor, const QRect &contents,
                  Qt::Alignment alignment, int probe)
{
    const int width = std::max(contents.width(), 1);
    for (;;) {
        const bool whole = probe >= text.size();
        const QString part = whole ? text : text.left(probe);
        const QFont font = fontFor(part);
        const QFontMetrics metrics(font);
        const int room = 1 + std::max(0, (contents.height() - metrics.height()) / std::max(metrics.lineSpacing(), 1));
        bool ended = false;
        // One line more than the room holds tells that the text goes on.
        const QVector<WrappedLine> lines = wrappedLines(part, font, width, room + 1, &ended);
        const bool tooWide = !ended && lines.size() <= room;
        if (!whole && !tooWide && lines.size() <= room) {
            // As many more as the lines filled so far say the room takes, and a quarter more.
            const qint64 needed = qint64(probe) * (room + 1) / std::max(int(lines.size()), 1);
            probe = int(std::min<qint64>(std::max<qint64>(2 * qint64(probe), needed + needed / 4), text.size()));
            continue;
        }
        if (whole && ended && lines.size() <= room && wrappedHeightHolds(text, font, contents, alignment))
            return text;
        for (int last = std::min(int(lines.size()), room) - 1; last >= 0; --last) {
            const WrappedLine &line = lines.at(last);
            QString tail = part.mid(line.start, line.length);
            // The break that ended the line is not drawn before the ellipsis.
            while (!tail.isEmpty() && tail.back().isSpace())
                tail.chop(1);
            const QString shown = text.left(line.start) + withEllipsis(tail, font, width);
            if (wrappedHeightHolds(shown, font, contents, alignment))
                return shown;
        }
        return QString(kEllipsis);
    }
}

} // namespace

void showCut(QLabel &label, const QString &text)
{
    label.setWordWrap(true);
    label.ensurePolished();
    if (Qt::mightBeRichText(text)) {
        label.setText(text);
        return;
    }
    const int smallest = smallestPointSize(label);
    const QFont own = ownFont(label);
    const auto fontFor = [&own, smallest](const QString &part) {
        return own.pointSize() > 0 ? fontAt(part, own, std::min(own.pointSize(), smallest))
                                   : widgets::fontHolding(part, own);
    };
    // The room left for letters leaning out of the lines shown depends on those lines: cut again until it settles.
    QRect contents;
    int probe = kFirstCutProbe;
    for (int pass = 0; pass < kLayoutPasses && contents != labelContents(label); ++pass) {
        contents = labelContents(label);
        const QString shown = cutToRoom(text, fontFor, contents, label.alignment(), probe);
        label.setText(shown);
        keepBearingsInside(label);
        probe = shown.size() + shown.size() / 4 + 1;
    }
    // Cut for the smallest size, it is fitted at that size: there is no larger one to try.
    if (label.text() != text && ownFont(label).pointSize() > smallest)
        label.setProperty(kBuiltPointSize, smallest);
}

bool holdsWhole(QLabel &label, const QString &text)
{
    label.ensurePolished();
    const QFont own = ownFont(label);
    const auto fontFor = [&own](const QString &part) { return widgets::fontHolding(part, own); };
    return cutToRoom(text, fontFor, labelContents(label), label.alignment(), kFirstCutProbe) == text;
}

void fitComboBox(QComboBox &combo)
{
    const int room = comboItemRoom(combo);
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    // Its items share the box's font: one that holds them all.
    shrinkToFit(
        combo,
        [&](const QFont &font) {
            const QFontMetrics metrics(font);
            return std::all_of(items.cbegin(), items.cend(),
                               [&](const QString &item) { return metrics.horizontalAdvance(item) <= room; });
        },
        items.join(QLatin1Char('\n')));
}

namespace {

void fitValue(KtLineEdit &field)
{
    QFont font = field.font();
    const QString text = field.displayText();
    const int built = field.property(kValuePointSize).toInt();
    // A board's value: digits, in the field's own family.
    font.setPointSize(fittingPointSize(
        QString(), font, built,
        field.property(kValueSmallestPointSize).isValid() ? field.property(kValueSmallestPointSize).toInt() : built,
        [&](const QFont &candidate) { return field.widthShowing(text, candidate) <= field.width(); }));
    if (font != field.font())
        field.setFont(font);
}

} // namespace

void fitValueToField(KtLineEdit &field, int smallestPt)
{
    field.ensurePolished();
    if (!field.property(kValuePointSize).isValid()) {
        field.setProperty(kValuePointSize, field.font().pointSize());
        QObject::connect(&field, &QLineEdit::textChanged, &field, [&field] { fitValue(field); });
    }
    field.setProperty(kValueSmallestPointSize, smallestPt);
    fitValue(field);
}

void setValueFieldSize(KtLineEdit &field, int pointSize)
{
    field.setProperty(kValuePointSize, pointSize);
    fitValue(field);
}

int widthHoldingText(QLabel &label)
{
    label.ensurePolished();
    keepBearingsInside(label);
    // Its frame, margins and indent do not change with its width.
    const int around = label.width() - labelContents(label).width();
    return around + int(std::ceil(inkWidth(plainText(label), label.font(), label.wordWrap(), label.layoutDirection())));
}

int heightHoldingText(QLabel &label)
{
    label.ensurePolished();
    const QString text = plainText(label);
    const QRect contents = labelContents(label);
    // Its frame, margins and indent do not change with its height.
    const int around = label.height() - contents.height();
    if (text.isEmpty())
        return around;
    const QFont font = label.font();
    const int lines = linesHeight(text, font, contents.width(), label.wordWrap());
    if (!(label.alignment() & Qt::AlignVCenter))
        return around + lines;
    // A pixel at a time, as far as twice its lines' height: the room its letters take past them is a few pixels.
    int height = lines;
    while (height < 2 * lines &&
           !inkFitsHeight(text, font, lines, QRect(0, 0, contents.width(), height), label.alignment()))
        ++height;
    return around + height;
}

int widthHoldingItems(QComboBox &combo)
{
    combo.ensurePolished();
    const QFontMetrics metrics(combo.font());
    int widest = 0;
    for (int i = 0; i < combo.count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(combo.itemText(i)));
    // The box's frame, paddings and arrow do not change with its width.
    return combo.width() - comboItemRoom(combo) + widest;
}

void fitTable(QTableWidget &table)
{
    table.ensurePolished();
    // The header's titles as its style measures them (margins, the sheet's box) against their sections.
    QHeaderView &header = *table.horizontalHeader();
    shrinkToFit(header, [&](const QFont &font) {
        header.setFont(font);
        for (int section = 0; section < header.count(); ++section) {
            if (header.sectionSizeHint(section) > header.sectionSize(section))
                return false;
        }
        return true;
    });

    for (int column = 0; column < table.columnCount(); ++column)
        fitColumn(table, column);
}

void fitColumn(QTableWidget &table, int column)
{
    if (table.font().pointSize() <= 0)
        return;
    // The size the column's widest text needs.
    int shared = table.font().pointSize();
    for (int row = 0; row < table.rowCount(); ++row) {
        const QTableWidgetItem *item = table.item(row, column);
        if (item && !item->text().isEmpty())
            shared = std::min(shared, cellPointSize(table, *item));
    }
    for (int row = 0; row < table.rowCount(); ++row) {
        QTableWidgetItem *item = table.item(row, column);
        if (!item)
            continue;
        const QFont font = fontAt(item->text(), table.font(), shared);
        if (item->text().isEmpty() || font == table.font())
            item->setData(Qt::FontRole, QVariant());
        else
            item->setFont(font);
    }
}

void fitCell(QTableWidgetItem &item)
{
    if (QTableWidget *table = item.tableWidget())
        fitColumn(*table, item.column());
}

void fitTexts(QWidget &screen)
{
    screen.ensurePolished();
    for (QLayout *layout : screen.findChildren<QLayout *>())
        layout->activate();
    // A hidden one is fitted as it is shown, in the place its layout then gives it.
    for (QAbstractButton *button : screen.findChildren<QAbstractButton *>()) {
        if (button->isVisibleTo(&screen))
            fitCaption(*button);
    }
    for (QLabel *label : screen.findChildren<QLabel *>()) {
        if (label->isVisibleTo(&screen))
            fitLabel(*label);
    }
    for (QComboBox *combo : screen.findChildren<QComboBox *>()) {
        if (combo->isVisibleTo(&screen))
            fitComboBox(*combo);
    }
}

void setSmallestTextSize(QWidget &screen, int pointSize)
{
    screen.setProperty(kSmallestPointSize, pointSize);
}

void fitTextsWhenShown(QCoreApplication &application)
{
    const QString name = QStringLiteral("shownTextFitter");
    if (application.findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return;
    auto *fitter = new ShownTextFitter(&application);
    fitter->setObjectName(name);
    application.installEventFilter(fitter);
}
