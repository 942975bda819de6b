#include "frminput.h"

#include "ui_frminput.h"

#include "core/globals.h"
#include "keyboards/colourschemes.h"
#include "keyboards/functionkeywords.h"

#include <QDebug>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <utility>

static void registerKeyboardResources()
{
    static const bool registered = [] {
        // The library is static: its pictures are linked only when something asks for them.
        Q_INIT_RESOURCE(keyboards);
        return true;
    }();
    Q_UNUSED(registered)
}

namespace {

const QString kTypeLower = QStringLiteral("min");
const QString kTypeUpper = QStringLiteral("max");
const QString kTypePinyin = QStringLiteral("ch");
const QString kTypeDigits = QStringLiteral("num");

constexpr int kLetterPage = 0;
constexpr int kDigitPage = 1;
constexpr int kFirstLayoutLanguage = 2; // languages from here on have letter layouts of their own
constexpr int kLastLayoutLanguage = 27;

bool hasOwnLayout(int language)
{
    return language >= kFirstLayoutLanguage && language <= kLastLayoutLanguage;
}

// Text a physical key may put into the line: no Backspace, Return, Escape or a scanner's trailing CR.
bool isPrintable(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (!c.isPrint())
            return false;
    }
    return true;
}

// The full keyboard's schemes: top and bottom of the gradient, key borders, captions.
constexpr keyboards::ColourSchemeTable kColourSchemes = {{
    {"blue", "#DEF0FE", "#C0DEF6", "#C0DCF2", "#386487"},
    {"dev", "#C0D3EB", "#BCCFE7", "#B4C2D7", "#324C6C"},
    {"gray", "#E4E4E4", "#A2A2A2", "#A9A9A9", "#000000"},
    {"lightgray", "#EEEEEE", "#E5E5E5", "#D4D0C8", "#6F6F6F"},
    {"darkgray", "#D8D9DE", "#C8C8D0", "#A9ACB5", "#5D5C6C"},
    {"black", "#4D4D4D", "#292929", "#D9D9D9", "#CACAD0"},
    {"brown", "#667481", "#566373", "#C2CCD8", "#E7ECF0"},
    {"silvery", "#E1E4E6", "#CCD3D9", "#B2B6B9", "#000000"},
}};

} // namespace

frmInput::frmInput(const QString &placeholder) : QDialog(nullptr), ui(new Ui_frmInput)
{
    registerKeyboardResources();
    ui->setupUi(this);
    initPinyinDictionary();
    initProperty();
    initForm();
    setStyle();
    Init(QStringLiteral("bottom"), QStringLiteral("black"));
    ui->Input_lineEdit->setPlaceholderText(placeholder);
}

frmInput::~frmInput()
{
    delete ui;
}

frmInput *frmInput::Instance()
{
    // Never destroyed: it outlives every screen and every restart of the main window.
    static frmInput *const instance = new frmInput;
    return instance;
}

void frmInput::Init(const QString &position, const QString &style)
{
    Q_UNUSED(position) // the form fixes the place
    m_style = style;
    setStyle();
}

void frmInput::setCurrentType(const QString &type)
{
    qDebug() << Q_FUNC_INFO << type;
    if (type == kTypeDigits) {
        ui->stackedWidget->setCurrentIndex(kDigitPage);
        return;
    }
    m_currentType = type;
    updateKeyLabels(m_currentType);
    ui->stackedWidget->setCurrentIndex(kLetterPage);
}

void frmInput::setInputText(const QString &text)
{
    m_targetEdit = nullptr;
    ui->Input_lineEdit->setText(text);
    ui->Input_lineEdit->selectAll();
}

void frmInput::setInputEchoMode(QLineEdit::EchoMode mode)
{
    ui->Input_lineEdit->setEchoMode(mode);
}

void frmInput::insertText(const QString &text)
{
    ui->Input_lineEdit->insert(text);
}

