#include "testroot.h"

#include "core/languagepacks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QTranslator>
#include <QXmlStreamReader>

#include <QtTest>

namespace {

constexpr int kArabic = 12;

struct SourceMessage
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    QStringList numerusForms; // a message that counts: its forms, and no translation
    bool finished = false;
};

// The messages of a Linguist source, in file order; empty when it cannot be read whole.
QList<SourceMessage> readSource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<SourceMessage> messages;
    QXmlStreamReader xml(&file);
    QString context;
    SourceMessage message;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = SourceMessage{context, {}, {}, {}, {}, false};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != QLatin1String("translation")) {
                if (xml.atEnd())
                    return {};
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    message.numerusForms << xml.readElementText();
                else if (xml.isCharacters())
                    message.translation += xml.text();
            }
            if (!message.numerusForms.isEmpty())
                message.translation.clear();
            messages << message;
        }
    }
    return xml.hasError() ? QList<SourceMessage>() : messages;
}

QString sourcePath(int language)
{
    const QString name = translationFileName(language);
    return QDir(QStringLiteral(TRANSLATION_SOURCES)).filePath(name.left(name.size() - 3) + QStringLiteral(".ts"));
}

// The compiled file, loaded by its exact name as start-up does (no search for near names).
bool loadCompiled(QTranslator &translator, int language)
{
    const QString path = QDir(QStringLiteral(TRANSLATION_DIRECTORY)).filePath(translationFileName(language));
    return QFileInfo(path).isFile() && translator.load(path, QString(), QStringLiteral(""), QStringLiteral(""));
}

QString translated(const QTranslator &translator, const QString &context, const QString &source,
                   const QString &comment = QString(), int n = -1)
{
    return translator.translate(context.toUtf8().constData(), source.toUtf8().constData(),
                                comment.isEmpty() ? nullptr : comment.toUtf8().constData(), n);
}

} // namespace

// The translations compiled by the build, one per language of the program's table: each loads, gives every
// message of its source as finished there, shows no Chinese, and keeps the texts the program compares.
class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void compiledFileGivesItsSource_data() { languages(); }
    void compiledFileGivesItsSource();
    void textsTheProgramComparesHold_data() { languages(); }
    void textsTheProgramComparesHold();

private:
    static void languages()
    {
        QTest::addColumn<int>("language");
        for (int language = kFirstTranslatedLanguage; language <= kLastTranslatedLanguage; ++language)
            QTest::newRow(qPrintable(translationFileName(language))) << language;
    }
};

void TranslationsTest::compiledFileGivesItsSource()
{
    QFETCH(int, language);
    QTranslator translator;
    QVERIFY2(loadCompiled(translator, language), "the build has not compiled it, or it does not load");
    const QList<SourceMessage> messages = readSource(sourcePath(language));
    QVERIFY2(!messages.isEmpty(), qPrintable(sourcePath(language)));

    // Ideographs and full-width punctuation: what the Chinese source texts are written in.
    const QRegularExpression chinese(QStringLiteral("[\\x{3000}-\\x{303F}\\x{3400}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    for (const SourceMessage &message : messages) {
        const QString where = message.context + QStringLiteral(": ") + message.source;
        if (!message.numerusForms.isEmpty()) {
            // Every form is given to some count, and only the forms are.
            QSet<QString> given;
            for (int n = 0; n <= 200; ++n)
                given << translated(translator, message.context, message.source, message.comment, n);
            QCOMPARE(given, QSet<QString>(message.numerusForms.cbegin(), message.numerusForms.cend()));
        } else {
            QCOMPARE(translated(translator, message.context, message.source, message.comment), message.translation);
        }
        const QString text = message.translation + message.numerusForms.join(QString());
        QVERIFY2(message.finished && !text.isEmpty() && !message.numerusForms.contains(QString()), qPrintable(where));
        QVERIFY2(!chinese.match(text).hasMatch(), qPrintable(where + QStringLiteral(" -> ") + text));
    }
}

void TranslationsTest::textsTheProgramComparesHold()
{
    QFETCH(int, language);
    QTranslator translator;
    QVERIFY(loadCompiled(translator, language));

    // Qt lays the screens out right to left when the translation answers "RTL".
    QCOMPARE(translated(translator, QStringLiteral("QGuiApplication"), QStringLiteral("QT_LAYOUT_DIRECTION"),
                        QStringLiteral("Translate this string to the string 'LTR' in left-to-right languages or to "
                                       "'RTL' in right-to-left languages (such as Hebrew and Arabic) to get proper "
                                       "widget layout.")),
             language == kArabic ? QStringLiteral("RTL") : QStringLiteral("LTR"));

    // The keypad inserts a key's caption and knows the sign key by it: digits and signs stay as they are.
    const QRegularExpression letter(QStringLiteral("\\p{L}"));
    int keys = 0;
    for (const SourceMessage &message : readSource(sourcePath(language))) {
        if (message.context == QLatin1String("frmNum") && !letter.match(message.source).hasMatch()) {
            QCOMPARE(translated(translator, message.context, message.source), message.source);
            ++keys;
        }
    }
    QVERIFY(keys >= 12); // 0 to 9, "." and "-"

    // The message box gives these texts of other screens their own buttons, knowing them by their translation.
    const struct
    {
        const char *context;
        const char *source;
    } recognised[] = {
        {"updateThread", "Do you want to restart the instrument to complete the update for now?\nTo prevent the data "
                         "loss, please export your Test Records before restart."},
        {"selectItem", "Please add a new test type by scanning the QR code provided inside the test kit."},
    };
    for (const auto &text : recognised) {
        const QString shown = translated(translator, QLatin1String(text.context), QString::fromUtf8(text.source));
        QVERIFY2(!shown.isEmpty(), text.source);
        QCOMPARE(translated(translator, QStringLiteral("MessageBoxDlg"), QString::fromUtf8(text.source)), shown);
    }
}

READER_CORE_TEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
