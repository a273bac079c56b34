// talvera: the form program.
#include "app/talvera_app.h"

int main(int argc, char** argv) {
    // A status here ends the process before CTalveraApp, which needs a display, is constructed.
    if (const std::optional<int> status = talvera::CTalveraApp::AnswerBeforeTheWindow(argc, argv))
        return *status;
    talvera::CTalveraApp app(argc, argv);
    return app.Run();
}
