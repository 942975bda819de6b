#include "guitest.h"

#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QMap>
#include <QMovie>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

// Every picture the sources name under ":/res/" must come from one of the libraries' resource files, or the
// screen shows a gap where it should be.
class ResourcesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void referencedPictureLoads_data();
    void referencedPictureLoads();
    void noNameComesFromTwoLibraries();
    void busyAnimationLoops();
};

namespace {

QStringList sourceFiles(const QStringList &patterns)
{
    QStringList files;
    QDirIterator it(QStringLiteral(READER_SRC_DIR), patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

} // namespace

void ResourcesTest::initTestCase()
{
    // The libraries are static: their resources are linked only when asked for.
    Q_INIT_RESOURCE(widgets);
    Q_INIT_RESOURCE(keyboards);
    Q_INIT_RESOURCE(customerscreens);
    Q_INIT_RESOURCE(basesettings);
    Q_INIT_RESOURCE(app);
    Q_INIT_RESOURCE(qcscreens);
}

void ResourcesTest::referencedPictureLoads_data()
{
    QTest::addColumn<QString>("path");
    // A path runs to the quote, bracket or tag end that closes it; names may hold spaces and sub-folders.
    const QRegularExpression reference(QStringLiteral(":/res/([^\"'()<>%]+)"));
    QMap<QString, QString> firstUse;
    for (const QString &file : sourceFiles({QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui")})) {
        QFile source(file);
        QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(file));
        const QString text = QString::fromUtf8(source.readAll());
        auto matches = reference.globalMatch(text);
        while (matches.hasNext()) {
            const QString path = QStringLiteral(":/res/") + matches.next().captured(1).trimmed();
            if (!firstUse.contains(path))
                firstUse.insert(path, file.mid(int(qstrlen(READER_SRC_DIR)) + 1));
        }
    }
    // The scan itself must work: these are named by the pages for certain.
    QVERIFY(firstUse.contains(QStringLiteral(":/res/back.png")));
    QVERIFY(firstUse.contains(QStringLiteral(":/res/net Error.png")));
    QVERIFY(firstUse.contains(QStringLiteral(":/res/标准界面/批量测试1.bmp")));
    for (auto it = firstUse.cbegin(); it != firstUse.cend(); ++it)
        QTest::newRow(qPrintable(it.value() + QLatin1Char(' ') + it.key())) << it.key();
}

void ResourcesTest::referencedPictureLoads()
{
    QFETCH(QString, path);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QImageReader reader(path);
    QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
    QVERIFY(!reader.read().isNull());
}

void ResourcesTest::noNameComesFromTwoLibraries()
{
    // Libraries register under the same prefix; a name given twice shows whichever registered last.
    QMap<QString, QString> owner;
    const QStringList files = sourceFiles({QStringLiteral("*.qrc")});
    QVERIFY(files.size() >= 5);
    for (const QString &file : files) {
        QFile qrc(file);
        QVERIFY2(qrc.open(QIODevice::ReadOnly), qPrintable(file));
        QXmlStreamReader xml(&qrc);
        QString prefix;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("qresource")) {
                prefix = xml.attributes().value(QLatin1String("prefix")).toString();
            } else if (xml.name() == QLatin1String("file")) {
                const QString alias = xml.attributes().value(QLatin1String("alias")).toString();
                const QString relative = xml.readElementText();
                const QString name = prefix + QLatin1Char('/') + (alias.isEmpty() ? relative : alias);
                QVERIFY2(!owner.contains(name),
                         qPrintable(name + QLatin1String(" in ") + owner.value(name) + QLatin1String(" and ") + file));
                owner.insert(name, file);
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(file + QLatin1String(": ") + xml.errorString()));
    }
    QVERIFY(owner.contains(QStringLiteral("/res/rightDisabled.png")));
}

void ResourcesTest::busyAnimationLoops()
{
    // The pages show it in a 32 x 32 label; a still or a one-shot animation would look like a hang.
    QMovie movie(QStringLiteral(":/res/loading.gif"));
    QVERIFY2(movie.isValid(), qPrintable(movie.lastErrorString()));
    QCOMPARE(movie.frameCount(), 12);
    QCOMPARE(movie.loopCount(), -1);
    // The delays come from the file: the movie's own figure is shortened by the time it took to decode.
    QImageReader reader(QStringLiteral(":/res/loading.gif"));
    for (int frame = 0; frame < 12; ++frame) {
        QVERIFY(frame == 0 ? movie.jumpToFrame(0) : movie.jumpToNextFrame());
        QCOMPARE(movie.currentFrameNumber(), frame);
        QCOMPARE(movie.currentImage().size(), QSize(32, 32));
        QVERIFY2(!reader.read().isNull(), qPrintable(reader.errorString()));
        QCOMPARE(reader.nextImageDelay(), 80);
    }
}

READER_GUI_TEST_MAIN(ResourcesTest)

#include "tst_resources.moc"
