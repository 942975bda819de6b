#pragma once

// The factory reset of the base interface, the same wherever it starts (the Tools page's button, the login
// screen's reset phrase): asks "确定恢复出厂吗?" (Ok/Cancel); on Ok the micro-switch settings are turned back
// on, the access level drops to 0 and the database file is made anew; when that worked the event loop ends
// with kFactoryResetExitCode so the restart loop builds a new main window. True when the loop was told to
// end. User-interface thread only.
namespace factoryreset {

inline constexpr int kFactoryResetExitCode = 777;

// Asks the question; true on Ok.
bool confirm();
// The reset itself, without asking.
bool run();
inline bool confirmAndRun()
{
    return confirm() && run();
}

} // namespace factoryreset
