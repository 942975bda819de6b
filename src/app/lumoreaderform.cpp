/*
 * Builds the main window's widget tree in code, at fixed pixel positions, and fills in its texts.
 * The helpers each create one named widget, and setupUi calls them to fill the form's public
 * pointers. It then fixes the stacking order, has retranslateUi set the texts and leaves both page
 * stacks empty. retranslateUi may run again later, but only once setupUi has set the pointers it
 * uses.
 */
#include "lumoreaderform.h"

#include "widgets/ktpushbutton.h"
#include "widgets/kttoolbutton.h"
#include "widgets/screenfonts.h"

#include <QCoreApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QWidget>

namespace {

using widgets::uiFont;

// Sets only the size; the family and weight stay those of the application's default font.
QFont pointSize(int points)
{
    QFont font;
    font.setPointSize(points);
    return font;
}

// A form widget of class T with its object name and geometry.
template <typename T> T *placed(QWidget *parent, const char *name, const QRect &geometry)
{
    // T needs a constructor that takes the parent alone. The geometry counts from the parent's
    // top-left corner, not the window's.
    auto *result = new T(parent);
    result->setObjectName(QString::fromLatin1(name));
    result->setGeometry(geometry);
    return result;
}

QLabel *makeLabel(QWidget *parent, const char *name, const QRect &geometry, const char *styleSheet = nullptr)
{
    auto *result = placed<QLabel>(parent, name, geometry);
    // Without a sheet of its own the label takes only the rules that its parents' sheets pass
    // down.
    if (styleSheet)
        result->setStyleSheet(QString::fromUtf8(styleSheet));
    return result;
}

KtToolButton *toolBarButton(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *button = placed<KtToolButton>(parent, name, geometry);
    button->setFont(uiFont(10));
    return button;
}

// For labels that a layout places: the layout would overwrite a geometry, so the size is pinned
// and the position left to it.
QLabel *fixedLabel(QWidget *parent, const char *name, const QSize &size, const char *styleSheet)
{
    auto *result = new QLabel(parent);
    result->setObjectName(QString::fromLatin1(name));
    result->setFixedSize(size);
    result->setStyleSheet(QString::fromUtf8(styleSheet));
    return result;
}

} // namespace

