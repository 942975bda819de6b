// scripts/unity-apart on small trees written for each case: of a library's sources, those that would change what a
// neighbour in their unity batch means stay apart (a file-local name another source or a header also has, a
// using-directive, a macro), and what only looks like one (in a comment, a text, a class, another library) does not
// count. Its check of a build folder names each such source a batch holds, and fails on one that holds no batch.
#include "testfiles.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kWaitMs = 30000;

struct Outcome
{
    bool finished = false;
    int exitCode = -1;
    QString errors;
    QStringList lines;
};

Outcome runSort(const QStringList &arguments)
{
    Outcome outcome;
    QProcess sort;
    sort.start(QStringLiteral(PYTHON3), QStringList{QStringLiteral(SORT_SCRIPT)} + arguments);
    outcome.finished = sort.waitForFinished(kWaitMs) && sort.exitStatus() == QProcess::NormalExit;
    outcome.exitCode = sort.exitCode();
    outcome.errors = QString::fromUtf8(sort.readAllStandardError());
    outcome.lines = QString::fromUtf8(sort.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    return outcome;
}

bool writeTree(const QTemporaryDir &root, const QVariantMap &tree)
{
    for (auto file = tree.cbegin(); file != tree.cend(); ++file) {
        if (!readertest::writeFileBytes(root.filePath(file.key()), file.value().toString().toUtf8()))
            return false;
    }
    return true;
}

} // namespace

class UnityApartTest : public QObject
{
    Q_OBJECT

private slots:
    void keepsApartWhatWouldChangeANeighbour_data();
    void keepsApartWhatWouldChangeANeighbour();
    void checkNamesSuchASourceInABatch();
    void checkFailsOnABuildWithoutBatches();
};

void UnityApartTest::keepsApartWhatWouldChangeANeighbour_data()
{
    QTest::addColumn<QVariantMap>("tree");  // each file's path under the source folder, and its text
    QTest::addColumn<QStringList>("apart"); // the sources that stay apart; every source under src/ is in one library

    const QString pageButton = R"(namespace {
KtPushButton *makeButton(QWidget *parent, const char *name)
{
    return new KtPushButton(parent, name);
}
} // namespace
)";
    QTest::newRow("the same function name, other parameters, after a macro without \";\"")
        << QVariantMap{{"src/screens/a.cpp", pageButton},
                       {"src/screens/b.cpp", R"(Q_LOGGING_CATEGORY(lcPage, "reader.page")

namespace {
QPushButton *makeButton(QWidget *parent, const QString &name, int size = 12)
{
    return new QPushButton(parent);
}
}
)"}} << QStringList{"src/screens/b.cpp"};
    QTest::newRow("static functions with default arguments, a constant")
        << QVariantMap{{"src/screens/a.cpp", R"(static int message(const QString &text, int buttons = Box::Ok)
{
    return show(text, buttons);
}
static constexpr int kRowHeight = 30;
)"},
                       {"src/screens/b.cpp", R"(static int message(int code) { return code; }
)"},
                       {"src/screens/c.cpp", R"(namespace {
const std::array<int, 3> kRowHeight{30, 40, 50};
}
)"}} << QStringList{"src/screens/a.cpp"}; // b.cpp and c.cpp share nothing, so both join
    QTest::newRow("a using-declaration against a function") << QVariantMap{{"src/screens/a.cpp", R"(namespace {
using settingskeys::kPort;
}
)"},
                                                                           {"src/screens/b.cpp", R"(namespace {
int kPort(int link) { return link; }
}
)"}} << QStringList{"src/screens/b.cpp"};
    QTest::newRow("a function of the library's against a file-local one")
        << QVariantMap{{"src/screens/a.cpp", R"(QString settingOr(const char *key, const QString &fallback)
{
    return fallback;
}
)"},
                       {"src/screens/b.cpp", R"(namespace {
int settingOr(const char *key, int fallback) { return fallback; }
}
)"}} << QStringList{"src/screens/b.cpp"};
    QTest::newRow("a using-directive, a macro, a name a header declares")
        << QVariantMap{{"src/core/units.h", R"(#pragma once
namespace units {
int roundedY(double y);
constexpr int kLines = 5;
}
)"},
                       {"src/screens/a.cpp", "using namespace units;\nint f() { return kLines; }\n"},
                       {"src/screens/b.cpp", "#define ROWS 5\nint g() { return ROWS; }\n"},
                       {"src/screens/c.cpp", "namespace {\nint roundedY(int y) { return y; }\n}\n"},
                       {"src/screens/d.cpp", "namespace screens {\nusing units::kLines;\nvoid Page::f() {}\n}\n"}}
        << QStringList{"src/screens/a.cpp", "src/screens/b.cpp", "src/screens/c.cpp"};
    QTest::newRow("only seeming to: comments, texts, members, named namespaces, another library")
        << QVariantMap{{"src/screens/a.cpp", pageButton},
                       {"src/screens/b.cpp", R"(// namespace { void makeButton() {} }
/* static int makeButton(int); */
const char *kHint = "static void makeButton(int) {}";
namespace screens {
void makeButton(int size) {}
}
void Page::makeButton() {}
class Row
{
    static void makeButton();
};
const auto make = [](int size = 2) { return size; };
)"},
                       {"tools/sim/c.cpp", pageButton}}
        << QStringList();
}

