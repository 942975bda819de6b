#pragma once

#include <functional>

// The touch widgets' way to the buzzer. Start-up installs the buzzer helper (buzzer_beep, which returns at
// once and beeps on a thread of its own) with setBuzzer; until then, and in tests, a beep is only counted.
// Called from the user-interface thread; the count may be read from any thread.
namespace widgets {

// Every accepted release of a clickable widget sounds the buzzer this long.
constexpr int kClickBeepMs = 100;

void setBuzzer(std::function<void(int milliseconds)> beep);
void beep(int milliseconds);

// Beeps asked for since the process started, installed buzzer or not.
int beepCount();

} // namespace widgets
