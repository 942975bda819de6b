#include "frmnum.h"

#include "ui_frmnum.h"

#include "keyboards/answerhook.h"
#include "keyboards/colourschemes.h"
#include "widgets/ktlineedit.h"
#include "widgets/screenfonts.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace {

const QString kSign = QStringLiteral("-");
constexpr int kRepeatIntervalMs = 30;

// The keypad's schemes: key fill (top), unused bottom, key borders, captions. Only "darkgray" differs from
// the full keyboard's table: dark keys with white captions.
constexpr keyboards::ColourSchemeTable kColourSchemes = {{
    {"blue", "#DEF0FE", "#C0DEF6", "#C0DCF2", "#386487"},
    {"dev", "#C0D3EB", "#BCCFE7", "#B4C2D7", "#324C6C"},
    {"gray", "#E4E4E4", "#A2A2A2", "#A9A9A9", "#000000"},
    {"lightgray", "#EEEEEE", "#E5E5E5", "#D4D0C8", "#6F6F6F"},
    {"darkgray", "#464646", "#464646", "#A9ACB5", "#FFFFFF"},
    {"black", "#4D4D4D", "#292929", "#D9D9D9", "#CACAD0"},
    {"brown", "#667481", "#566373", "#C2CCD8", "#E7ECF0"},
    {"silvery", "#E1E4E6", "#CCD3D9", "#B2B6B9", "#000000"},
}};

} // namespace

frmNum::frmNum(QWidget *parent) : QDialog(parent), ui(new Ui_frmNum), m_repeatTimer(new QTimer(this))
{
    ui->setupUi(this);
    // The form gives the keys' sizes only; the family is the full keyboard's.
    widgets::useUiFamily(*this);
    // A keypad's keys sit where the fingers expect them in every language; only the input line follows it.
    ui->keyArea->setLayoutDirection(Qt::LeftToRight);
    KtLineEdit::keepTextOffBorder(*ui->lineEdit);
    setWindowModality(Qt::ApplicationModal);
    connect(m_repeatTimer, &QTimer::timeout, this, &frmNum::reClicked);

    for (QPushButton *key : findChildren<QPushButton *>())
        connect(key, &QPushButton::clicked, this, &frmNum::btn_clicked);

    // Centred once; later shows keep the place.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize desktop = screen->virtualGeometry().size();
        move((desktop.width() - width()) / 2, (desktop.height() - height()) / 2);
    }

    for (QPushButton *key : {ui->btn0, ui->btn1, ui->btn2, ui->btn3, ui->btn4, ui->btn5, ui->btn6, ui->btn7, ui->btn8,
                             ui->btn9, ui->btn00})
        key->setProperty("btnNum", true);
    ui->btnDot->setProperty("btnOther", true);
    ui->btnDelete->setProperty("btnOther", true);

    setStyle();
}

frmNum::~frmNum()
{
    delete ui;
}

frmNum *frmNum::Instance()
{
    // Never destroyed: it outlives every screen and every restart of the main window.
    static frmNum *const instance = [] {
        auto *keypad = new frmNum;
        keypad->Init(QStringLiteral("darkgray"));
        return keypad;
    }();
    return instance;
}

void frmNum::Init(const QString &style)
{
    m_style = style;
    setStyle();
}

void frmNum::setStyle()
{
    if (const keyboards::ColourScheme *scheme = keyboards::findColourScheme(kColourSchemes, m_style)) {
        changeStyle(QLatin1String(scheme->top), QLatin1String(scheme->bottom), QLatin1String(scheme->border),
                    QLatin1String(scheme->text));
    }
}

void frmNum::changeStyle(const QString &topColor, const QString &bottomColor, const QString &borderColor,
                         const QString &textColor)
{
    Q_UNUSED(bottomColor) // the keypad fills its keys flat
    setStyleSheet(QStringLiteral("#frmNum{border: 1px solid rgb(0,0,0)}") +
                  QStringLiteral("QPushButton{padding:5px;border-radius:3px;}") +
                  QStringLiteral("QPushButton{background-color: %1}").arg(topColor) +
                  keyboards::sharedStyleRules(borderColor, textColor));
}

void frmNum::bindTo(QLineEdit *edit)
{
    m_targetEdit = edit;
    ui->lineEdit->setText(edit->text());
    ui->lineEdit->selectAll();

    const bool answered = keyboards::answerByHook(
        *this, keyboards::requestFor(keyboards::KeyboardRequest::Kind::Number, *ui->lineEdit),
        [this](const QString &text) {
            ui->lineEdit->setText(text);
            confirmInput();
        },
        [this] { cancelInput(); });
    if (!answered)
        show();
}

void frmNum::onScangunInput(const QString &text)
{
    ui->lineEdit->setText(text);
}

void frmNum::btn_clicked()
{
    const auto *key = qobject_cast<const QAbstractButton *>(sender());
    if (!key)
        return;
    const QString name = key->objectName();
    if (name == QLatin1String("btnDelete")) {
        ui->lineEdit->backspace();
    } else if (name == QLatin1String("btnClose")) {
        cancelInput();
    } else if (name == QLatin1String("btnEnter")) {
        confirmInput();
    } else if (key->text() == kSign) {
        ui->lineEdit->setText(toggledSign(ui->lineEdit->text()));
    } else {
        ui->lineEdit->insert(key->text());
    }
}

QString frmNum::toggledSign(const QString &text) const
{
    // Only a leading minus is the sign: "12-3" keeps its digits and gets one in front.
    return text.startsWith(kSign) ? text.mid(kSign.size()) : kSign + text;
}

void frmNum::confirmInput()
{
    if (auto *field = qobject_cast<KtLineEdit *>(m_targetEdit.data()))
        field->enterText(ui->lineEdit->text());
    else if (m_targetEdit)
        m_targetEdit->setText(ui->lineEdit->text());
    ui->lineEdit->clear();
    accept();
}

void frmNum::cancelInput()
{
    ui->lineEdit->clear();
    reject();
}

void frmNum::reClicked()
{
    if (!m_keyHeld || !m_heldKey)
        return;
    m_repeatTimer->setInterval(kRepeatIntervalMs);
    m_heldKey->click();
}
