#include "cli/cli_host.h"

#include <gtest/gtest.h>

#include <string>

namespace talvera::cli {
namespace {

// Whether a text is given away or only shown, the log holds every text in the order given:
// a long one taken over keeps the lines before it in front.
TEST(CliHost, AppendsEveryTextToTheErrorLogInOrder) {
    CliHost host(Answer::No, Verbosity::Quiet);
    JobHost& job = host;
    const std::string first = "first\r\n";
    job.AppendErrorLog(first);
    job.AppendErrorLog(std::string("second\r\n"));
    std::string findings(100000, 'f');
    findings += "\r\n";
    job.AppendErrorLog(std::string(findings));
    job.AppendErrorLog(std::string("last\r\n"));
    job.AppendErrorLog(first);
    EXPECT_EQ(host.ErrorLog(), "first\r\nsecond\r\n" + findings + "last\r\nfirst\r\n");
    EXPECT_EQ(job.ReadErrorLog(), host.ErrorLog());
}

}  // namespace
}  // namespace talvera::cli
