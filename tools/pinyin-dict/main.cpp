// pinyin-dict <words.dict.yaml> <chinese.db>: builds the pinyin dictionary from a word list in the format of
// Debian's rime-data-pinyin-simp ("pinyin_simp.dict.yaml": a header up to the line "...", then one entry a
// line: word TAB syllables separated by blanks TAB weight). Every table of the fixed list is created; single
// characters go to "singlePinyin" (one row per syllable), words of 2 to 6 characters to the letter tables of
// "basePinyin"; the English and user tables stay empty. The file is written under a temporary name in one
// transaction and renamed at the end, so a failed run leaves no half dictionary behind.
//
// The counts serve the engine's prefix search, which lists level 1 as whole "singlePinyin" rows, most counted
// row first, each row's characters in stored order:
// - a character's use is its own weight plus the weights of the words it stands in with that syllable, so a
//   character mostly typed inside words (习 in 学习) is not buried under rarer ones typed alone;
// - a row's count is the use of its first character, raised above every row whose syllable extends it, so a
//   syllable typed in full (xi) lists its own characters before those of xia, xian, xiang ...
#include "pinyin/dictionarytables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <QVariant>

#include <algorithm>
#include <climits>
#include <cstdio>

namespace {

constexpr int kLongestWord = 6;
const QString kConnection = QStringLiteral("pinyin-dict");

struct Character
{
    QString text;
    qint64 weight;
};

struct Word
{
    QString key;
    QString text;
    qint64 weight;
};

struct Source
{
    QMap<QString, QList<Character>> singles; // syllable -> characters in file order
    QList<Word> words;                       // every length from 2; a word listed twice once, its larger weight
    QHash<QString, int> wordIndex;           // "key\ttext" -> index in words
    int entries = 0;
    int rejected = 0;   // bad weight, bad syllables, or characters that do not match the syllables
    int unweighted = 0; // weight 0: the list does not know the entry to be used at all
    int tooLong = 0;
};

// The source writes "lue"/"nue" with e where the finals after l and n only know "ve".
QString normalisedSyllable(const QString &syllable)
{
    if (syllable == QLatin1String("lue") || syllable == QLatin1String("nue"))
        return syllable.left(1) + QStringLiteral("ve");
    return syllable;
}

bool isPlainSyllable(const QString &syllable)
{
    if (syllable.isEmpty())
        return false;
    return std::all_of(syllable.begin(), syllable.end(),
                       [](QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z'); });
}

bool readSource(const QString &path, Source &source, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    QTextStream in(&file);
    in.setCodec("UTF-8");
    bool inHeader = true;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (inHeader) {
            inHeader = line != QLatin1String("...");
            continue;
        }
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        ++source.entries;
        const QStringList fields = line.split(QLatin1Char('\t'));
        bool weightOk = false;
        const qint64 weight = fields.size() == 3 ? fields.at(2).trimmed().toLongLong(&weightOk) : -1;
        const QString word = fields.at(0);
        QStringList syllables =
            fields.size() == 3 ? fields.at(1).split(QLatin1Char(' '), Qt::SkipEmptyParts) : QStringList();
        for (QString &syllable : syllables)
            syllable = normalisedSyllable(syllable);
        // One UTF-16 unit per character: the engine counts a word's characters by its length.
        if (!weightOk || weight < 0 || weight > INT_MAX || syllables.isEmpty() ||
            !std::all_of(syllables.begin(), syllables.end(), isPlainSyllable) || word.size() != syllables.size() ||
            word.contains(QLatin1Char(' '))) {
            ++source.rejected;
            continue;
        }
        if (weight == 0) {
            ++source.unweighted;
            continue;
        }
        if (word.size() == 1) {
            source.singles[syllables.first()].append({word, weight});
            continue;
        }
        // Too long for the letter tables, but its characters are used all the same.
        if (word.size() > kLongestWord)
            ++source.tooLong;
        const QString key = syllables.join(QLatin1Char('\''));
        const QString id = key + QLatin1Char('\t') + word;
        auto found = source.wordIndex.constFind(id);
        if (found == source.wordIndex.cend()) {
            source.wordIndex.insert(id, source.words.size());
            source.words.append({key, word, weight});
        } else {
            Word &kept = source.words[found.value()];
            kept.weight = std::max(kept.weight, weight);
        }
    }
    if (inHeader) {
        error = QStringLiteral("%1: no line \"...\" ends the header").arg(path);
        return false;
    }
    return true;
}

bool run(QSqlQuery &query, const QString &statement, QString &error)
{
    if (query.exec(statement))
        return true;
    error = query.lastError().text() + QStringLiteral(" in: ") + statement;
    return false;
}

bool createTables(QSqlDatabase &db, QString &error)
{
    QSqlQuery query(db);
    for (const QString &table : pinyindict::tableNames()) {
        const QString key = pinyindict::keyColumn(table);
        const QString value = pinyindict::valueColumn(table);
        // NOCASE lets the case-insensitive LIKE prefix searches use the indexes. The engine asks every letter
        // table for words of as many characters as syllables are typed, so for one-character words at the
        // first syllable, where there are none: the extra index answers that at once. The key index carries
        // extra and times, so a longer key is filtered and ordered without reading the rows it passes over.
        const QStringList statements = {
            QStringLiteral("CREATE TABLE %1 (id INTEGER PRIMARY KEY, %2 TEXT, %3 TEXT, extra TEXT NOT NULL DEFAULT "
                           "'', times INTEGER, stick INTEGER DEFAULT 0);")
                .arg(table, key, value),
            QStringLiteral("CREATE INDEX %1_key ON %1 (%2 COLLATE NOCASE, extra, times);").arg(table, key),
            QStringLiteral("CREATE INDEX %1_extra ON %1 (extra COLLATE NOCASE, %2 COLLATE NOCASE);").arg(table, key)};
        for (const QString &statement : statements) {
            if (!run(query, statement, error))
                return false;
        }
    }
    return true;
}

bool insertRow(QSqlQuery &query, const QString &key, const QString &text, const QString &extra, qint64 times,
               QString &error)
{
    query.bindValue(QStringLiteral(":key"), key);
    query.bindValue(QStringLiteral(":value"), text);
    query.bindValue(QStringLiteral(":extra"), extra);
    query.bindValue(QStringLiteral(":times"), std::min<qint64>(times, INT_MAX));
    if (query.exec())
        return true;
    error = query.lastError().text();
    return false;
}

struct SyllableRow
{
    QStringList characters; // most used first
    qint64 times = 0;
};

// The characters of each syllable by falling use, and the row counts described at the top.
QMap<QString, SyllableRow> syllableRows(const Source &source)
{
    QHash<QString, QHash<QString, qint64>> inWords; // syllable -> character -> weights of its words
    for (const Word &word : source.words) {
        const QStringList syllables = word.key.split(QLatin1Char('\''));
        for (int i = 0; i < word.text.size(); ++i)
            inWords[syllables.at(i)][word.text.mid(i, 1)] += word.weight;
    }
    QMap<QString, SyllableRow> rows;
    for (auto it = source.singles.cbegin(); it != source.singles.cend(); ++it) {
        const QHash<QString, qint64> &used = inWords[it.key()];
        QList<Character> characters; // one entry per character, its heavier listing, then its use
        for (const Character &listed : it.value()) {
            auto same = std::find_if(characters.begin(), characters.end(),
                                     [&](const Character &c) { return c.text == listed.text; });
            if (same == characters.end())
                characters.append(listed);
            else
                same->weight = std::max(same->weight, listed.weight);
        }
        for (Character &character : characters)
            character.weight += used.value(character.text);
        std::stable_sort(characters.begin(), characters.end(),
                         [](const Character &a, const Character &b) { return a.weight > b.weight; });
        SyllableRow &row = rows[it.key()];
        for (const Character &character : characters)
            row.characters << character.text;
        row.times = characters.first().weight;
    }
    // Longest syllables first, so every extension of a syllable has its final count when the syllable is lifted.
    QStringList syllables = rows.keys();
    std::stable_sort(syllables.begin(), syllables.end(),
                     [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &syllable : syllables) {
        qint64 &times = rows[syllable].times;
        for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
            if (it.key().size() > syllable.size() && it.key().startsWith(syllable))
                times = std::max(times, it.value().times + 1);
        }
    }
    return rows;
}

// Returns the number of rows written to "singlePinyin".
int writeSingles(QSqlDatabase &db, const Source &source, QString &error)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral(
        "INSERT INTO singlePinyin (pinyin, chinese, extra, times) VALUES (:key, :value, :extra, :times);"));
    const QMap<QString, SyllableRow> rows = syllableRows(source);
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        if (!insertRow(query, it.key(), it.value().characters.join(QLatin1Char(' ')), QStringLiteral(""),
                       it.value().times, error))
            return -1;
    }
    return rows.size();
}