void frmInput::bindTo(QLineEdit *edit)
{
    m_targetEdit = edit;
    // A masked field stays masked on the keyboard.
    ui->Input_lineEdit->setEchoMode(edit->echoMode());
    ui->Input_lineEdit->setText(edit->echoMode() == QLineEdit::PasswordEchoOnEdit ? QString() : edit->text());
    ui->Input_lineEdit->selectAll();

    if (!answerByHook())
        setVisible(true);
}

int frmInput::exec()
{
    if (!answerByHook())
        return QDialog::exec();
    return result();
}

void frmInput::setAnswerHook(keyboards::AnswerHook hook)
{
    keyboards::setAnswerHook(std::move(hook));
}

bool frmInput::answerByHook()
{
    return keyboards::answerByHook(
        keyboards::requestFor(keyboards::KeyboardRequest::Kind::Text, *ui->Input_lineEdit),
        [this](const QString &text) {
            ui->Input_lineEdit->setText(text);
            confirmInput();
        },
        [this] { cancelInput(); });
}

void frmInput::initPinyinDictionary()
{
    // No pinyin dictionary is opened yet: in "ch" the keyboard offers no candidates.
}

void frmInput::initProperty()
{
    static const char *const kOtherKeys[] = {"btnDot", "btnSpace", "btnSpace_2", "btnDelete", "btnDelete_2"};
    constexpr int kSymbolKeys = 28;
    for (int i = 1; i <= kSymbolKeys; ++i)
        findChild<QWidget *>(QStringLiteral("btnOther%1").arg(i))->setProperty("btnOther", true);
    for (const char *name : kOtherKeys)
        findChild<QWidget *>(QLatin1String(name))->setProperty("btnOther", true);
    for (char digit = '0'; digit <= '9'; ++digit)
        findChild<QWidget *>(QStringLiteral("btn") + QLatin1Char(digit))->setProperty("btnNum", true);
    for (char letter = 'a'; letter <= 'z'; ++letter)
        findChild<QWidget *>(QStringLiteral("btn") + QLatin1Char(letter))->setProperty("btnLetter", true);

    m_candidateLabels = {ui->labCh0, ui->labCh1, ui->labCh2, ui->labCh3, ui->labCh4,
                         ui->labCh5, ui->labCh6, ui->labCh7, ui->labCh8, ui->labCh9};
    for (QLabel *label : qAsConst(m_candidateLabels))
        label->installEventFilter(this);
}

void frmInput::initForm()
{
    setWindowModality(Qt::ApplicationModal);

    if (const keyboards::FunctionKeyWords *words = keyboards::functionKeyWords(g_Language)) {
        ui->btnClose->setText(words->close);
        ui->btnClose_2->setText(words->close);
        ui->btnSpace->setText(words->space);
        ui->btnSpace_2->setText(words->spaceDigits);
        ui->btnEnter->setText(words->enter);
        ui->btnEnter_2->setText(words->enter);
        ui->btnCapsLock->setText(words->shift);
        ui->btnDelete->setToolButtonStyle(Qt::ToolButtonIconOnly);
        ui->btnDelete_2->setToolButtonStyle(Qt::ToolButtonIconOnly);
        ui->widget_2->hide();
        ui->widget_3->hide();
    }

    m_targetEdit = nullptr;
    m_currentType = kTypeLower;
    m_bEnglishLayout = false;
    setCurrentType(m_currentType);

    for (QPushButton *key : findChildren<QPushButton *>()) {
        connect(key, &QPushButton::clicked, this, &frmInput::btn_clicked);
        key->setFocusPolicy(Qt::NoFocus);
    }
    for (QToolButton *key : findChildren<QToolButton *>()) {
        connect(key, &QToolButton::clicked, this, &frmInput::btn_clicked);
        key->setFocusPolicy(Qt::NoFocus);
    }

    // Bottom edge, centred over the whole desktop.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize desktop = screen->virtualGeometry().size();
        move((desktop.width() - width()) / 2, desktop.height() - height());
    }

    installEventFilter(this);
}

