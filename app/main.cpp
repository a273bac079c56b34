// talvera: the form program.
#include "app/talvera_app.h"

int main(int argc, char** argv) {
    talvera::CTalveraApp app(argc, argv);
    return app.Run();
}
