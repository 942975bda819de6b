#pragma once

#include <QChar>
#include <QObject>
#include <QString>
#include <QStringList>

// The pinyin input engine's single instance: cuts typed letters into syllables.
//
// Thread: the user-interface thread only; made on first use, never destroyed.
class XYInputSearchInterface : public QObject
{
    Q_OBJECT

public:
    static XYInputSearchInterface *Instance();

public slots:
    // The typed text cut into syllables joined by "%'"; adds the number of syllables to `num`. Every
    // character is taken: one that fits no syllable rule (upper case, a digit, a blank) stands alone.
    QString splitePinyin(QString pinyin, int &num);
    // The finals that may follow the initial letter `shenmu`, as stored (duplicates included); empty for
    // any other character. Built once per character and kept for the life of the process.
    QStringList &getYunMuByShengMu(QChar shenmu);

private:
    XYInputSearchInterface() = default;
    QString splitRun(const QString &text, int &num);
};
