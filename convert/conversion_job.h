// One run of the conversion, from the convert command to the final message.
#pragma once

#include <string>

#include "convert/job_host.h"

namespace talvera {

enum class JobOutcome { Completed, StoppedWithMessage, StoppedQuietly };

class ConversionJob {
  public:
    // programFolder: the folder holding "template" and "system", ending with the separator.
    ConversionJob(JobHost& host, std::string programFolder, Clock& clock);
    explicit ConversionJob(JobHost& host);

    // Runs every stage in order; all outcomes are reported through the host.
    JobOutcome Run();

  private:
    JobHost& host_;
    std::string programFolder_;
    Clock& clock_;
};

}  // namespace talvera
