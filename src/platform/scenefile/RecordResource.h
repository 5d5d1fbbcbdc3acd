#pragma once

#include "platform/base/ResourceCache.h"
#include "platform/scene/Schema.h"

/// A record whose fields are those of the root element of an XML resource, loaded once; none when it cannot be read.
template <class Record>
std::shared_ptr<Record> LoadRecordResource(std::string_view path) {
    return LoadOnce<Record>(path, [&] {
        auto record = std::make_shared<Record>();
        return Schema::Of(*record).ReadFile(path) ? record : nullptr;
    });
}
