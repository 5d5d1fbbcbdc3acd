/*
 * Answers questions about the machine and the program, and keeps the display, quality, orientation
 * and address settings that the program makes. The settings sit in one file-wide state without a
 * lock, so calls from several threads would need their own ordering. Reset replaces that state as
 * a whole, while the switch for really opening addresses stands outside it and keeps its value.
 */
#include "platform/device/Device.h"

#include <SDL.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/base/Log.h"
#include "platform/config/Settings.h"
#include "platform/shell/Process.h"
#include "platform/storage/Files.h"
#include "platform/text/Strings.h"

namespace {

constexpr std::size_t kUrlsRemembered = 100;

struct State {
    std::vector<std::string> openedUrls;
    bool neverSleep = false;
    int qualityLevel = Device::kHighestQualityLevel;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    Device::AutoRotation allowedRotations;
};

// Being a global of this file, it is what the references from OpenedUrls and AllowedRotations
// point into; they stay valid across Reset, but what they show changes.
State state;
bool opensUrls = false;

utsname System() {
    utsname system{};
    uname(&system);
    return system;
}

}  // namespace

int Device::MemoryMegabytes() {
    if (const int configured = Settings::Int("device.memoryMegabytes"); configured > 0) return configured;
    // The product is shifted as a whole, bytes to megabytes: 4,194,304 pages of 4,096 bytes give
    // 16,384.
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGE_SIZE) >> 20);
}

std::string Device::Model() {
    const std::string product = Files::Read("/sys/devices/virtual/dmi/id/product_name").value_or("");
    // The trimmed name is a view into `product`, which therefore has to live until the return
    // copies it.
    const std::string_view name = Strings::Trim(product);
    return name.empty() ? fmt::format("PC ({})", System().machine) : std::string(name);
}

std::string Device::OperatingSystem() {
    const utsname system = System();
    return fmt::format("{} {}", system.sysname, system.release);
}

float Device::Dpi() {
    return Settings::Float("device.dpi");
}

std::string Device::ProductName() {
    return ZUBBO_PRODUCT_NAME;
}

std::string Device::Version() {
    return ZUBBO_VERSION;
}

void Device::OpenUrl(std::string_view url) {
    if (url.empty()) return;
    // At the limit the oldest address goes first, so the list never holds more than 100.
    if (state.openedUrls.size() == kUrlsRemembered) state.openedUrls.erase(state.openedUrls.begin());
    const std::string& address = state.openedUrls.emplace_back(url);
    // The desktop's own opener, which hands the address to the program that the player chose for it.
    if (opensUrls && !Process::Start({"xdg-open", address})) {
        Log::Warning("Cannot open {}: {}", address, std::strerror(errno));
    }
}

const std::vector<std::string>& Device::OpenedUrls() {
    return state.openedUrls;
}

void Device::SetOpensUrls(bool opens) {
    opensUrls = opens;
}

bool Device::NeverSleep() {
    return state.neverSleep;
}

void Device::SetNeverSleep(bool never) {
    state.neverSleep = never;
    never ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

int Device::QualityLevel() {
    return state.qualityLevel;
}

void Device::SetQualityLevel(int level) {
    state.qualityLevel = std::clamp(level, 0, kHighestQualityLevel);
}

ScreenOrientation Device::Orientation() {
    return state.orientation;
}

void Device::SetOrientation(ScreenOrientation orientation) {
    state.orientation = orientation;
}

Device::AutoRotation& Device::AllowedRotations() {
    return state.allowedRotations;
}

void Device::Reset() {
    state = {};
}
