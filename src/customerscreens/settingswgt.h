#pragma once

#include "basesettings/about.h"
#include "customerscreens/pemzopage.h"

#include <memory>

class KtLabel;
class KtPushButton;
class QGridLayout;
class QScrollArea;
class Settings;
class soundWgt;
class timeSetWgt;

// The settings menu (page 16): a touch-scrolled list of eighteen entries, each switching to a customer page
// or showing one of the windows the menu owns full screen (date and time, sound, about). A long press on the
// title opens the maker's base settings (Settings) after an access code that sets the access level; at a
// level above 0 it opens without a prompt. "Software updates" opens the customer update page at level 0 and
// the engineering update dialog above it.
//
// Owns its form and its four windows (top-level, without parent, each built once and kept until the menu goes;
// the base settings at their first use, the others here). User-interface thread only.
class settingsWgt : public PemzoPage
{
    Q_OBJECT

public:
    explicit settingsWgt(QWidget *parent = nullptr);
    ~settingsWgt() override;

    // The access level a code gives (1 administrator, 2 factory), or 0 for any other text; compared
    // exactly, never logged.
    static int accessLevelOfCode(const QString &code);

    // The entries in list order (the grid's rows without the empty row 15).
    QList<KtPushButton *> entries() const { return m_entries; }
    timeSetWgt *timeWindow() const { return m_timeSet.get(); }
    soundWgt *soundWindow() const { return m_sound.get(); }
    // The base settings window, built at the first call (an opening, a relayed report or a caller that needs
    // it): a large part of the window's construction and memory that most runs never use.
    Settings *baseSettings();
    About &aboutPage() { return m_about; }

    KtLabel *label = nullptr;
    KtPushButton *pushButton_back = nullptr;
    QScrollArea *scrollArea = nullptr;
    QWidget *scrollAreaWidgetContents = nullptr;
    QWidget *widget = nullptr;
    QGridLayout *gridLayout = nullptr;

signals:
    // Passed on to the same-named signals of the base settings.
    void DISP_CURVE_CTPOS_TEST();
    void onRecvQCData(int version);
    void SetLineEditValue();

public slots:
    void onLongPress();
    void on_pushButton_back_clicked();
    void on_pushButton_sound_clicked();
    void on_pushButton_time_clicked();
    void on_pushButton_update_clicked();
    void on_pushButton_about_clicked();

private:
    void buildForm();
    void openBaseSettings();

    std::unique_ptr<timeSetWgt> m_timeSet;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<soundWgt> m_sound;
    About m_about;
    QList<KtPushButton *> m_entries;
};
