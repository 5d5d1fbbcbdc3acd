/*
 * Collects form fields, posts them to one URL and keeps the answer.
 */
#include "services/web/MVNetwork.h"

#include <algorithm>
#include <stdexcept>

#include "platform/net/Fetch.h"

namespace Morvanix {

void MVNetwork::AddKeyValue(std::string key, std::string value) {
    // Checked before anything is added, so a refused key leaves the form as it was.
    if (std::ranges::count(keyValues, key, &FormFields::value_type::first) > 0) {
        throw std::invalid_argument("The form already has a field named " + key);
    }
    keyValues.emplace_back(std::move(key), std::move(value));
}

Routine MVNetwork::PostRequest() {
    HttpResponse response;
    co_await Fetch(HttpRequest::PostForm(baseURL, ConstructPostData()), response);
    isError = response.Failed();
    // The body is moved out, as response ends with this routine.
    if (!isError) downloadResponse = std::move(response.body);
}

}  // namespace Morvanix