void frmInput::updateKeyLabels(const QString &type)
{
    ui->btnCapsLock->setIcon(QIcon(m_currentType == kTypeUpper ? QStringLiteral(":/res/CapsLockDn.png")
                                                               : QStringLiteral(":/res/CapsLock.png")));
    if (hasOwnLayout(g_Language))
        return;

    const bool pinyin = type == kTypePinyin;
    if (type == kTypeUpper || type == kTypeLower || pinyin) {
        const bool upper = type == kTypeUpper;
        for (QPushButton *key : findChildren<QPushButton *>()) {
            if (key->property("btnLetter").toBool())
                key->setText(upper ? key->text().toUpper() : key->text().toLower());
        }
        ui->btnType->setText(pinyin ? QStringLiteral("中") : upper ? QStringLiteral("EN") : QStringLiteral("en"));
        ui->btnEN->setText(upper ? QStringLiteral("EN") : QStringLiteral("en"));
        ui->widget_2->setVisible(pinyin);
        ui->widget_3->setVisible(pinyin);
        ui->btnSep->setVisible(pinyin);
        ui->btnCapsLock->setVisible(!pinyin);
        ui->btnCapsLock->setChecked(upper);
    }
    clearCandidates();
    ui->labPY->clear();
    m_pinyin.clear();
}

void frmInput::selectCandidate(int index)
{
    // Without a pinyin dictionary there is never a candidate to pick.
    Q_UNUSED(index)
}

void frmInput::clearCandidates()
{
    m_candidates.clear();
    m_pageCandidates.clear();
    m_candidatePos = 0;
    m_candidateCount = 0;
    for (QLabel *label : qAsConst(m_candidateLabels))
        label->clear();
}

bool frmInput::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const int label = m_candidateLabels.indexOf(qobject_cast<QLabel *>(watched));
        if (label >= 0)
            selectCandidate(label);
        return QDialog::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress && isVisible()) {
        // Logs the key, never its text: the line may be a password.
        const auto *key = static_cast<QKeyEvent *>(event);
        qDebug() << "KeyPress" << key->key();
        if (isPrintable(key->text()))
            insertText(key->text());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmInput::btn_clicked()
{
    const QObject *key = sender();
    if (!key)
        return;
    const QString name = key->objectName();
    if (name == QLatin1String("btnEnter") || name == QLatin1String("btnEnter_2"))
        confirmInput();
    else if (name == QLatin1String("btnClose") || name == QLatin1String("btnClose_2"))
        cancelInput();
}

void frmInput::confirmInput()
{
    const QString text = ui->Input_lineEdit->text();
    if (m_targetEdit)
        m_targetEdit->setText(text);
    m_resultText = text;
    ui->Input_lineEdit->clear();
    accept();
}

void frmInput::cancelInput()
{
    ui->Input_lineEdit->clear();
    reject();
}

void frmInput::reClicked() {}

void frmInput::on_btnSep_clicked()
{
    if (ui->btnSep->text() != QStringLiteral("分词"))
        return;
    const QString shown = ui->labPY->text();
    if (!shown.endsWith(QLatin1Char('\'')))
        ui->labPY->setText(shown + QLatin1Char('\''));
}

void frmInput::setStyle()
{
    if (const keyboards::ColourScheme *scheme = keyboards::findColourScheme(kColourSchemes, m_style)) {
        changeStyle(QLatin1String(scheme->top), QLatin1String(scheme->bottom), QLatin1String(scheme->border),
                    QLatin1String(scheme->text));
    }
}

void frmInput::changeStyle(const QString &topColor, const QString &bottomColor, const QString &borderColor,
                           const QString &textColor)
{
    QStringList rules;
    rules << QStringLiteral("QWidget#frmInput{background:qlineargradient(spread:pad,x1:0,y1:0,x2:0,y2:1,"
                            "stop:0 %1,stop:1 %2);}")
                 .arg(topColor, bottomColor);
    rules << QStringLiteral("QPushButton{padding:5px;border-radius:3px;}");
    rules << QStringLiteral("QPushButton:hover{background:qlineargradient(spread:pad,x1:0,y1:0,x2:0,y2:1,"
                            "stop:0 %1,stop:1 %2);}")
                 .arg(topColor, bottomColor);
    rules << keyboards::sharedStyleRules(borderColor, textColor);
    setStyleSheet(rules.join(QString()));
}
