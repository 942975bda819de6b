#pragma once

#include "core/kitorigin.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextCodec>
#include <QVector>

#include <array>

// Writes kit codes for the scanner and kit-import tests, field by field in the order of the kit-code grammar,
// and scrambles them the way the maker's code writer does (the inverse of the reader's descrambling).
namespace kittest {

struct SampleType
{
    QString name;
    int code = 0;
    float gain = 0.0f;
};

struct Switching
{
    int first = 0;
    int second = 0;
    float threshold1 = 0.0f;
    float threshold2 = 0.0f;
};

struct Result
{
    float boardGain = 1.0f;
    float low = 0.0f;
    float high = 0.0f;
    std::array<float, 6> limits{};
    QString name;
    QString unit;
    QString refRange;
    QVector<int> defaultCurve;     // one per sample type
    QVector<Switching> switchings; // one per sample type, at most four
    int decimals = 0;
    int flags = 0;
    float overRange1 = 0.0f;
    float overRange2 = 0.0f;
    int overRangeType1 = 255;
    int overRangeType2 = 255;
    int combination = 0;
};

struct Curve
{
    int method = 0;
    int transform = 0;
    int ratioType = 0;
    int form = 0; // 0: points; any other: coefficients
    QVector<float> x;
    QVector<float> y;
    int points = -1; // written point count; -1: the size of x
    std::array<float, 4> coef{};
};

struct KitCode
{
    QString prefix = QStringLiteral("QZ05");
    int factoryId = 229;
    int lineType = 1;
    QString cardName;
    QStringList classNames; // seven
    QString kitText;
    int quantitative = 0;
    int incubation = 0;
    int cMin = 0;
    int item = 0;
    int day = 0;
    int year = 0;
    int month = 0;
    QString batchText;
    int expiry = 0;     // yyyymmdd
    QVector<int> ctPos; // lineType + 2
    QVector<SampleType> sampleTypes;
    QVector<Result> results;
    QVector<Curve> curves;
    // Counts written in place of the vectors' sizes when >= 0 (for codes that lie about their counts).
    int resultCountField = -1;
    int sampleTypeCountField = -1;
    int curveCountField = -1;
};

inline QString number(float value)
{
    return QString::number(double(value), 'g', 9);
}

// The descrambled text: every field followed by a comma.
inline QString plainText(const KitCode &kit)
{
    QStringList f;
    f << kit.prefix << QString::number(kit.factoryId)
      << QString::number(kit.resultCountField >= 0 ? kit.resultCountField : kit.results.size())
      << QString::number(kit.sampleTypeCountField >= 0 ? kit.sampleTypeCountField : kit.sampleTypes.size())
      << QString::number(kit.lineType)
      << QString::number(kit.curveCountField >= 0 ? kit.curveCountField : kit.curves.size()) << kit.cardName;
    for (int j = 0; j < 7; ++j)
        f << kit.classNames.value(j);
    f << kit.kitText << QString::number(kit.quantitative) << QString::number(kit.incubation)
      << QString::number(kit.cMin) << QString::number(kit.item) << QString::number(kit.day) << QString::number(kit.year)
      << QString::number(kit.month) << kit.batchText << QString::number(kit.expiry);
    for (int p : kit.ctPos)
        f << QString::number(p);
    for (const SampleType &s : kit.sampleTypes)
        f << s.name << QString::number(s.code) << number(s.gain);
    for (const Result &r : kit.results) {
        f << number(r.boardGain) << number(r.low) << number(r.high);
        for (float limit : r.limits)
            f << number(limit);
        f << r.name << r.unit << r.refRange;
        for (int c : r.defaultCurve)
            f << QString::number(c);
        for (const Switching &s : r.switchings)
            f << QString::number(s.first) << QString::number(s.second) << number(s.threshold1) << number(s.threshold2);
        f << QString::number(r.decimals) << QString::number(r.flags) << number(r.overRange1) << number(r.overRange2)
          << QString::number(r.overRangeType1) << QString::number(r.overRangeType2) << QString::number(r.combination);
    }
    for (const Curve &c : kit.curves) {
        f << QString::number(c.method) << QString::number(c.transform) << QString::number(c.ratioType)
          << QString::number(c.points >= 0 ? c.points : c.x.size()) << QString::number(c.form);
        if (c.form == 0) {
            for (float v : c.x)
                f << number(v);
            for (float v : c.y)
                f << number(v);
        } else {
            for (float v : c.coef)
                f << number(v);
        }
    }
    return f.join(QLatin1Char(',')) + QLatin1Char(',');
}

// Scrambles the GBK bytes of a plain text from its fifth byte on: a byte p of 32..122 becomes p + key[i],
// less 90 when that passes 122 (the plain texts here avoid 'z', which has no scrambled form for most keys).
inline QByteArray scramble(const QString &plain, const QByteArray &key)
{
    QByteArray bytes = QTextCodec::codecForName("GBK")->fromUnicode(plain);
    int k = 0;
    for (int i = 4; i < bytes.size(); ++i) {
        const int p = static_cast<unsigned char>(bytes[i]);
        if (p >= 32 && p <= 122) {
            int c = p + static_cast<unsigned char>(key[k]);
            if (c > 122)
                c -= 90;
            bytes[i] = char(c);
        }
        k = (k + 1) % key.size();
    }
    return bytes;
}

// The scrambled text with the program's own key (kitDescramblerKey), as a scanner types it.
inline QString scrambledText(const KitCode &kit)
{
    return QTextCodec::codecForName("GBK")->toUnicode(scramble(plainText(kit), kitDescramblerKey()));
}

// The README's sample kit for the desktop run: item 61, one sample type, one result, plain ASCII so that it can be
// typed. Its calibration maps T1/C 0..1.625 onto 0..200 mg/L in five pieces (values a float holds exactly, so
// the code stays short), so the simulated board's negative card (T1/C 0.02) reads 1.6 and its quantitative
// levels (T1/C 0.1 .. 1.4) spread over the range.
inline KitCode readmeKit()
{
    KitCode kit;
    kit.cardName = QStringLiteral("Demo CRP");
    kit.classNames = QStringList{"Neg", "Pos", "C3", "C4", "C5", "C6", "C7"};
    kit.kitText = QStringLiteral("DEMO");
    kit.quantitative = 2;
    kit.incubation = 180;
    kit.cMin = 100;
    kit.item = 61;
    kit.day = 1;
    kit.year = 26;
    kit.month = 6;
    kit.batchText = QStringLiteral("260601");
    kit.expiry = 20301231;
    kit.lineType = 0;
    kit.ctPos = {120, 240};
    kit.sampleTypes = {{QStringLiteral("Serum"), 1, 1.0f}};
    Result crp;
    crp.low = 0.5f;
    crp.high = 200.0f;
    crp.limits = {10, 20, 30, 40, 50, 60};
    crp.name = QStringLiteral("CRP");
    crp.unit = QStringLiteral("mg/L");
    crp.refRange = QStringLiteral("<10");
    crp.defaultCurve = {0};
    crp.switchings = {{0, 0, 0.0f, 0.0f}};
    crp.decimals = 1;
    kit.results = {crp};
    Curve curve; // method 0: linear between the points
    curve.ratioType = 1;
    curve.x = {0.0f, 0.0625f, 0.125f, 0.375f, 0.875f, 1.625f};
    curve.y = {0.0f, 5.0f, 10.0f, 37.5f, 110.0f, 200.0f};
    kit.curves = {curve};
    return kit;
}

// Two results, two sample types, a three-line card and two curves (one of points, one of coefficients).
inline KitCode typicalKit()
{
    KitCode kit;
    kit.cardName = QStringLiteral("AFM1/BT");
    kit.classNames =
        QStringList{QStringLiteral("阴性"), QStringLiteral("弱阳性"), QStringLiteral("阳性"), QStringLiteral("C3"),
                    QStringLiteral("C4"),   QStringLiteral("C5"),     QStringLiteral("C6")};
    kit.kitText = QStringLiteral("KIT-A1");
    kit.quantitative = 2;
    kit.incubation = 600;
    kit.cMin = 1500;
    kit.item = 7;
    kit.day = 12;
    kit.year = 25;
    kit.month = 3;
    kit.batchText = QStringLiteral("250312");
    kit.expiry = 20261231;
    kit.lineType = 1;
    kit.ctPos = {100, 200, 300};
    kit.sampleTypes = {{QStringLiteral("全血"), 1, 1.25f}, {QStringLiteral("血清"), 2, 0.75f}};

    Result afm;
    afm.boardGain = 1.5f;
    afm.low = 0.1f;
    afm.high = 50.0f;
    afm.limits = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f};
    afm.name = QStringLiteral("AFM1");
    afm.unit = QStringLiteral("ng/mL");
    afm.refRange = QStringLiteral("<0.5");
    afm.defaultCurve = {0, 1};
    afm.switchings = {{1, 0, 2.5f, 0.0f}, {0, 1, 0.0f, 3.5f}};
    afm.decimals = 2;
    afm.flags = 1;
    afm.overRange1 = 40.0f;
    afm.overRange2 = 45.0f;
    afm.overRangeType1 = 3;
    afm.overRangeType2 = 255;
    afm.combination = 4;

    Result bt = afm;
    bt.boardGain = 0.5f;
    bt.low = 0.2f;
    bt.high = 20.0f;
    bt.limits = {-1.5f, 0.0f, 0.5f, 1.5f, 2.5f, 3.5f};
    bt.name = QStringLiteral("BT");
    bt.unit = QStringLiteral("U/L");
    bt.refRange = QStringLiteral("<2");
    bt.defaultCurve = {1, 0};
    bt.switchings = {{0, 0, 0.0f, 0.0f}, {0, 0, 0.0f, 0.0f}};
    bt.decimals = 1;
    bt.flags = 0;
    bt.overRangeType1 = 255;
    bt.combination = 0;
    kit.results = {afm, bt};

    Curve points;
    points.method = 3;
    points.transform = 12;
    points.ratioType = 1;
    points.form = 0;
    points.x = {0.1f, 0.2f, 0.3f};
    points.y = {1.0f, 2.0f, 3.0f};
    Curve logistic;
    logistic.method = 6;
    logistic.ratioType = 2;
    logistic.form = 1;
    logistic.coef = {1.5f, -2.25f, 3.0f, 0.5f};
    kit.curves = {points, logistic};
    return kit;
}

} // namespace kittest
