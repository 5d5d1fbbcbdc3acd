/*
 * Makes storage fail on demand: a test arms a named point, and the code that reaches it asks
 * `Hit`, which reports a full disk through errno or kills the process there.
 */
#include "platform/storage/FaultPoints.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <map>

#include "platform/base/Log.h"

namespace {

struct Armed {
    FaultPoints::Fault fault;
    int skip;
    std::string file;
};

constexpr std::array kPoints{FaultPoints::kStoreFlush, FaultPoints::kFileWrite, FaultPoints::kFileRename,
                             FaultPoints::kFolderSync};

std::map<std::string, Armed, std::less<>> armed;

}  // namespace

bool FaultPoints::Arm(std::string_view point, Fault fault, int skip, std::string file) {
    // Refuses a misspelt point, which would otherwise never be hit.
    if (std::ranges::find(kPoints, point) == kPoints.end()) return false;
    armed.insert_or_assign(std::string(point), Armed{fault, std::max(skip, 0), std::move(file)});
    return true;
}

void FaultPoints::DisarmAll() {
    armed.clear();
}

bool FaultPoints::Hit(std::string_view point, const std::filesystem::path& file) {
    const auto found = armed.find(point);
    if (found == armed.end()) return false;
    Armed& at = found->second;
    if (!at.file.empty() && file.filename() != at.file) return false;
    // Only hits on the matching file count: with a skip of 2, two pass and the third fails, as
    // does each one after it until the point is disarmed or armed anew.
    if (at.skip > 0) {
        --at.skip;
        return false;
    }
    if (at.fault == Fault::End) {
        Log::Warning("Ending at the fault point {}", point);
        // SIGKILL cannot be caught, so nothing is unwound or flushed, much as in a crash.
        std::raise(SIGKILL);
    }
    errno = ENOSPC;
    return true;
}
