// json-bench: for each answer type of outside JSON (jsonanswer.h), reads the shapes that cost a reader most for
// their length, each filling the type's cap and each as large as the type's budget takes, and the type's largest
// sound answer, the way the program reads them (the scan, then Qt's reader or JsonCpp), and prints how far the
// process's peak resident memory rose above where it stood with the text already in memory. Every reading runs
// in a fresh process of its own, so no reading inherits the heap another left behind.
//
//   json-bench [--unguarded]
//
// --unguarded adds each reader alone on the texts at the cap, as it read them before the budgets.

#include "answershapes.h"
#include "heapmeter.h"

#include "network/jsonanswer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QStringList>

#include <cstdio>
#include <exception>
#include <malloc.h>
#include <memory>
#include <string>

#include <json/reader.h>

namespace {

enum class Text
{
    Sound,  // the type's largest sound answer
    AtCap,  // the shape filling the cap
    Budget, // the shape as large as the budget takes
};

// A /proc/self/status figure in KiB.
qint64 statusKib(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// The peak resident memory starts again from the resident memory of now.
bool resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

QByteArray textOf(const jsonanswer::Budget &budget, int shape, Text kind)
{
    if (kind == Text::Sound)
        return answershapes::largestSound(budget, 1);
    const answershapes::Shape which = answershapes::kShapes[shape];
    return kind == Text::AtCap ? answershapes::atCap(which, budget) : answershapes::withinBudget(which, budget);
}

// One reading in this process; prints "bytes verdict rise-KiB heap-bytes bound-bytes".
int measure(int type, int shape, Text kind, bool unguarded)
{
    const jsonanswer::Budget &budget = jsonanswer::kAnswerTypes[type];
    const QByteArray text = textOf(budget, shape, kind);
    jsonanswer::Usage usage;
    const jsonanswer::Scan verdict = jsonanswer::scan(text, budget, &usage);
    const std::unique_ptr<Json::CharReader> jsonCpp = jsonanswer::jsonCppReader();
    // A refusal logs a line: the first one of a process sets up Qt's message handling, which is not the reading.
    qWarning("json-bench: %s", budget.answer);
    malloc_trim(0);
    if (!resetPeak()) {
        std::fprintf(stderr, "json-bench: /proc/self/clear_refs cannot be written\n");
        return 1;
    }
    const qint64 before = statusKib("VmRSS:");
    qint64 heap = 0;
    bool threw = false;
    {
        readertest::HeapMeter meter;
        QJsonDocument document;
        Json::Value value;
        std::string errors;
        const bool admitted = unguarded || jsonanswer::admit(text, budget);
        if (admitted && budget.jsonCpp) {
            try {
                jsonCpp->parse(text.constData(), text.constData() + text.size(), &value, &errors);
            } catch (const std::exception &) {
                threw = true; // JsonCpp beyond its own nesting limit, which the program would not survive
            }
        } else if (admitted) {
            document = QJsonDocument::fromJson(text);
        }
        heap = meter.peak();
    }
    const qint64 rise = statusKib("VmHWM:") - before;
    const qint64 bound = verdict == jsonanswer::Scan::Readable
                             ? jsonanswer::scanBound(usage) + (budget.jsonCpp ? jsonanswer::jsonCppReaderBound(usage)
                                                                              : jsonanswer::qtReaderBound(usage))
                             : jsonanswer::scanBound(usage);
    std::printf("%d %d %lld %lld %lld %d\n", text.size(), int(verdict), rise, heap, unguarded ? 0 : bound,
                threw ? 1 : 0);
    return 0;
}

const char *verdictName(int verdict)
{
    static const char *const kNames[] = {
        "read", "too long", "too many arrays and objects", "too many values", "too deep", "repeated key", "no JSON"};
    return verdict >= 0 && verdict < int(std::size(kNames)) ? kNames[verdict] : "?";
}

double mib(qint64 bytes)
{
    return double(bytes) / (1024.0 * 1024.0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption unguarded(QStringLiteral("unguarded"), QStringLiteral("Also read the texts at the cap "
                                                                                   "without the scan."));
    const QCommandLineOption one(QStringLiteral("measure"), QStringLiteral("One reading (internal)."),
                                 QStringLiteral("type,shape,text,unguarded"));
    parser.addOptions({unguarded, one});
    parser.process(app);
    if (parser.isSet(one)) {
        const QStringList fields = parser.value(one).split(QLatin1Char(','));
        if (fields.size() != 4)
            return 2;
        return measure(fields[0].toInt(), fields[1].toInt(), Text(fields[2].toInt()), fields[3] == QLatin1String("1"));
    }

    const auto run = [&](int type, int shape, Text kind, bool alone, QList<QByteArray> &result) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--measure"),
                     QStringLiteral("%1,%2,%3,%4").arg(type).arg(shape).arg(int(kind)).arg(alone ? 1 : 0)});
        if (!child.waitForFinished(-1) || child.exitCode() != 0) {
            std::fprintf(stderr, "json-bench: a reading failed: %s\n", child.readAllStandardError().constData());
            return false;
        }
        result = child.readAllStandardOutput().trimmed().split(' ');
        return result.size() == 6;
    };