int writeWords(QSqlDatabase &db, const Source &source, QString &error)
{
    QSqlQuery query(db);
    int rows = 0;
    for (const Word &word : source.words) {
        if (word.text.size() > kLongestWord)
            continue;
        const QString table = QStringLiteral("basePinyin_") + word.key.at(0).toUpper();
        query.prepare(QStringLiteral("INSERT INTO %1 (pinyin, chinese, extra, times) VALUES (:key, :value, :extra, "
                                     ":times);")
                          .arg(table));
        if (!insertRow(query, word.key, word.text, QString::number(word.text.size()), word.weight, error))
            return -1;
        ++rows;
    }
    return rows;
}

bool writeDictionary(const QString &path, const Source &source, int &singleRows, int &wordRows, QString &error)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
    db.setDatabaseName(path);
    if (!db.open()) {
        error = db.lastError().text();
        return false;
    }
    bool written = db.transaction() && createTables(db, error);
    if (written) {
        singleRows = writeSingles(db, source, error);
        written = singleRows >= 0;
    }
    if (written) {
        wordRows = writeWords(db, source, error);
        written = wordRows >= 0;
    }
    if (written && !db.commit()) {
        error = db.lastError().text();
        written = false;
    }
    db.close();
    return written;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: pinyin-dict <words.dict.yaml> <chinese.db>\n");
        return 2;
    }
    const QString sourcePath = args.at(1);
    const QString outputPath = args.at(2);

    Source source;
    QString error;
    if (!readSource(sourcePath, source, error)) {
        std::fprintf(stderr, "pinyin-dict: %s\n", qUtf8Printable(error));
        return 1;
    }

    const QString partPath = outputPath + QStringLiteral(".part");
    QFile::remove(partPath);
    QDir().mkpath(QFileInfo(outputPath).absolutePath());
    int singleRows = 0;
    int wordRows = 0;
    const bool written = writeDictionary(partPath, source, singleRows, wordRows, error);
    QSqlDatabase::removeDatabase(kConnection);
    if (!written || (QFile::exists(outputPath) && !QFile::remove(outputPath)) || !QFile::rename(partPath, outputPath)) {
        QFile::remove(partPath);
        std::fprintf(stderr, "pinyin-dict: cannot write %s: %s\n", qUtf8Printable(outputPath), qUtf8Printable(error));
        return 1;
    }
    std::printf("pinyin-dict: %d entries: %d syllables in singlePinyin, %d words in basePinyin; skipped %d bad, %d "
                "longer than %d characters, %d without weight\n",
                source.entries, singleRows, wordRows, source.rejected, source.tooLong, kLongestWord, source.unweighted);
    return 0;
}
