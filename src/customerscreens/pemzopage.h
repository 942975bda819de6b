#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <optional>

class KtPushButton;
class QComboBox;
class QLabel;
class QScrollArea;

// One page of the customer edition's stack (the main window's `stackedWidget_2`). Every customer screen
// derives from it: it carries the page id that shows it, the screen's mode member that its refresh reads
// (`type`, set by the page switch from its type arguments) and the signal by which a screen asks for
// another page. Each screen makes its own entry (the overrides below), in which it sets the type and calls
// `updateWgt` or its own refresh operation; a screen overrides what its refresh does and keeps calling
// noteRefresh so the stack's refreshes stay visible to diagnostics and tests.
//
// Owns its child widgets only. User-interface thread only.
class PemzoPage : public QWidget
{
    Q_OBJECT

public:
    // The page id of a window of its own that lies in no stack (the settings menu's windows).
    static constexpr int kNoPage = 0;

    // `pageId` is the page id that shows the screen; it is also kept in the property "pageId".
    PemzoPage(int pageId, QWidget *parent);

    int pageId() const { return m_pageId; }

    // The screen's own mode member (the page switch's "type := type1").
    int type() const { return m_nType; }
    void setType(int type) { m_nType = type; }

    // The touch set-up of a list's scroll area: no vertical scroll bar, no frame, scrolled by a touch
    // gesture that may overshoot vertically.
    static void prepareTouchList(QScrollArea *area);

    // Whether the selected item (g_EntireParams) is quantitative.
    static bool selectedItemIsQuantitative();

    // The forms' font at `points`.
    static QFont pageFont(int points);
    // The result pages' verdict cells: the text on grey, `mark` (an image of the resources, none when null) at the end
    // a line of `direction` (the cell's) ends at, in a padding the text never reaches.
    static QString resultMarkStyle(const char *mark, Qt::LayoutDirection direction = Qt::LeftToRight);
    // A flat button showing `image` of the resources (the result pages' home and back buttons).
    static QString imageButtonStyle(const char *image, Qt::LayoutDirection direction = Qt::LeftToRight);
    // Gives `button` the style of imageButtonStyle(image) unless it has it already (each new style sheet is
    // parsed anew).
    static void setImageButtonStyle(QWidget *button, const char *image);
    // The result pages' weak-signal message, by the user's micro-switch setting.
    static QString lowSignalText();
    // The forms' common parts under `form`, for a full-screen dialog that looks like a page; the members of
    // the same names put them on the page itself.
    static KtPushButton *addBackButton(QWidget *form);
    static QLabel *addTitle(QWidget *form, const QString &text);
    static KtPushButton *addFooterButton(QWidget *form, const QString &text);
    static QLabel *addFooterBand(QWidget *form, const QString &name);

    // The common refresh of a page's entry; the base only notes it.
    virtual void updateWgt();

    // Where the header's status group sits on most pages (where leaving some pages puts it back), and where
    // other pages put it.
    static constexpr QPoint kStatusHome{560, 16};
    static constexpr QPoint kStatusOnHome{430, 16};
    static constexpr QPoint kStatusCommenting{360, 12};
    static constexpr QPoint kStatusOnLists{410, 12};
    static constexpr QPoint kStatusOnThermometer{480, 12};

    // The page switch's entry for changeWgt(page, type1, type2). Unless the page is refreshed behind the
    // shown one, the switch applies the rules of the page left, moves the status group to the page's place,
    // calls onEntry, raises the page and calls onRaised. A page refreshed behind gets onEntry only and the
    // shown page stays current. The base stays in front, keeps the group where it is and is only raised.
    virtual bool refreshedBehind(int type1, int type2) const;
    virtual std::optional<QPoint> statusGroupPlace() const;
    // The picture in the page's header, in the page's coordinates, that the window's pieces keep clear of
    // (the window's curve button leaves it room); empty when the header has none.
    virtual QRect headerPicture() const;
    virtual void onEntry(int type1, int type2);
    // For a refresh that must find the page already current.
    virtual void onRaised();

