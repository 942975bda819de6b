#include "frminput.h"

#include "ui_frminput.h"

#include "core/globals.h"
#include "keyboards/colourschemes.h"
#include "keyboards/deadkeys.h"
#include "keyboards/functionkeywords.h"
#include "keyboards/keycaptions.h"
#include "pinyin/dictionarytables.h"
#include "pinyin/xydatabaseoperation.h"
#include "pinyin/xyinputsearchinterface.h"

#include "widgets/ktlineedit.h"
#include "widgets/screenfonts.h"
#include "widgets/textfit.h"

#include <QDebug>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QKeyEvent>
#include <QScreen>

#include <array>
#include <optional>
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

// One icon per picture for every keyboard. An icon made anew for each keyboard or caps toggle leaves its drawn
// copies in Qt's pixmap cache under a key of its own, so every prompt shown would add to that cache.
const QIcon &keyIcon(const QString &path)
{
    // Never destroyed, like the keyboards that use them: icons must not outlive the application object.
    static auto *const icons = new QHash<QString, QIcon>;
    auto it = icons->find(path);
    if (it == icons->end())
        it = icons->insert(path, QIcon(path));
    return *it;
}

const QString kTypeLower = QStringLiteral("min");
const QString kTypeUpper = QStringLiteral("max");
const QString kTypePinyin = QStringLiteral("ch");
const QString kTypeDigits = QStringLiteral("num");
const QString kSeparatorCaption = QStringLiteral("分词");
const QString kSyllableSeparator = QStringLiteral("'");

constexpr int kLetterPage = 0;
constexpr int kDigitPage = 1;
constexpr int kEnglish = 1;
constexpr int kMaxPinyinLetters = 27;
constexpr int kCandidatesPerPage = 10;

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
    // The keys' captions, the input line and the pinyin candidates (Chinese, which the customer pages' family
    // lacks) take the user-interface family; the form gives their sizes only.
    widgets::useUiFamily(*this);
    KtLineEdit::keepTextOffBorder(*ui->Input_lineEdit);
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

void frmInput::setInputValidator(const QValidator *validator)
{
    ui->Input_lineEdit->setValidator(validator);
}

void frmInput::insertText(const QString &text)
{
    ui->Input_lineEdit->insert(text);
}

void frmInput::typeAnswer(const QString &text)
{
    // Key by key, as the user would have typed it: a limit on the line refuses each key that does not fit
    // (a surrogate pair is one key).
    ui->Input_lineEdit->clear();
    for (int i = 0; i < text.size();) {
        const int units = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        insertText(text.mid(i, units));
        i += units;
    }
}

void frmInput::bindTo(QLineEdit *edit)
{
    m_targetEdit = edit;
    // A masked field stays masked on the keyboard, and a limited one stops where the field would.
    ui->Input_lineEdit->setEchoMode(edit->echoMode());
    ui->Input_lineEdit->setValidator(edit->validator());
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
        *this, keyboards::requestFor(keyboards::KeyboardRequest::Kind::Text, *ui->Input_lineEdit),
        [this](const QString &text) {
            typeAnswer(text);
            confirmInput();
        },
        [this] { cancelInput(); });
}

