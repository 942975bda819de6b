#pragma once

#include "core/dataengine.h"

#include <array>
#include <cstdint>

// Decodes the one-dimensional code printed on a test card from the board's optical scan of it (board
// reply 2: 700 samples along the card). The scan is cut at a threshold into bars (dark, below it) and
// spaces, each run read as a narrow or wide element, and the element pattern of an n-of-m width code is
// turned into its code number: its rank among all patterns of that code.
//
// Owns the last scan as 16-bit samples (what the decoding reads); the scan as received goes to the data
// engine for the host and server links. Lives in the user-interface thread: the main window's board
// dispatch calls it while the posting link thread waits.
class BarcodeDecoder
{
public:
    using Samples = std::array<int16_t, kCodeCurvePoints>;

    // The two width codes, in the order they are tried; the value is the code's type number.
    enum CodeType
    {
        kCodeType4 = 4, // 15 elements, 6 wide: code numbers 1..5005
        kCodeType1 = 1, // 13 elements, 5 wide: code numbers 1..1287
    };

    // Outcome of one decoding attempt.
    enum Status
    {
        kFound = 0,
        kTooFewRuns = -1,
        kBarTooWide = 2,
        kSpaceTooWide = 4,
        kNoPattern = 5,
    };

    // data_codeKind after a code of each type.
    static constexpr int32_t kCodeKindType4 = 60;
    static constexpr int32_t kCodeKindType1 = 24;

    struct Result
    {
        int32_t codeNumber = 0;   // 0 when no code was found
        int32_t codeKind = 0;     // kCodeKindType4 or kCodeKindType1; 0 when no code was found
        int status = kTooFewRuns; // of the last attempt made
    };

    // Threshold factors of the attempts of each type: kFirstFactor, then kFactorStep less each time.
    static constexpr int kFactorTries = 8;
    static constexpr float kFirstFactor = -0.10f;
    static constexpr float kFactorStep = 0.05f;

    // The whole decoding: type 4, then type 1, each with the eight threshold factors; the first code wins.
    static Result decode(const Samples &samples);
    // One attempt: one type, one threshold factor, every start the runs allow.
    static Result decodeAttempt(const Samples &samples, CodeType type, float factor);

    // Board reply 2: keeps the scan (`wordCount` words, one sample each) and stores the code found in
    // `engine`: data_codeCurve := the words, data_codeValue := the code number (0 when none), data_codeKind
    // := the code's kind, unchanged when none was found. A reply shorter than a scan is refused with a
    // warning and changes nothing. Returns the decoding's result.
    Result onCodeScan(const int32_t *words, int wordCount, CDataEngine &engine);

    // The last accepted scan, each sample the low 16 bits of its word.
    const Samples &samples() const { return m_codeSamples; }

private:
    Samples m_codeSamples{};
};
