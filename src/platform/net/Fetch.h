#pragma once

#include "platform/net/Http.h"
#include "platform/scene/Routine.h"

/// For routines: sends the request and ends, in a later frame, with `response` filled in.
///
///     HttpResponse response;
///     co_await Fetch(HttpRequest::Get(url), response);
inline Routine Fetch(HttpRequest request, HttpResponse& response) {
    const std::shared_ptr<const HttpResponse> pending = Http::Send(request);
    while (!pending->done) co_await NextFrame{};
    response = *pending;
}
