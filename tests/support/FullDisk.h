#pragma once

#include <sys/resource.h>

#include <csignal>

/// While it lives no file can grow beyond the size given.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) : m_Handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_Before);
        const rlimit limit{bytes, m_Before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_Before);
        std::signal(SIGXFSZ, m_Handler);
    }

private:
    void (*m_Handler)(int);
    rlimit m_Before{};
};
