// pinyin-dict <words.dict.yaml> <chinese.db>: builds the pinyin dictionary from a word list in the format of
// Debian's rime-data-pinyin-simp ("pinyin_simp.dict.yaml": a header up to the line "...", then one entry a
// line: word TAB syllables separated by blanks TAB weight). Every table of the fixed list is created; single
// characters go to "singlePinyin" (one row per syllable), words of 2 to 6 characters to the letter tables of
// "basePinyin"; the English and user tables stay empty. The file is written under a temporary name in one
// transaction and renamed at the end, so a failed run leaves no half dictionary behind.
#include "pinyin/dictionarytables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    QList<Word> words;
    int entries = 0;
    int rejected = 0; // bad weight, bad syllables, or characters that do not match the syllables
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
        if (word.size() > kLongestWord) {
            ++source.tooLong;
            continue;
        }
        if (word.size() == 1)
            source.singles[syllables.first()].append({word, weight});
        else
            source.words.append({syllables.join(QLatin1Char('\'')), word, weight});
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
        if (!run(query,
                 QStringLiteral("CREATE TABLE %1 (id INTEGER PRIMARY KEY, %2 TEXT, %3 TEXT, extra TEXT NOT NULL "
                                "DEFAULT '', times INTEGER, stick INTEGER DEFAULT 0);")
                     .arg(table, key, value),
                 error)
            // NOCASE lets the case-insensitive LIKE prefix searches use the index.
            || !run(query, QStringLiteral("CREATE INDEX %1_key ON %1 (%2 COLLATE NOCASE);").arg(table, key), error))
            return false;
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

// Returns the number of rows written to "singlePinyin".
int writeSingles(QSqlDatabase &db, const Source &source, QString &error)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral(
        "INSERT INTO singlePinyin (pinyin, chinese, extra, times) VALUES (:key, :value, :extra, :times);"));
    int rows = 0;
    for (auto it = source.singles.cbegin(); it != source.singles.cend(); ++it) {
        QList<Character> characters = it.value();
        std::stable_sort(characters.begin(), characters.end(),
                         [](const Character &a, const Character &b) { return a.weight > b.weight; });
        QStringList texts;
        qint64 total = 0;
        for (const Character &character : characters) {
            if (texts.contains(character.text))
                continue; // listed twice under one syllable: the heavier stands first and alone
            texts << character.text;
            total += character.weight;
        }
        if (!insertRow(query, it.key(), texts.join(QLatin1Char(' ')), QStringLiteral(""), total, error))
            return -1;
        ++rows;
    }
    return rows;
}

int writeWords(QSqlDatabase &db, const Source &source, QString &error)
{
    QSqlQuery query(db);
    QMap<QString, int> seen; // "key\ttext" -> index in source.words of the entry kept
    QList<Word> kept;
    for (const Word &word : source.words) {
        const QString id = word.key + QLatin1Char('\t') + word.text;
        auto found = seen.constFind(id);
        if (found == seen.cend()) {
            seen.insert(id, kept.size());
            kept.append(word);
        } else if (word.weight > kept[found.value()].weight) {
            kept[found.value()].weight = word.weight;
        }
    }
    for (const Word &word : kept) {
        const QString table = QStringLiteral("basePinyin_") + word.key.at(0).toUpper();
        query.prepare(QStringLiteral("INSERT INTO %1 (pinyin, chinese, extra, times) VALUES (:key, :value, :extra, "
                                     ":times);")
                          .arg(table));
        if (!insertRow(query, word.key, word.text, QString::number(word.text.size()), word.weight, error))
            return -1;
    }
    return kept.size();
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
                "longer than %d characters\n",
                source.entries, singleRows, wordRows, source.rejected, source.tooLong, kLongestWord);
    return 0;
}
