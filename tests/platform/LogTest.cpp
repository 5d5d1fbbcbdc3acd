#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <future>
#include <string>

#include "platform/base/Log.h"

namespace {

using testing::HasSubstr;
using testing::Not;

/// Standard error as a pipe that the test reads, while it lives.
class PipedStandardError : public testing::Test {
protected:
    PipedStandardError() {
        EXPECT_EQ(pipe2(m_Ends.data(), O_CLOEXEC), 0);
        fcntl(m_Ends[0], F_SETFL, O_NONBLOCK);
        m_Before = dup(STDERR_FILENO);
        dup2(m_Ends[1], STDERR_FILENO);
    }
    ~PipedStandardError() override {
        dup2(m_Before, STDERR_FILENO);
        for (int end : {m_Before, m_Ends[0], m_Ends[1]}) close(end);
    }

    /// Fills the pipe to the brim, as a reader that never reads leaves it, through a description of the test's own,
    /// so that the one that standard error holds still waits when it is full.
    void Fill() const {
        const int filler = open(fmt::format("/proc/self/fd/{}", m_Ends[1]).c_str(), O_WRONLY | O_NONBLOCK);
        const std::string block(4096, '.');
        while (write(filler, block.data(), block.size()) > 0) {
        }
        while (write(filler, ".", 1) > 0) {
        }
        close(filler);
    }

    /// What was written since, with the filler's bytes taken out.
    std::string Drain() const {
        std::string text;
        std::array<char, 65536> block;
        for (ssize_t count; (count = read(m_Ends[0], block.data(), block.size())) > 0;)
            text.append(block.data(), count);
        std::erase(text, '.');
        return text;
    }

private:
    std::array<int, 2> m_Ends{};
    int m_Before = -1;
};

// A launcher that captures the output and never reads it: the game logs on, and says how much it could not.
TEST_F(PipedStandardError, ALineThatCannotBeWrittenAtOnceIsDroppedCountedAndToldOnceThereIsRoom) {
    constexpr int kLines = 100;
    Fill();
    auto logging = std::async(std::launch::async, [] {
        for (int n = 0; n < kLines; ++n) Log::Info("line {}", n);
    });
    const bool done = logging.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    const std::string whileFull = Drain();  // Frees a writer that waits, so that the test can end.
    logging.wait();
    ASSERT_TRUE(done) << "a line waited for the full pipe";
    EXPECT_EQ(whileFull, "");

    Log::Info("after");
    EXPECT_EQ(Drain(), "warning: 100 lines of the log were dropped, as standard error could not take them\nafter\n");
    Log::Info("again");
    EXPECT_EQ(Drain(), "again\n");
}

// What a line carries is quoted; what the line itself says is not.
TEST_F(PipedStandardError, ControlCharactersInWhatALineCarriesAreQuoted) {
    const std::string path = "/tmp/a\nerror: forged\x1b[2J\t\r\x7f\xc2\x9b\xc3\xa9";
    const std::string quoted = R"(/tmp/a\nerror: forged\x1b[2J\t\r\x7f\u009bé)";
    Log::Error("Cannot use {}: {}", path, 7);
    Log::Info("Two parts:\n{}", std::string_view(path));
    Log::Warning(path);
    Log::Say(path);
    EXPECT_EQ(Drain(), fmt::format("error: Cannot use {0}: 7\nTwo parts:\n{0}\nwarning: {0}\n{1}: {0}\n", quoted,
                                   program_invocation_short_name));
    EXPECT_EQ(Log::Quoted("plain é"), "plain é");
    EXPECT_THAT(Log::Quoted(std::string("nul\0", 4)), Not(HasSubstr(std::string(1, '\0'))));
}

}  // namespace
