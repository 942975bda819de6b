#pragma once

#include <QString>

#include <cstdint>

class BoardSimControl;

namespace readertest {

class FlowFixture;

// One test as a user runs it from the home page.
struct HomeTest
{
    QString item;       // the caption of the item's button on the item choice
    QString scenario;   // what the board's cassette shows ("positive", "level3", ...)
    bool incubated;     // a fresh cassette incubated on the reader; otherwise one developed outside, read at once
    QString operatorId; // typed on the on-screen keyboard
    QString sampleId;   // typed by the keyboard-wedge scanner
    bool kept;          // the reading is kept; the first invalid reading of a test is not
};

// Runs `test` through the real screens of the flow's window, its handshake done, from the home page to the
// result page: Run test, the item tapped, Continue, the operator and the sample ID, then the cassette put in
// at the board through `control` ("insert developed" for a test that is not incubated, so the card reads
// valid) and the test started; an incubated one is brought to the item's 40 °C and its countdown ticked by
// hand. The ready page's own timer is stopped. Every wait gives up after `waitMs`.
//
// Returns an empty text when the reading ended on the result page as `test.kept` says, otherwise what went
// wrong with the page and board state. *id is the stored test's record id, or -1 when none was stored.
QString runHomeTest(FlowFixture &flow, BoardSimControl &control, const HomeTest &test, int waitMs, int64_t *id);

// The README's quantitative kit imported as a user does it: the item selection's "Add new test type" and the
// kit's code typed while its prompt is open, as the kit's scanner types it; Continue and the settings' Back lead
// home. Returns an empty text when "Demo CRP successfully imported" was shown and the home page is current,
// otherwise what went wrong. The window is the flow's, its boxes are cleared.
QString importReadmeKit(FlowFixture &flow);

// What the ready page and the board are at, for a failure's message.
QString readyState(FlowFixture &flow);

} // namespace readertest
