#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/device/Device.h"
#include "platform/shell/Process.h"
#include "playtest/ScratchFolder.h"

namespace {

struct QuitSignals {
    int first;
    int second;
};

void PrintTo(const QuitSignals& signals, std::ostream* out) {
    *out << "SIG" << sigabbrev_np(signals.first) << " then SIG" << sigabbrev_np(signals.second);
}

std::string NameOf(const testing::TestParamInfo<QuitSignals>& info) {
    return std::string(sigabbrev_np(info.param.first)) + "Then" + sigabbrev_np(info.param.second);
}

// What a logout (SIGTERM, SIGHUP, SIGCONT), a terminal that closes (SIGHUP twice, SIGCONT) or a launcher that signals
// the program and its group sends: one request to quit, which the program goes on to carry out.
class QuitSignalBurst : public testing::TestWithParam<QuitSignals> {};

TEST_P(QuitSignalBurst, IsOneRequestToQuit) {
    const auto [first, second] = GetParam();
    EXPECT_EXIT(
        {
            Process::CatchQuitSignals();
            raise(first);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            raise(second);
            raise(SIGCONT);
            std::_Exit(Process::QuitSignalled() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(EachBurst, QuitSignalBurst,
                         testing::Values(QuitSignals{SIGTERM, SIGHUP}, QuitSignals{SIGHUP, SIGHUP},
                                         QuitSignals{SIGTERM, SIGTERM}, QuitSignals{SIGINT, SIGINT}),
                         NameOf);

// One that comes a second or more after the first, of whichever kind, is the way out of an end that is stuck: it
// ends the program at once.
class LateQuitSignal : public testing::TestWithParam<QuitSignals> {};

TEST_P(LateQuitSignal, EndsTheProgramAtOnce) {
    const auto [first, second] = GetParam();
    EXPECT_EXIT(
        {
            Process::CatchQuitSignals();
            raise(first);
            if (!Process::QuitSignalled()) std::_Exit(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1050));
            raise(second);
            std::_Exit(0);
        },
        testing::KilledBySignal(second), "");
}

INSTANTIATE_TEST_SUITE_P(EachPair, LateQuitSignal,
                         testing::Values(QuitSignals{SIGTERM, SIGINT}, QuitSignals{SIGINT, SIGHUP},
                                         QuitSignals{SIGHUP, SIGTERM}, QuitSignals{SIGTERM, SIGTERM}),
                         NameOf);

/// While it lives the signal is ignored, as the game's program ignores it.
class Ignored {
public:
    explicit Ignored(int signal) : m_Signal(signal), m_Before(std::signal(signal, SIG_IGN)) {}
    ~Ignored() { std::signal(m_Signal, m_Before); }
    Ignored(const Ignored&) = delete;
    Ignored& operator=(const Ignored&) = delete;

private:
    int m_Signal;
    void (*m_Before)(int);
};

/// While it lives the path begins with its folder, where a desktop's opener of addresses writes down what it was
/// given and the signals that it ignores.
class FakeOpener {
public:
    FakeOpener() : m_PathBefore(std::getenv("PATH")) {
        const std::filesystem::path opener = m_Folder.Path() / "xdg-open";
        std::ofstream(opener) << "#!/bin/sh\n"
                                 "{ printf '%s\\n' \"$#\" \"$1\"; grep '^SigIgn:' /proc/$$/status; } > \"$0.part\"\n"
                                 "mv \"$0.part\" \"$0.seen\"\n";
        chmod(opener.c_str(), 0755);
        setenv("PATH", (m_Folder.Path().string() + ":" + m_PathBefore).c_str(), 1);
    }
    ~FakeOpener() { setenv("PATH", m_PathBefore.c_str(), 1); }
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    /// What it wrote down, once it has.
    std::string Seen() const {
        const std::filesystem::path seen = m_Folder.Path() / "xdg-open.seen";
        for (int tries = 0; tries < 500 && !std::filesystem::exists(seen); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::stringstream contents;
        contents << std::ifstream(seen).rdbuf();
        return contents.str();
    }

private:
    ScratchFolder m_Folder;
    std::string m_PathBefore;
};

// The opener gets the address as one argument, as it stands, and none of the signals that the game ignores.
TEST(Opener, GetsTheAddressAsItStandsAndTheDefaultSignals) {
    const Ignored pipe(SIGPIPE);
    const Ignored fileSize(SIGXFSZ);
    const FakeOpener opener;
    const std::string address = "https://example.org/?q=$(touch none)&r='a b'";
    Device::SetOpensUrls(true);
    Device::OpenUrl(address);
    Device::SetOpensUrls(false);

    std::istringstream seen(opener.Seen());
    std::string count, argument, ignored;
    std::getline(seen, count);
    std::getline(seen, argument);
    seen >> ignored >> ignored;
    EXPECT_EQ(count, "1");
    EXPECT_EQ(argument, address);
    ASSERT_FALSE(ignored.empty()) << "the opener was never started";
    const unsigned long long mask = std::stoull(ignored, nullptr, 16);
    for (int signal : {SIGPIPE, SIGXFSZ}) EXPECT_EQ(mask & (1ULL << (signal - 1)), 0U) << sigabbrev_np(signal);
}

}  // namespace
