#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Resources.h"

/// The resource of that path, which `make` gives the first time and which is kept from then on. A missing file is none.
template <class T, class Make>
std::shared_ptr<T> LoadOnce(std::string_view path, Make make) {
    static std::map<std::string, std::shared_ptr<T>> loaded;
    const std::string key = Resources::Path(path).string();
    if (const auto known = loaded.find(key); known != loaded.end()) return known->second;
    if (!Resources::Exists(path)) return nullptr;
    std::shared_ptr<T> resource = make();
    return loaded[key] = std::move(resource);
}
