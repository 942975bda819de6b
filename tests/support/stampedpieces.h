#pragma once

#include "ptypeer.h"

#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

namespace readertest {

// A peer that sends a text in pieces `pauseMs` apart from a thread of its own, to show that a reader which waits
// a quiet gap for more takes the pieces as one text. The constructor returns once the first piece is written (so
// it is waiting when the read starts); each write is stamped on the monotonic clock.
//
// A loaded machine may wake the sender so late that the line really was quiet for the reader's whole gap, and
// then a split text is no fault. The reader took each piece no earlier than its write began, so the time from
// the start of one write to the end of the next bounds the quiet it can have seen. A split tells against the
// reader only when every such gap stayed below the reader's gap less kHandOverAllowanceMs: the kernel hands a
// pty's bytes to the reading side on a worker thread of its own, which a loaded machine starts tens of
// milliseconds late, unseen by the stamps. Run a round whose split does not tell again, up to kRounds in all, and
// fail with untoldMessage when none told.
class StampedPieces
{
public:
    static constexpr int kHandOverAllowanceMs = 30;
    // Rounds a test runs at most before it gives up telling: at a load of 55 on 8 cores under AddressSanitizer, one
    // run in a hundred had five rounds in a row whose gaps did not tell.
    static constexpr int kRounds = 10;

    StampedPieces(PtyPeer &peer, const QByteArrayList &pieces, int pauseMs)
        : m_peer(peer), m_pieces(pieces), m_pauseMs(pauseMs), m_begun(size_t(pieces.size())),
          m_ended(size_t(pieces.size())), m_sent(size_t(pieces.size()), 0)
    {
        if (m_pieces.isEmpty())
            return;
        // The thread sends the first piece too, so that its start does not widen the first gap.
        std::promise<void> firstSent;
        std::future<void> first = firstSent.get_future();
        m_thread = std::thread([this, sent = std::move(firstSent)]() mutable {
            send(0);
            sent.set_value();
            for (int k = 1; k < m_pieces.size(); ++k) {
                std::this_thread::sleep_for(std::chrono::milliseconds(m_pauseMs));
                send(k);
            }
        });
        first.wait();
    }
    ~StampedPieces() { join(); }
    StampedPieces(const StampedPieces &) = delete;
    StampedPieces &operator=(const StampedPieces &) = delete;

    // Waits until every piece has been written.
    void join()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

    bool allSent()
    {
        join();
        return std::all_of(m_sent.begin(), m_sent.end(), [](char sent) { return sent != 0; });
    }

    // The longest quiet the reader can have seen between two pieces, in whole milliseconds rounded up.
    int longestGapMs()
    {
        join();
        std::chrono::steady_clock::duration longest{0};
        for (size_t k = 1; k < m_ended.size(); ++k)
            longest = std::max(longest, m_ended[k] - m_begun[k - 1]);
        return int(std::chrono::ceil<std::chrono::milliseconds>(longest).count());
    }

    // Whether a split text in this round is the reader's fault.
    bool tells(int quietGapMs) { return longestGapMs() < quietGapMs - kHandOverAllowanceMs; }

    static QString untoldMessage(const QStringList &longestGaps, int quietGapMs)
    {
        return QStringLiteral("every round split the text, and none could tell: the longest gaps between two pieces "
                              "were %1 ms, none below the %2 ms that tell against the reader's quiet gap of %3 ms")
            .arg(longestGaps.join(QLatin1String(", ")))
            .arg(quietGapMs - kHandOverAllowanceMs)
            .arg(quietGapMs);
    }

private:
    void send(int k)
    {
        const size_t at = size_t(k);
        m_begun[at] = std::chrono::steady_clock::now();
        m_sent[at] = m_peer.send(m_pieces.at(k)) ? 1 : 0;
        m_ended[at] = std::chrono::steady_clock::now();
    }

    PtyPeer &m_peer;
    const QByteArrayList m_pieces;
    const int m_pauseMs;
    // Written by the sending thread, read after join().
    std::vector<std::chrono::steady_clock::time_point> m_begun;
    std::vector<std::chrono::steady_clock::time_point> m_ended;
    std::vector<char> m_sent;
    std::thread m_thread;
};

} // namespace readertest
