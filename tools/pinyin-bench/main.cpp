// pinyin-bench: times the candidate search of one key on the pinyin dictionary, the way the full keyboard
// runs it: each input is typed one letter at a time (resetSearch before the first letter, searchTranslates
// with the whole pinyin after every letter) and every call is timed. The inputs are every syllable of
// "singlePinyin" and the most used words of "basePinyin" (their syllables typed without separator). Each
// input is typed --rounds times; a key's time is the median of its rounds, so a load that comes and goes on
// a shared machine does not decide. Prints the slowest keys and exits 1 when the slowest is above --limit.
//
//   pinyin-bench [--dictionary FILE] [--rounds N] [--words N] [--limit MS]
//
// The searches only read; they run on a copy all the same, so the dictionary given stays as it is.

#include "pinyin/dictionarytables.h"
#include "pinyin/xyinputsearchinterface.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Key
{
    QString input; // what the user means to type
    QString typed; // the letters typed so far
    double milliseconds = 0;
};

QStringList syllables()
{
    QStringList list;
    QSqlQuery query(QSqlDatabase::database(pinyindict::kConnectionName));
    query.exec(QStringLiteral("SELECT pinyin FROM singlePinyin ORDER BY pinyin"));
    while (query.next())
        list << query.value(0).toString();
    return list;
}

QStringList mostUsedWords(int count)
{
    QStringList parts;
    for (const QString &table : pinyindict::tableNames()) {
        if (table.startsWith(QLatin1String("basePinyin_")))
            parts << QStringLiteral("SELECT pinyin, times FROM %1").arg(table);
    }
    QSqlQuery query(QSqlDatabase::database(pinyindict::kConnectionName));
    query.prepare(parts.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY times DESC LIMIT :count"));
    query.bindValue(QStringLiteral(":count"), count);
    query.exec();
    QStringList list;
    while (query.next())
        list << query.value(0).toString().remove(QLatin1Char('\''));
    list.removeDuplicates();
    return list;
}

// The median time of every key of input over rounds, each round a fresh input as after a commit.
QList<Key> timeInput(const QString &input, int rounds)
{
    XYInputSearchInterface *engine = XYInputSearchInterface::Instance();
    std::vector<std::vector<double>> times(size_t(input.size()));
    for (int round = 0; round < rounds; ++round) {
        engine->resetSearch();
        for (int length = 1; length <= input.size(); ++length) {
            QElapsedTimer timer;
            timer.start();
            engine->searchTranslates(input.left(length));
            times[size_t(length - 1)].push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }
    QList<Key> keys;
    for (int length = 1; length <= input.size(); ++length) {
        std::vector<double> &samples = times[size_t(length - 1)];
        std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
        keys.append({input, input.left(length), samples[samples.size() / 2]});
    }
    return keys;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Time of the pinyin candidate search for one key."));
    parser.addHelpOption();
    const QCommandLineOption dictionaryOption(QStringLiteral("dictionary"), QStringLiteral("The dictionary file."),
                                              QStringLiteral("file"), QStringLiteral(BUILT_CHINESE_DB));
    const QCommandLineOption roundsOption(QStringLiteral("rounds"), QStringLiteral("Rounds of each input."),
                                          QStringLiteral("n"), QStringLiteral("7"));
    const QCommandLineOption wordsOption(QStringLiteral("words"), QStringLiteral("Most used words typed."),
                                         QStringLiteral("n"), QStringLiteral("300"));
    const QCommandLineOption limitOption(QStringLiteral("limit"), QStringLiteral("Longest time of one key."),
                                         QStringLiteral("ms"), QStringLiteral("5"));
    parser.addOptions({dictionaryOption, roundsOption, wordsOption, limitOption});
    parser.process(app);
    const int rounds = std::max(1, parser.value(roundsOption).toInt());
    const int words = std::max(0, parser.value(wordsOption).toInt());
    const double limit = parser.value(limitOption).toDouble();

    QTemporaryDir temporary;
    const QString copy = temporary.filePath(pinyindict::kFileName);
    if (!temporary.isValid() || !QFile::copy(parser.value(dictionaryOption), copy)) {
        std::fprintf(stderr, "pinyin-bench: cannot copy %s\n", qUtf8Printable(parser.value(dictionaryOption)));
        return 2;
    }
    qputenv(pinyindict::kPathVariable, copy.toUtf8());
    if (!pinyindict::openDictionaryConnection()) {
        std::fprintf(stderr, "pinyin-bench: cannot open %s\n", qUtf8Printable(copy));
        return 2;
    }

    const QStringList inputs = syllables() + mostUsedWords(words);
    QList<Key> keys;
    for (const QString &input : inputs)
        keys += timeInput(input, rounds);
    XYInputSearchInterface::Instance()->resetSearch();
    if (keys.isEmpty()) {
        std::fprintf(stderr, "pinyin-bench: the dictionary has no syllables\n");
        return 2;
    }

    std::sort(keys.begin(), keys.end(), [](const Key &a, const Key &b) { return a.milliseconds > b.milliseconds; });
    const auto at = [&](double share) { return keys.at(int(double(keys.size() - 1) * (1 - share))).milliseconds; };
    std::printf("pinyin-bench: %lld inputs, %lld keys, %d rounds each; per key: median %.3f ms, 99%% %.3f ms, "
                "slowest %.3f ms\n",
                static_cast<long long>(inputs.size()), static_cast<long long>(keys.size()), rounds, at(0.5), at(0.99),
                keys.first().milliseconds);
    for (int i = 0; i < std::min(10, int(keys.size())); ++i) {
        const Key &key = keys.at(i);
        std::printf("  %8.3f ms  %s (typing %s)\n", key.milliseconds, qUtf8Printable(key.typed),
                    qUtf8Printable(key.input));
    }
    QSqlDatabase::database(pinyindict::kConnectionName).close();
    QSqlDatabase::removeDatabase(pinyindict::kConnectionName);
    if (keys.first().milliseconds > limit) {
        std::printf("pinyin-bench: slowest key above %.1f ms\n", limit);
        return 1;
    }
    return 0;
}
