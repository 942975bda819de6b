#pragma once

#include <QDialog>

#include <cstdint>

class KtCheckBox;
class KtPushButton;
struct UserInfo;

// The function options of the engineering menu: the per-account function bits 0x1..0x100 of one account's
// UserConfig (every click stored at once; other bits kept) and three instrument switches kept in the
// settings. The opener shows four user boxes ("曲线", "导出数据", "自动测试", "上传云端", laid out again in
// three columns) and the "客户号" switch; the others are built hidden. A store the database refuses is
// shown as "保存失败" and the bits and boxes go back. "自动测试" also tells the board (command 31 through the
// board link). Built on its opener's stack; edits the record it is given (the opener gives g_curUser).
// User-interface thread only.
class FunctionExWidget : public QDialog
{
    Q_OBJECT

public:
    // The account bits the boxes switch.
    static constexpr uint32_t kAutoTest = 0x1;
    static constexpr uint32_t kAgeing = 0x2;
    static constexpr uint32_t kEdit = 0x8;
    static constexpr uint32_t kUploadCloud = 0x10;
    static constexpr uint32_t kUploadLis = 0x20;
    static constexpr uint32_t kPresetDensity = 0x40;
    static constexpr uint32_t kExportData = 0x80;
    static constexpr uint32_t kCurve = 0x100;

    // The engineering menu's opener: the dialog over g_curUser, run modally.
    static void runModal();

    explicit FunctionExWidget(UserInfo *user, QWidget *parent = nullptr);
    ~FunctionExWidget() override;

    KtCheckBox *box(const QString &objectName) const;

public slots:
    void on_checkBox_config1_clicked();
    void on_checkBox_config2_clicked();
    void on_checkBox_config3_clicked();
    void on_checkBox_config4_clicked();
    void on_checkBox_config5_clicked();
    void on_checkBox_config7_clicked();
    void on_checkBox_config8_clicked();
    void on_checkBox_config9_clicked();
    void on_pushButton_back_clicked();
    void on_checkBox_func1_institute_clicked();
    void on_checkBox_func1_switchConfirm_clicked();
    void on_checkBox_func1_ex1_clicked();
    void updateUserConfig(uint32_t state);

private:
    void buildForm();
    void layOutShownBoxes();
    // Sets `bit` as its box now shows; with `clearsCloud` a set bit also clears the cloud upload. Stores the
    // record; a refused store puts bits and boxes back and says so. True when stored.
    bool switchBit(uint32_t bit, const char *boxName, bool clearsCloud, bool syncAfter);
    static void flipSwitch(uint8_t &flag, const char *key);

    UserInfo *m_pUser = nullptr;
};
