// The application: one per process. Starts the main window, or with "--screenshots DIR
// [SCRIPT]" saves a picture of every tab and of the about box into DIR and ends.
#pragma once

#include <QApplication>

namespace talvera {

class CTalveraApp : public QApplication {
    Q_OBJECT
  public:
    CTalveraApp(int& argc, char** argv);

    int Run();
};

}  // namespace talvera
