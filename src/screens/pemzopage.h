#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

class KtPushButton;

// One page of the customer edition's stack (the main window's `stackedWidget_2`). Every customer screen
// derives from it: it carries the page id that shows it, the screen's mode member that its refresh reads
// (`type`, set by the page switch from its type arguments) and the signal by which a screen asks for
// another page. The page switch calls `updateWgt` (or the screen's own refresh operation) after setting the
// type; a screen overrides what its refresh does and keeps calling noteRefresh so the stack's refreshes
// stay visible to diagnostics and tests.
//
// Owns its child widgets only. User-interface thread only.
class PemzoPage : public QWidget
{
    Q_OBJECT

public:
    // `pageId` is the page id that shows the screen; it is also kept in the property "pageId".
    PemzoPage(int pageId, QWidget *parent);

    int pageId() const { return m_pageId; }

    // The screen's own mode member (the page switch's "type := type1").
    int type() const { return m_nType; }
    void setType(int type) { m_nType = type; }

    // Whether the selected item (g_EntireParams) is quantitative.
    static bool selectedItemIsQuantitative();

    // The common refresh the page switch calls; the base only notes it.
    virtual void updateWgt();

    // Refreshes the page switch made since construction: how many, the name of the last operation, the
    // type the page held then and whether the page was already the stack's current page.
    int refreshCount() const { return m_refreshCount; }
    QString lastRefresh() const { return m_lastRefresh; }
    int lastRefreshType() const { return m_lastRefreshType; }
    bool lastRefreshRaised() const { return m_lastRefreshRaised; }

signals:
    // Asks the main window for page `page` with the two type arguments of its page switch.
    void changeWgt(int page, int type1 = 0, int type2 = 0);

protected:
    // Records one refresh operation `operation` of this screen.
    void noteRefresh(const char *operation);
    // A form widget of class T under `parent` with its object name.
    template <typename T> static T *named(QWidget *parent, const QString &name)
    {
        auto *widget = new T(parent);
        widget->setObjectName(name);
        return widget;
    }

    // The forms' font at `points`.
    static QFont pageFont(int points);
    // The forms' common buttons: the back arrow at the top left, and the blue footer button (408, 412,
    // 368 x 56, 14 pt) showing `text`, disabled in grey.
    KtPushButton *addBackButton();
    KtPushButton *addFooterButton(const QString &text);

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
