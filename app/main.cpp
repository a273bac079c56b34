// talvera: the form program.
#include "app/talvera_app.h"
#include "base/freed_memory.h"

int main(int argc, char** argv) {
    talvera::FixAllocatorThresholds();
    if (const std::optional<int> status = talvera::CTalveraApp::AnswerBeforeTheWindow(argc, argv))
        return *status;
    talvera::CTalveraApp app(argc, argv);
    return app.Run();
}