    std::printf("Peak resident memory above the text itself (RSS rise), the heap the reading took at its peak "
                "(heap), and the bound of the budget's model for what the scan counted (bound), in MiB.\n\n");
    std::printf("| answer type (cap, budget) | text | bytes | verdict | RSS rise | heap | bound |%s\n",
                parser.isSet(unguarded) ? " reader alone: RSS rise |" : "");
    std::printf("|---|---|---:|---|---:|---:|---:|%s\n", parser.isSet(unguarded) ? "---:|" : "");
    for (int type = 0; type < int(std::size(jsonanswer::kAnswerTypes)); ++type) {
        const jsonanswer::Budget &budget = jsonanswer::kAnswerTypes[type];
        const QByteArray label = QByteArray(budget.answer) + (budget.jsonCpp ? " (JsonCpp)" : "") + " (" +
                                 QByteArray::number(budget.bytes) + " B; " + QByteArray::number(budget.containers) +
                                 ", " + QByteArray::number(budget.values) + ", " + QByteArray::number(budget.depth) +
                                 ")";
        struct Row
        {
            int shape;
            Text kind;
        };
        QList<Row> rows{{0, Text::Sound}};
        for (int shape = 0; shape < int(std::size(answershapes::kShapes)); ++shape)
            rows << Row{shape, Text::AtCap} << Row{shape, Text::Budget};
        for (const Row &row : rows) {
            QList<QByteArray> guarded;
            if (!run(type, row.shape, row.kind, false, guarded))
                return 1;
            QByteArray alone = "";
            if (parser.isSet(unguarded) && row.kind == Text::AtCap) {
                QList<QByteArray> result;
                if (!run(type, row.shape, row.kind, true, result))
                    return 1;
                alone = " " + QByteArray::number(double(result[2].toLongLong()) / 1024.0, 'f', 1) +
                        (result[5] == "1" ? " (JsonCpp threw)" : "") + " |";
            } else if (parser.isSet(unguarded)) {
                alone = " |";
            }
            const QByteArray what = row.kind == Text::Sound
                                        ? QByteArray("largest sound answer")
                                        : QByteArray(answershapes::shapeName(answershapes::kShapes[row.shape])) +
                                              (row.kind == Text::AtCap ? " at the cap" : " at the budget");
            std::printf("| %s | %s | %s | %s | %.1f | %.1f | %.1f |%s\n", label.constData(), what.constData(),
                        guarded[0].constData(), verdictName(guarded[1].toInt()),
                        double(guarded[2].toLongLong()) / 1024.0, mib(guarded[3].toLongLong()),
                        mib(guarded[4].toLongLong()), alone.constData());
            std::fflush(stdout);
        }
    }
    return 0;
}