// Call once per form: a second call would build a second set of widgets and repoint the members,
// while the first set stayed in its window.
void LUMOReaderForm::setupUi(QWidget *window)
{
    window->setObjectName(QStringLiteral("LUMOReader"));
    window->resize(800, 480);
    window->setStyleSheet(QStringLiteral("QWidget:focus{outline:none;}"));

    // Leaves room for the 101-pixel button column and the 30-pixel top bar, and ends at 101 + 698
    // = 799 and 30 + 449 = 479, one pixel inside the window.
    stackedWidget = placed<QStackedWidget>(window, "stackedWidget", QRect(101, 30, 698, 449));
    stackedWidget->setFont(uiFont(14));

    Top_Label = makeLabel(window, "Top_Label", QRect(0, 0, 800, 30), "background-color: rgba(51, 51, 51, 0);");
    Top_Label_2 = makeLabel(window, "Top_Label_2", QRect(0, 0, 101, 480), "background-color: rgba(61, 61, 61, 0);");
    label_gprsSignal = makeLabel(window, "label_gprsSignal", QRect(594, 5, 26, 20));
    label_tem2 = makeLabel(window, "label_tem2", QRect(436, 5, 51, 21), "color: rgb(255, 255, 255);");

    // On screen the column runs single test (y 30), batch test (120), item manager (210), history
    // (300), settings (390). The step is 90 and the first four are 95 high, so neighbours share 5
    // pixels, which go to the button raised later in the stacking order.
    pushButton_history = toolBarButton(window, "pushButton_history", QRect(1, 300, 100, 95));
    pushButton_singleTest = toolBarButton(window, "pushButton_singleTest", QRect(1, 30, 100, 95));
    pushButton_singleTest->setFocusPolicy(Qt::StrongFocus);
    pushButton_singleTest->setCheckable(false);
    pushButton_singleTest->setAutoRepeat(false);
    pushButton_itemManager = toolBarButton(window, "pushButton_itemManager", QRect(1, 210, 100, 95));
    pushButton_batchTest = toolBarButton(window, "pushButton_batchTest", QRect(1, 120, 100, 95));
    // Replaces the font that toolBarButton has just set; 50 is the normal weight on Qt 5's scale.
    QFont batchFont = widgets::pageFont(10);
    batchFont.setWeight(50);
    pushButton_batchTest->setFont(batchFont);
    pushButton_batchTest->setStyleSheet(QString::fromUtf8("border-image: url(:/res/标准界面/批量测试1.bmp);\n"
                                                          "border-image: url(:/res/标准界面/批量测试2.bmp);\n\n\n"));
    pushButton_settings = toolBarButton(window, "pushButton_settings", QRect(1, 390, 100, 85));

    // Starts at x 616, while label_gprsSignal ends at 594 + 26 = 620; being raised later, the mark
    // is drawn over the icon's edge.
    label_unConnect = makeLabel(window, "label_unConnect", QRect(616, 5, 20, 20), "color: rgb(230, 230, 230);");
    label_unConnect->setFont(pointSize(16));

    stackedWidget_2 = placed<QStackedWidget>(window, "stackedWidget_2", QRect(1, 1, 798, 478));
    stackedWidget_2->setFont(uiFont(14));
    // The opaque white hides the base interface beneath. As the rule has no selector, it also
    // reaches the widgets inside the stack unless they set a background themselves.
    stackedWidget_2->setStyleSheet(QStringLiteral("background-color:#FFFFFF;"));

    // A child of the window rather than of stackedWidget_2, so the header stays in place when the
    // page changes.
    widget = placed<QWidget>(window, "widget", QRect(560, 16, 240, 40));
    // The pages place their parts at fixed points and are not mirrored in a right-to-left language; the status
    // group over them keeps its order too, so no page shows half of itself mirrored.
    widget->setLayoutDirection(Qt::LeftToRight);
    layoutWidget = placed<QWidget>(widget, "layoutWidget", QRect(0, 0, 248, 38));
    horizontalLayout = new QHBoxLayout(layoutWidget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    // The expanding spacer takes up the spare width and so pushes the fixed-size items to the
    // right end.
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    TopDateTime_Label = fixedLabel(layoutWidget, "TopDateTime_Label", QSize(80, 36), "color: rgb(60, 60,60);");
    TopDateTime_Label->setAlignment(Qt::AlignCenter);
    horizontalLayout->addWidget(TopDateTime_Label);
    label_tem1 = fixedLabel(layoutWidget, "label_tem1", QSize(58, 21), "color: rgb(60, 60,60);");
    horizontalLayout->addWidget(label_tem1);
    label_usb = fixedLabel(layoutWidget, "label_usb", QSize(32, 32), "border-image: url(:/res/UDiskIn.png);");
    horizontalLayout->addWidget(label_usb);
    // A box layout does not overlap its items, so the Wi-Fi icon and its mark share this one cell:
    // the icon spans x 0 to 36, the mark 28 to 48, and the mark, created later, is drawn on top.
    widget_2 = new QWidget(layoutWidget);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    widget_2->setFixedSize(48, 36);
    horizontalLayout->addWidget(widget_2);
    label_wifiSignal = makeLabel(widget_2, "label_wifiSignal", QRect(0, 0, 36, 36));
    label_unConnect_wifi = makeLabel(widget_2, "label_unConnect_wifi", QRect(28, 8, 20, 20), "color:#0085F2;");
    label_unConnect_wifi->setFont(pointSize(16));

    // Black at alpha 150 of 255 dims the window without hiding it. Nothing here hides the overlay,
    // so its visibility is up to the code that uses the form.
    widget_reboot = placed<QWidget>(window, "widget_reboot", QRect(0, 0, 800, 480));
    widget_reboot->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 150);"));
    label = makeLabel(widget_reboot, "label", QRect(384, 290, 32, 32), "background-color: rgba(0, 0, 0, 0);");
    label_2 = makeLabel(widget_reboot, "label_2", QRect(0, 210, 801, 71),
                        "color: rgb(255, 255, 255);\nbackground-color: rgba(255, 255, 255, 0);");
    label_2->setFont(pointSize(20));
    label_2->setAlignment(Qt::AlignCenter);

    pushButton_temp = placed<KtPushButton>(window, "pushButton_temp", QRect(330, 10, 80, 36));
    pushButton_temp->setMinimumSize(80, 36);

    // Stacking order, lowest first.
    QWidget *const order[] = {Top_Label_2,
                              stackedWidget,
                              Top_Label,
                              label_gprsSignal,
                              label_tem2,
                              pushButton_history,
                              pushButton_singleTest,
                              pushButton_itemManager,
                              pushButton_batchTest,
                              pushButton_settings,
                              label_unConnect,
                              stackedWidget_2,
                              widget,
                              pushButton_temp,
                              widget_reboot};
    // raise() puts a widget above all its siblings, so going from lowest to highest yields exactly
    // this order, whatever the order of creation. The list holds direct children of the window
    // only; one created above but left out would end up below all of these.
    for (QWidget *w : order)
        w->raise();

    retranslateUi(window);
    // Index -1 means no current page, and both stacks are still empty. Qt makes the first page
    // added to an empty stack the current one.
    stackedWidget->setCurrentIndex(-1);
    stackedWidget_2->setCurrentIndex(-1);
}

// Looks every text up afresh in the installed translators, so a call after a language change
// switches the texts.
void LUMOReaderForm::retranslateUi(QWidget *window)
{
    window->setWindowTitle(QCoreApplication::translate("LUMOReader", "Form"));
    // The literal is also the lookup key: a changed one no longer finds its translations, and an
    // untranslated one is shown as it stands.
    pushButton_history->setText(QCoreApplication::translate("LUMOReader", "历史记录"));
    pushButton_singleTest->setText(QCoreApplication::translate("LUMOReader", "单样测试"));
    pushButton_itemManager->setText(QCoreApplication::translate("LUMOReader", "项目管理"));
    pushButton_batchTest->setText(QCoreApplication::translate("LUMOReader", "批量测试"));
    pushButton_settings->setText(QCoreApplication::translate("LUMOReader", "仪器设置"));
    label_unConnect->setText(QCoreApplication::translate("LUMOReader", " !"));
    label_unConnect_wifi->setText(QCoreApplication::translate("LUMOReader", " !"));
    label_2->setText(QCoreApplication::translate("LUMOReader", "Installing, please wait..."));
    pushButton_temp->setText(QCoreApplication::translate("LUMOReader", "温度实时曲线"));
}
