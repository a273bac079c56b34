#include "convert/job_host.h"

#include <chrono>
#include <thread>

#include "base/cp932.h"

namespace talvera {

void JobHost::EndRun(const std::string& message) {
    ShowMessage(message);
    SetConvertCommand(true, SJIS("処理開始"));
    SetStatus({});
}

void SystemClock::Sleep(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace talvera