void frmInput::initPinyinDictionary()
{
    XYInputSearchInterface::Instance();
    XYDatabaseOperation::Instance();
    // Without the dictionary the keyboard still types; the pinyin line shows syllables, no candidates.
    if (!pinyindict::openDictionaryConnection())
        qDebug() << Q_FUNC_INFO << __LINE__ << "Load lexicon failed!";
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
    // The keys keep their physical order in a right-to-left language (a row starts at its left end, "&123"
    // reads as printed); the input line and the candidate bar follow the language.
    ui->stackedWidget->setLayoutDirection(Qt::LeftToRight);
    ui->btnPre->setIcon(keyIcon(QStringLiteral(":/res/pageUp.png")));
    ui->btnNext->setIcon(keyIcon(QStringLiteral(":/res/pageDown.png")));
    ui->btnSpace->setIcon(keyIcon(QStringLiteral(":/res/space.png")));
    ui->btnDelete->setIcon(keyIcon(QStringLiteral(":/res/backspace.png")));
    ui->btnDelete_2->setIcon(keyIcon(QStringLiteral(":/res/backspace.png")));

    if (const keyboards::FunctionKeyWords *words = keyboards::functionKeyWords(g_Language)) {
        setFunctionKeyWords(*words);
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
    ui->btnCapsLock->setIcon(keyIcon(m_currentType == kTypeUpper ? QStringLiteral(":/res/CapsLockDn.png")
                                                                 : QStringLiteral(":/res/CapsLock.png")));
    if (const keyboards::KeyLayout *national = keyboards::nationalLayout(g_Language)) {
        setFunctionKeyWords(m_bEnglishLayout ? keyboards::englishFunctionKeyWords()
                                             : *keyboards::functionKeyWords(g_Language));
        if (type != kTypeLower && type != kTypeUpper)
            return;
        const bool upper = type == kTypeUpper;
        const keyboards::KeyLayout &layout = m_bEnglishLayout ? keyboards::englishLayout() : *national;
        const auto &captions = upper ? layout.upper : layout.lower;
        for (int i = 0; i < keyboards::kLayoutKeys; ++i) {
            if (captions[size_t(i)])
                key(keyboards::kLayoutKeyNames[size_t(i)])->setText(QString::fromUtf8(captions[size_t(i)]));
        }
        ui->btnType->setText(QString::fromUtf8(upper ? layout.upperCode : layout.lowerCode));
        ui->btnSep->setText(QString::fromUtf8(layout.separator));
        // The separator takes Shift's place on the letter page, which only pinyin leaves free.
        ui->btnSep->hide();
        fitShownCaptions();
        return;
    }

    const bool pinyin = type == kTypePinyin;
    if (type == kTypeUpper || type == kTypeLower || pinyin) {
        const bool upper = type == kTypeUpper;
        setLetterCase(upper);
        ui->btnType->setText(pinyin ? QStringLiteral("中") : upper ? QStringLiteral("EN") : QStringLiteral("en"));
        ui->btnEN->setText(upper ? QStringLiteral("EN") : QStringLiteral("en"));
        ui->btnSep->setText(kSeparatorCaption);
        ui->widget_2->setVisible(pinyin);
        ui->widget_3->setVisible(pinyin);
        ui->btnSep->setVisible(pinyin);
        ui->btnCapsLock->setVisible(!pinyin);
        ui->btnCapsLock->setChecked(upper);
    }
    clearCandidates();
    ui->labPY->clear();
    m_pinyin.clear();
    fitShownCaptions();
}

// Captions that change on a shown keyboard are fitted at once; a hidden one's are fitted as it is shown.
// Fitting polishes the form: polished before its scheme is set, the dialog's sheet would override the key
// colours that the form's own sheets give.
void frmInput::fitShownCaptions()
{
    if (isVisible())
        fitTexts(*this);
}

void frmInput::setFunctionKeyWords(const keyboards::FunctionKeyWords &words)
{
    ui->btnClose->setText(words.close);
    ui->btnClose_2->setText(words.close);
    ui->btnSpace->setText(words.space);
    ui->btnSpace_2->setText(words.spaceDigits);
    ui->btnEnter->setText(words.enter);
    ui->btnEnter_2->setText(words.enter);
    ui->btnCapsLock->setText(words.shift);
}

void frmInput::setLetterCase(bool upper)
{
    for (QPushButton *button : findChildren<QPushButton *>()) {
        if (button->property("btnLetter").toBool())
            button->setText(upper ? button->text().toUpper() : button->text().toLower());
    }
}

QAbstractButton *frmInput::key(const char *name) const
{
    return findChild<QAbstractButton *>(QLatin1String(name));
}

void frmInput::appendToPinyin(const QString &text)
{
    if (m_pinyin.isEmpty()) {
        // Picks left behind by the number page or a type change belong to an abandoned input.
        m_pickedWords.clear();
        XYInputSearchInterface::Instance()->resetSearch();
    }
    m_pinyin += text;
    searchCandidates();
}

void frmInput::searchCandidates()
{
    XYInputSearchInterface *engine = XYInputSearchInterface::Instance();
    showFirstPageOf(engine->searchTranslates(m_pinyin));
    m_searchedKeyword = engine->m_keyword;
    ui->labPY->setText(QString(m_searchedKeyword).remove(QLatin1Char('%')));
}

void frmInput::searchWithoutPicks()
{
    XYInputSearchInterface::Instance()->resetSearch();
    m_pickedWords.clear();
    if (!m_pinyin.isEmpty()) {
        searchCandidates();
    } else {
        clearCandidates();
        clearPinyin();
    }
}

void frmInput::showFirstPageOf(const QList<XYTranslateItem *> &items)
{
    clearCandidates();
    for (const XYTranslateItem *item : items)
        m_candidates << item->translate;
    m_candidateCount = m_candidates.size();
    showCandidates();
}

void frmInput::showCandidates()
{
    m_pageCandidates.clear();
    for (QLabel *label : qAsConst(m_candidateLabels))
        label->clear();
    for (int i = 0; i < kCandidatesPerPage && m_candidatePos < m_candidateCount; ++i, ++m_candidatePos) {
        const QString &candidate = m_candidates.at(m_candidatePos);
        m_candidateLabels.at(i)->setText(QStringLiteral("%1.%2").arg(QString::number(i), candidate));
        m_pageCandidates << candidate;
    }
}

void frmInput::showPreviousCandidates()
{
    if (m_candidatePos < 2 * kCandidatesPerPage)
        m_candidatePos = 0;
    else if (m_candidatePos % kCandidatesPerPage == 0)
        m_candidatePos -= 2 * kCandidatesPerPage;
    else // from the last, partial page
        m_candidatePos = m_candidateCount - m_candidateCount % kCandidatesPerPage - kCandidatesPerPage;
    showCandidates();
}

void frmInput::showNextCandidates()
{
    if (m_candidatePos < m_candidateCount)
        showCandidates();
}

void frmInput::selectCandidate(int index)
{
    if (index < 0 || index >= m_pageCandidates.size())
        return;
    const QString text = m_pageCandidates.at(index);
    // Only the last page can be partial; every other page ends on a multiple of ten.
    const int absolute = m_candidatePos >= kCandidatesPerPage && m_candidatePos % kCandidatesPerPage == 0
                             ? m_candidatePos - kCandidatesPerPage + index
                             : index + m_candidateCount / kCandidatesPerPage * kCandidatesPerPage;

    // Another keyboard (a prompt) may have used the engine since this bar was filled: completing now would
    // pick or learn an entry the user never saw.
    if (!engineOffers(absolute, text)) {
        searchWithoutPicks();
        return;
    }

    QString display;
    const QList<XYTranslateItem *> rest = XYInputSearchInterface::Instance()->completeInput(text, absolute, display);
    ui->labPY->setText(display);
    if (rest.isEmpty()) {
        insertText(m_pickedWords.join(QString()) + text);
        clearCandidates();
        clearPinyin();
        return;
    }
    m_pickedWords << text;
    showFirstPageOf(rest);
}

bool frmInput::engineOffers(int index, const QString &text) const
{
    const XYInputSearchInterface *engine = XYInputSearchInterface::Instance();
    // A prompt's search can leave the same texts in the same places under another pinyin (nih for nihao): the
    // engine would then count the prompt's syllables.
    return engine->m_keyword == m_searchedKeyword && index < engine->m_currentItems.size() &&
           engine->m_currentItems.at(index)->translate == text &&
           engine->m_completeItem.translate == m_pickedWords.join(QString());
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
        // Logs the event alone: the line may be a password, and a key code names the letter as well as its text.
        const auto *key = static_cast<QKeyEvent *>(event);
        qDebug() << "KeyPress";
        if (isPrintable(key->text()))
            insertText(key->text());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmInput::btn_clicked()
{
    auto *pressed = qobject_cast<QAbstractButton *>(sender());
    if (!pressed)
        return;
    if (runCommandKey(pressed->objectName())) {
        clearDeadKeys();
        return;
    }
    enterKey(pressed);
}

bool frmInput::runCommandKey(const QString &name)
{
    if (name == QLatin1String("btnType")) {
        switchType();
        updateKeyLabels(m_currentType);
    } else if (name == QLatin1String("btnCapsLock")) {
        if (m_currentType == kTypeLower || m_currentType == kTypeUpper) {
            m_currentType = m_currentType == kTypeLower ? kTypeUpper : kTypeLower;
            updateKeyLabels(m_currentType);
        }
    } else if (name == QLatin1String("btnFullKey")) {
        ui->stackedWidget->setCurrentIndex(kLetterPage);
        if (m_currentType == kTypePinyin) {
            ui->widget_2->show();
            ui->widget_3->show();
        }
    } else if (name == QLatin1String("btnNumKey")) {
        clearCandidates();
        ui->labPY->clear();
        m_pinyin.clear();
        ui->widget_2->hide();
        ui->widget_3->hide();
        ui->stackedWidget->setCurrentIndex(kDigitPage);
    } else if (name == QLatin1String("btnDelete") || name == QLatin1String("btnDelete_2")) {
        deleteBack();
    } else if (name == QLatin1String("btnPre")) {
        showPreviousCandidates();
    } else if (name == QLatin1String("btnNext")) {
        showNextCandidates();
    } else if (name == QLatin1String("btnEnter") || name == QLatin1String("btnEnter_2")) {
        confirmInput();
    } else if (name == QLatin1String("btnClose") || name == QLatin1String("btnClose_2")) {
        cancelInput();
    } else if (name == QLatin1String("btnSpace") || name == QLatin1String("btnSpace_2")) {
        insertText(QStringLiteral(" "));
    } else {
        return false;
    }
    return true;
}

void frmInput::switchType()
{
    if (keyboards::nationalLayout(g_Language)) {
        // National and English layouts alternate, always starting in lower case.
        m_bEnglishLayout = !m_bEnglishLayout;
        m_currentType = kTypeLower;
    } else if (g_Language == kEnglish) {
        if (m_currentType == kTypeLower || m_currentType == kTypeUpper)
            m_currentType = m_currentType == kTypeLower ? kTypeUpper : kTypeLower;
    } else if (m_currentType == kTypeLower || m_currentType == kTypeUpper) {
        m_currentType = kTypePinyin;
    } else if (m_currentType == kTypePinyin) {
        m_currentType = kTypeLower;
    }
}

void frmInput::deleteBack()
{
    if (m_currentType != kTypePinyin || m_pinyin.isEmpty()) {
        ui->Input_lineEdit->backspace();
        return;
    }
    // With words picked, Delete takes the picks back and keeps every letter.
    if (m_pickedWords.isEmpty())
        m_pinyin.chop(1);
    searchWithoutPicks();
}

void frmInput::enterKey(const QAbstractButton *pressed)
{
    QString text = pressed->text();
    if (text == QLatin1String("&&"))
        text = QStringLiteral("&");
    if (keyboards::hasDeadKeys(g_Language))
        text = applyDeadKey(text);
    if (m_currentType != kTypePinyin) {
        insertText(text);
        return;
    }

    if (pressed->property("btnOther").toBool()) {
        // Symbols wait while a pinyin is shown.
        if (ui->labPY->text().isEmpty())
            insertText(text);
    } else if (pressed->property("btnNum").toBool()) {
        if (m_pinyin.isEmpty())
            insertText(text);
        else
            selectCandidate(pressed->objectName().right(1).toInt());
    } else if (pressed->property("btnLetter").toBool()) {
        if (m_pinyin.size() >= kMaxPinyinLetters)
            return; // refused, and a pending accent stays pending
        appendToPinyin(pressed->text().toLower());
    }
    clearDeadKeys();
}

QString frmInput::applyDeadKey(const QString &text)
{
    const std::array<bool *, keyboards::kDeadKeys> flags = {&m_bAcute,     &m_bGrave, &m_bCircumflex, &m_bTilde,
                                                            &m_bDiaeresis, &m_bBreve, &m_bOgonek,     &m_bDoubleAcute};
    for (int index = 0; index < keyboards::kDeadKeys; ++index) {
        if (!*flags[size_t(index)])
            continue;
        *flags[size_t(index)] = false;
        const std::optional<QString> composed = keyboards::composeDeadKey(g_Language, index, text);
        return composed ? *composed : keyboards::deadKeyCharacter(index) + text;
    }
    const int index = keyboards::deadKeyIndex(g_Language, text);
    if (index < 0)
        return text;
    // The empty text is still inserted: a selected line goes at once.
    *flags[size_t(index)] = true;
    return QString();
}

void frmInput::clearDeadKeys()
{
    m_bAcute = m_bGrave = m_bCircumflex = m_bTilde = false;
    m_bDiaeresis = m_bBreve = m_bOgonek = m_bDoubleAcute = false;
}

void frmInput::clearPinyin()
{
    ui->labPY->clear();
    m_pinyin.clear();
    m_pickedWords.clear();
    XYInputSearchInterface::Instance()->resetSearch();
}

void frmInput::confirmInput()
{
    const QString text = ui->Input_lineEdit->text();
    if (auto *field = qobject_cast<KtLineEdit *>(m_targetEdit.data()))
        field->enterText(text);
    else if (m_targetEdit)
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
    if (ui->btnSep->text() != kSeparatorCaption)
        return;
    // The mark goes into the pinyin itself, so the search splits there (xi'an, not xian); a mark before the
    // first letter or after another separates nothing.
    if (m_currentType != kTypePinyin || m_pinyin.isEmpty() || m_pinyin.endsWith(kSyllableSeparator) ||
        m_pinyin.size() >= kMaxPinyinLetters)
        return;
    appendToPinyin(kSyllableSeparator);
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
