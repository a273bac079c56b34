// One run of the conversion, from the convert command to the final message.
#pragma once

#include <cstddef>
#include <string>

#include "convert/job_host.h"

namespace talvera {

enum class JobOutcome { Completed, StoppedWithMessage, StoppedQuietly };

// What the error log of a run holds, by kind, for a front end's summary.
struct RunFindings {
    std::size_t corrections = 0;  // lines the conversion logged of its own
    std::size_t errors = 0;       // what stops the game in the engine or breaks it
    std::size_t warnings = 0;     // what makes it behave otherwise than the script means
};

class ConversionJob {
  public:
    // programFolder: the folder holding "template" and "system", ending with the separator.
    ConversionJob(JobHost& host, std::string programFolder, Clock& clock);
    explicit ConversionJob(JobHost& host);

    // Runs every stage in order; all outcomes are reported through the host.
    JobOutcome Run();
    // What the last Run logged, by kind.
    const RunFindings& Findings() const { return findings_; }

  private:
    JobHost& host_;
    std::string programFolder_;
    Clock& clock_;
    RunFindings findings_;
};

}  // namespace talvera
