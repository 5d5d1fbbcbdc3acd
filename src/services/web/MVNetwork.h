#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/Routine.h"
#include "platform/text/Url.h"

namespace Morvanix {

/// One form post and its answer.
///
///     MVNetwork post(baseUrl, "/scores/add");
///     post.AddKeyValue("score", "120");
///     co_await post.PostRequest();
class MVNetwork {
public:
    /// The two are joined as they stand.
    explicit MVNetwork(std::string BaseURL, std::string_view functionName = {})
        : baseURL(std::move(BaseURL.append(functionName))) {}

    /// Throws std::invalid_argument for a key that is there already.
    void AddKeyValue(std::string key, std::string value);
    const FormFields& ConstructPostData() const { return keyValues; }
    /// This object must outlive the routine.
    Routine PostRequest();

    /// The answer's body; none unless the post has succeeded.
    const std::optional<std::string>& GetResponse() const { return downloadResponse; }
    bool HasError() const { return isError; }
    const std::string& GetBaseURL() const { return baseURL; }

private:
    std::string baseURL;
    FormFields keyValues;
    std::optional<std::string> downloadResponse;
    bool isError = false;
};

}  // namespace Morvanix
