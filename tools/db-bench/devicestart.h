#pragma once

#include <QString>

// The reader program's own start-up on a database at its record cap, measured from outside: the built reader
// started as scripts/start starts it (a private root, the offscreen platform, the simulated board beside it),
// with a copy of the bench's enciphered file as its "project.db".
struct DeviceStartOptions
{
    QString reader;   // the reader program
    QString boardSim; // the simulated board program
    QString database; // copied into the root before each start
    QString root;     // made and filled by the bench
    int starts = 5;
    int settleMs = 3000; // after the handshake, before resident memory is read
};

// One untimed start (it writes the settings a first start writes), then `starts` timed ones. Prints per start
// and as medians: the ms from the start of the process to the first screen drawn and to the end of the board
// handshake (the reader's log lines "first screen drawn" and "board handshake done"), and the resident memory
// (VmRSS) once the start-up has settled. False when a start did not reach both marks.
bool measureDeviceStarts(const DeviceStartOptions &options);

struct SoakOptions
{
    int minutes = 30;
    int sampleSeconds = 30;
};

// A long run of the reader (after one untimed first start) on a fresh copy of the cap file: test after test
// on the simulated board ("scenario positive", a developed cassette in, measured, the result judged, shown
// and stored, the cassette out) for `minutes`, printing the reader's resident memory (VmRSS) every `sampleSeconds`,
// then the lowest, highest and last figure after the first quarter of the run. False when the reader ended or a test
// did not finish.
bool runSoak(const DeviceStartOptions &options, const SoakOptions &soak);