void UnityApartTest::keepsApartWhatWouldChangeANeighbour()
{
    QFETCH(QVariantMap, tree);
    QFETCH(QStringList, apart);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(writeTree(root, tree));
    QByteArray list;
    for (auto file = tree.cbegin(); file != tree.cend(); ++file) {
        if (file.key().endsWith(QLatin1String(".cpp")))
            list += QFileInfo(file.key()).path().toUtf8() + '\t' + root.filePath(file.key()).toUtf8() + '\n';
    }
    QVERIFY(readertest::writeFileBytes(root.filePath(QStringLiteral("sources.txt")), list));

    const Outcome sort =
        runSort({QStringLiteral("--apart"), root.path(), root.filePath(QStringLiteral("sources.txt"))});
    QVERIFY2(sort.finished && sort.errors.isEmpty(), qPrintable(sort.errors));
    QCOMPARE(sort.exitCode, 0);
    QStringList named;
    for (const QString &line : sort.lines)
        named << QDir(root.path()).relativeFilePath(line);
    named.sort();
    QCOMPARE(named, apart);
}

void UnityApartTest::checkNamesSuchASourceInABatch()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString button = QStringLiteral("namespace {\nvoid makeButton(int size) {}\n}\n");
    QVERIFY(writeTree(root, {{"src/screens/a.cpp", button},
                             {"src/screens/b.cpp", QStringLiteral("static void makeButton(const char *name) {}\n")},
                             {"src/screens/c.cpp", button}}));
    const auto batch = [&](const QStringList &sources) {
        QByteArray text = "/* generated */\n";
        for (const QString &source : sources)
            text += "#include \"" + root.filePath(source).toUtf8() + "\"\n";
        return text;
    };
    const QString folder = QStringLiteral("build/src/screens/CMakeFiles/screens.dir/Unity/");
    QVERIFY(readertest::writeFileBytes(root.filePath(folder + "unity_0_cxx.cxx"),
                                       batch({"src/screens/a.cpp", "src/screens/b.cpp"})));
    // c.cpp, compiled on its own, shares the name with nothing in a batch.
    QVERIFY(readertest::writeFileBytes(root.filePath(folder + "unity_1_cxx.cxx"), batch({})));

    Outcome check = runSort({QStringLiteral("--check"), root.path(), root.filePath(QStringLiteral("build"))});
    QVERIFY2(check.finished && check.errors.isEmpty(), qPrintable(check.errors));
    QCOMPARE(check.exitCode, 1);
    QCOMPARE(check.lines.size(), 2); // the source, and how to sort the batches again
    QVERIFY2(check.lines.first().contains(root.filePath(QStringLiteral("src/screens/b.cpp"))) &&
                 check.lines.first().contains(QLatin1String("makeButton")),
             qPrintable(check.lines.first()));

    QVERIFY(readertest::writeFileBytes(root.filePath(folder + "unity_0_cxx.cxx"), batch({"src/screens/a.cpp"})));
    check = runSort({QStringLiteral("--check"), root.path(), root.filePath(QStringLiteral("build"))});
    QVERIFY2(check.finished && check.errors.isEmpty(), qPrintable(check.errors));
    QCOMPARE(check.exitCode, 0);
    QCOMPARE(check.lines, QStringList());
}

// A tree whose libraries are compiled source by source (batching switched off, or lost in the build's files) has
// nothing for the check to read; passing it would hide that the batches are gone.
void UnityApartTest::checkFailsOnABuildWithoutBatches()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(writeTree(root, {{"src/screens/a.cpp", QStringLiteral("namespace {\nvoid makeButton(int size) {}\n}\n")},
                             {"build/src/screens/CMakeFiles/screens.dir/a.cpp.o", QStringLiteral("object")}}));

    const Outcome check = runSort({QStringLiteral("--check"), root.path(), root.filePath(QStringLiteral("build"))});
    QVERIFY2(check.finished && check.errors.isEmpty(), qPrintable(check.errors));
    QCOMPARE(check.exitCode, 1);
    QCOMPARE(check.lines.size(), 1);
    QVERIFY2(check.lines.first().contains(root.filePath(QStringLiteral("build"))) &&
                 check.lines.first().contains(QLatin1String("no unity batch")) &&
                 check.lines.first().contains(QLatin1String("READER_UNITY_BUILD")),
             qPrintable(check.lines.first()));
}

QTEST_GUILESS_MAIN(UnityApartTest)
#include "tst_unityapart.moc"
