#pragma once

#include <QByteArray>
#include <QVector>

#include <linux/can.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>

// Failure switches of the simulated firmware loader.
struct SimLoaderFaults
{
    int stopAfterPages = -1;     // goes silent once this many pages arrived; -1: never
    bool askBeyondEnd = false;   // asks for one page past the image instead of reporting success
    bool eraseError = false;     // reports an erase error once it knows the image's size
    int badChecksumRequests = 0; // this many requests go out with a wrong checksum (then re-asked)
    int repeatPage = -1;         // asks for this page again each time it arrives; -1: never
    int restartAfterPages = -1;  // starts over at page 0 each time this many pages arrived; -1: never
};

// One request the loader sent: its type and page, and whether its checksum was good.
struct SimLoaderRequest
{
    int type = 0;
    int page = 0;
    bool goodChecksum = true;
};

// The boards' firmware loader, as a board runs it after taking command 34: it asks the reader for the
// image's size, then for each 512-byte page in turn, and reports success once it has them all. Every
// board's loader speaks on the test board's identifiers (requests of 16 bytes on 0x100, answers of 520 bytes
// on 0x7FF), which is where the reader serves them. A request that gets no answer in time is asked again,
// a few times, as the boards do; an answer that does not match the request (sync bytes, checksum, type,
// page) is ignored. What each board received is kept for tests.
//
// Not thread-safe on its own: BoardSim holds it under its mutex.
class SimFirmwareLoader
{
public:
    using Clock = std::chrono::steady_clock;
    using FrameSink = std::function<bool(const can_frame &)>;

    static constexpr canid_t kRequestId = 0x100;
    static constexpr canid_t kAnswerId = 0x7FF;
    static constexpr int kRequestBytes = 16;
    static constexpr int kPageBytes = 512;
    static constexpr int kAnswerBytes = 7 + kPageBytes + 1;
    // The loader starts asking this long after it took over (the board restarts into it).
    static constexpr int kBootMs = 100;
    // Silence after which a request is asked again (an answer takes 65 frames, a few ms apart), and how
    // often before the loader gives up.
    static constexpr int kRetryMs = 2000;
    static constexpr int kMaxRetries = 5;

    enum RequestType : int
    {
        kAskFileSize = 1,
        kAskPage = 2,
        kLoaderDone = 3,
        kEraseError = 4,
    };

    void setFaults(const SimLoaderFaults &faults) { m_faults = faults; }
    bool isActive() const { return m_active; }
    // Board `board` took command 34: its loader starts a run.
    void start(int board, Clock::time_point now);
    // True for a frame the running loader takes: a frame of the reader's answers (the first opens with the
    // sync bytes). Other frames, such as commands, are left to the board.
    bool takesFrame(const can_frame &frame) const;
    void receive(const can_frame &frame, const FrameSink &out, Clock::time_point now);
    // The first request after the start and the repeated ones, when due.
    void service(const FrameSink &out, Clock::time_point now);
    // Milliseconds until service has something to do; -1 when nothing is pending.
    int msUntilDue(Clock::time_point now) const;

    // What the loaders did so far.
    QByteArray image(int board) const;  // the pages of the last run of `board` that reported success
    int completedRuns(int board) const; // runs of `board` that reported success
    int startedRuns(int board) const;   // runs of `board` (commands 34 it took)
    QVector<SimLoaderRequest> requests() const { return m_requests; }
    int answersTaken(int type) const; // matching answers of the reader, by request type

private:
    void ask(int type, int page, const FrameSink &out, Clock::time_point now);
    void takeAnswer(const QByteArray &answer, const FrameSink &out, Clock::time_point now);
    void nextStep(const FrameSink &out, Clock::time_point now);

    SimLoaderFaults m_faults;
    bool m_active = false;
    int m_board = 0;
    bool m_waiting = false; // a request is out (else the first one is due at m_due)
    int m_type = 0;
    int m_page = 0;
    int m_retries = 0;
    Clock::time_point m_due{};
    QByteArray m_partial; // answer bytes so far
    uint32_t m_size = 0;
    int m_pageCount = 0;
    int m_pagesTaken = 0;
    QByteArray m_image;

    std::map<int, QByteArray> m_images;
    std::map<int, int> m_completed;
    std::map<int, int> m_started;
    std::map<int, int> m_answers;
    QVector<SimLoaderRequest> m_requests;
};