    // Refreshes the page switch made since construction: how many, the name of the last operation, the
    // type the page held then and whether the page was already the stack's current page.
    int refreshCount() const { return m_refreshCount; }
    QString lastRefresh() const { return m_lastRefresh; }
    int lastRefreshType() const { return m_lastRefreshType; }
    bool lastRefreshRaised() const { return m_lastRefreshRaised; }

signals:
    // Asks the main window for page `page` with the two type arguments of its page switch.
    void changeWgt(int page, int type1 = 0, int type2 = 0);
    // The top bar's temperature display shown or hidden (the main window's showTemperature).
    void showTemperature(bool show);

protected:
    // Records one refresh operation `operation` of this screen.
    void noteRefresh(const char *operation);
    // The usual entry of a page with a mode: the mode `type`, then the common refresh.
    void setTypeAndRefresh(int type);
    // A form widget of class T under `parent` with its object name.
    template <typename T> static T *named(QWidget *parent, const QString &name)
    {
        auto *widget = new T(parent);
        widget->setObjectName(name);
        return widget;
    }

    // The common start of a form: 800 x 480 on white (a style sheet on the class name), with the widget
    // library's pictures loaded.
    void prepareForm();
    // The forms' common buttons: the back arrow at the top left, and the blue footer button (408, 412,
    // 368 x 56, 14 pt) showing `text`, disabled in grey.
    KtPushButton *addBackButton();
    // The help button at the top right (744, 0, 56 x 56).
    KtPushButton *addHelpButton();
    // The page title `label` (48, 69, 711 x 42, 24 pt: room for its line, descenders and marks) showing `text`.
    QLabel *addTitle(const QString &text);
    KtPushButton *addFooterButton(const QString &text);
    // The secondary footer button `name` (24, 412, 368 x 56, 14 pt): black text, a grey border, transparent.
    KtPushButton *addSecondaryFooterButton(const QString &name, const QString &text);
    // The result pages' comment button (600, 0, 200 x 56) showing `text`: blue text on white with the arrow on its
    // right.
    KtPushButton *addCommentButton(const QString &text);
    // The busy animation `label_2` (384, 199, 32 x 32, scaled), or `name` at `at`.
    QLabel *addBusyIndicator();
    QLabel *addBusyIndicator(const QString &name, QPoint at);
    // The footer band `name` (0, 400, 800 x 80) with its shadow at the top edge.
    QLabel *addFooterBand(const QString &name);
    // The red message pill `name`, hidden: white text at 11 pt on red, one line 36 high at `place`, whose width is
    // the least it takes. Shown by showErrorPill.
    QLabel *addErrorPill(const QString &name, const QRect &place);
    // Shows `text` in `pill` at the top of `room` and centred across it: on one line in a pill as wide as the text
    // needs (never narrower than it was built), or, where one line would not fit across the room, wrapped between its
    // words onto as many lines as it takes, a taller pill; at 11 pt, or at the smallest customer size where only that
    // fits. A text taller than the room even then shows the lines that fit, the last ending in an ellipsis, and is
    // logged whole.
    static void showErrorPill(QLabel &pill, const QString &text, const QRect &room);
    static QString footerBandStyle();
    // The settings pages' choice list `comboBox` (300, 180, 200 x 64, 14 pt) with its drop-down arrow and a
    // touch-sized list, and the grey explanation `label_3` under the title showing `text`.
    QComboBox *addChoiceComboBox();
    QLabel *addExplanation(const QString &text);
    // A row of a settings menu under `parent`: 65 high, 14 pt, left-aligned black text over a grey rule,
    // with the right arrow at its end.
    static KtPushButton *makeMenuRow(QWidget *parent, const QString &name, const QString &text);

    // Asks for the operator ID, the sample ID or the ready page by the two identifier settings, emptying
    // the identifiers that are skipped.
    void goToIdentifierStep();
    // Where a test goes once its cassette's QR code is taken (or skipped), by g_nConfirmStep: an ordinary
    // test to the identifier step (`identifiersNext`) or the ready page; a confirmation test to the ready
    // page with the previous cassette read again (quantitative) or the previous test's parameters.
    void routeAfterCassetteQr(bool identifiersNext);
    // Back to the result page during a confirmation chain, one step back (g_nConfirmStep 1 to -1, 2 to 1);
    // false, nothing done, for any other step.
    bool backToResultPage();

    // Posts a job for the measurement board to the board link (g_pCanObject), when there is one.
    static void postToBoard(int msg, int wparam, int lparam);
    // Wakes the heating that the incubation sleep timer switched off: the asleep flag cleared, the
    // temperature command posted (the heating switch and target from the settings) and the top bar's
    // temperature shown as temperature control says. False, nothing done, while the heating is awake.
    bool wakeHeating();

    // True while the page is the current page of the stack it lies in.
    bool isCurrentPage() const;

    int m_nType = 0;

private:
    int m_pageId;
    int m_refreshCount = 0;
    QString m_lastRefresh;
    int m_lastRefreshType = 0;
    bool m_lastRefreshRaised = false;
};
