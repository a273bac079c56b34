/*
 * Ends a run that stops with a message, and makes real waits.
 */
#include "convert/job_host.h"

#include <chrono>
#include <thread>

namespace talvera {

void JobHost::EndRun(const std::string& message) {
    ShowMessage(message);
    // FaultTest expects these two calls last.
    SetRunning(false);
    SetStatus({});
}

void SystemClock::Sleep(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace talvera
