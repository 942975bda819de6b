/*
 * Turns one text line into a call on the board and a one-word or error answer. Lines come from the
 * control socket through the handler given to it, or straight from the program at start-up, so
 * both go through the same checks. Scenario and card changes are handed to the board at once,
 * while cassette and measure commands are only queued for the thread that serves the link.
 */
#include "boardsimcontrol.h"

#include "boardsim.h"

#include <QFile>
#include <QStringList>

namespace {

constexpr int kCardBytes = 4096;

} // namespace

BoardSimControl::BoardSimControl(BoardSim &sim)
    : m_sim(sim), m_socket([this](const QString &line) { return handle(line); })
{
}

BoardSimControl::~BoardSimControl() = default;

bool BoardSimControl::listen(const QString &path, QString *error)
{
    return m_socket.listen(path, error);
}

QString BoardSimControl::handle(const QString &line)
{
    const QStringList words = line.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // value(0) is valid even for a blank line, which then ends as an unknown command.
    const QString verb = words.value(0);
    if (verb == QLatin1String("scenario") && (words.size() == 2 || words.size() == 3)) {
        const auto scenario = simScenarioFromName(words[1]);
        if (!scenario)
            return QStringLiteral("error: unknown scenario");
        int testLine = 0;
        if (words.size() == 3) {
            bool lineOk = false;
            testLine = words[2].toInt(&lineOk);
            if (!lineOk || testLine < 1 || testLine >= kSimLines)
                return QStringLiteral("error: a test line is 1..%1").arg(kSimLines - 1);
        }
        m_sim.setScenario(*scenario, testLine);
    } else if (verb == QLatin1String("card") && words.size() <= 2) {
        QByteArray record;
        if (words.size() == 2) {
            QFile file(words[1]);
            if (!file.open(QIODevice::ReadOnly))
                return QStringLiteral("error: cannot read the card file");
            // One byte more than a card is asked for, so a longer file shows: one of 5000 bytes
            // reads as 4097 and is refused, as is a short one.
            record = file.read(kCardBytes + 1);
            if (record.size() != kCardBytes)
                return QStringLiteral("error: a card holds %1 bytes").arg(kCardBytes);
        }
        m_sim.setCalibrationCard(record);
    } else if (verb == QLatin1String("insert") && words.size() == 1) {
        m_sim.requestFromOutside(BoardSim::OutsideRequest::CassetteIn);
    } else if (verb == QLatin1String("insert") && words.size() == 2 && words[1] == QLatin1String("developed")) {
        m_sim.requestFromOutside(BoardSim::OutsideRequest::DevelopedCassetteIn);
    } else if (verb == QLatin1String("remove") && words.size() == 1) {
        m_sim.requestFromOutside(BoardSim::OutsideRequest::CassetteOut);
    } else if (verb == QLatin1String("measure") && words.size() == 1) {
        m_sim.requestFromOutside(BoardSim::OutsideRequest::Measure);
    } else {
        return QStringLiteral("error: unknown command");
    }
    // After insert, remove or measure this means queued, not done: the request waits until a
    // session serves the board.
    return QStringLiteral("ok");
}
