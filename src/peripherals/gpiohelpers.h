#pragma once

#include <cstdint>

// The board's simple outputs through their Linux device files, all resolved under the root
// (platform::resolvePath), so a desktop or test root holds plain files in their place:
// - GPIO lines under "/sys/class/gpio" (export, direction, value);
// - the buzzer, channel 0 of "/sys/class/pwm/pwmchip4", which sounds while enabled; its loudness is the
//   duty cycle within a fixed period of kPwmPeriodNs;
// - the hardware clock "/dev/rtc0".
// Free functions without shared state, callable from any thread. Failures go to the log and the result;
// a missing device file is a failure, never a crash. Beeps run on detached threads, so the caller never
// waits for the sound to end.

constexpr int kPwmPeriodNs = 2000000;
// The duty main sets before the sound level setting is applied.
constexpr int kBuzzerStartupDutyNs = 100000;

// Makes `pin` an output and sets it to 1 (value != 0) or 0. Exporting a pin that is already exported fails
// in the kernel and is ignored. 0, or -1 when a file cannot be opened or written.
int gpio_write(int pin, int value);

// Exports PWM channel 0. 0, or -1 when the export file cannot be opened.
int pwm_export();
// Sets the period to kPwmPeriodNs, then the duty cycle to `duty` ns (0 is silent). 0, or -1.
int pwm_set_duty(int duty);
// Enables the PWM output: the buzzer sounds until a beep switches it off. 0, or -1.
int pwm_enable();

// One beep sequence: `count` beeps of `onMs`, each followed by `offMs` of silence.
struct BeepParams
{
    int32_t count = 0;
    int32_t onMs = 0;
    int32_t offMs = 0;
};

// One beep of `ms` on a new detached thread. Returns 0, or the thread-creation error.
int buzzer_beep(int ms);
// `count` beeps of 300 ms with 40 ms pauses on a new detached thread. Returns 0, or the error.
int buzzer_beep_times(int count);
// The body of both, run in the calling thread: enable, wait onMs, disable, wait offMs, count times. An
// enable file that cannot be opened leaves the beep silent; the sequence still runs to its end. Returns 0.
int buzzer_thread(BeepParams params);

// Ends every running beep early (the buzzer is left off) and waits for their threads. Runs by itself when
// the process exits, so no beep thread outlives the objects it uses and no exit leaves the buzzer sounding.
void buzzer_stop_all();
// Waits up to timeoutMs for all beep threads to end; true when none is left.
bool buzzer_wait_idle(int timeoutMs);

// The sound level setting ("INIT_SOUNDVALUE", default 2): 1 silent (duty 0), 2 duty 500000 ns, 3 duty
// 100000 ns. Returns the duty of a level, or -1 for any other level.
int buzzer_sound_level_duty(int level);
// Applies a sound level with pwm_set_duty; any other level leaves the duty as it is and returns 0.
int buzzer_set_sound_level(int level);

// Writes the date and time into "/dev/rtc0" (year in full, month 1..12, day 1..31; values are passed on
// unchanged, the clock driver refuses impossible ones), then sets the system clock from it ("hwclock -s"),
// stores the new UTC time in "/etc/timestamp" and flushes the file systems. 1 when the clock was set,
// 0 otherwise. Outside the instrument's root a regular file stands in for the clock: it receives the nine
// 32-bit little-endian fields of the kernel's rtc_time record, after the driver's own validity check.
int rtc_set_time(int hour, int min, int sec, int year, int month, int day);
