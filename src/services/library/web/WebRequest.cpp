#include "services/library/web/WebRequest.h"

#include <array>

#include "core/library/storage/IOUtilities.h"
#include "core/logging/FileLogger.h"
#include "platform/config/Settings.h"
#include "platform/net/Fetch.h"
#include "platform/render/Texture.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Files.h"
#include "platform/text/JsonNode.h"
#include "platform/text/Numbers.h"

namespace DWUtils {
namespace {

constexpr std::string_view kKeyQuery = "?api-key=";

/// The address without the access key that it may carry.
std::string Loggable(const std::string& address) {
    return address.substr(0, address.find(kKeyQuery));
}

}  // namespace

REGISTER_COMPONENT(WebRequest);

WebRequest::GeoData WebRequest::GeoData::FromJson(const JsonNode& json) {
    return {{json["currency"]["symbol"].AsText()}};
}

HttpRequest WebRequest::DownloadData(HttpRequest request, TextCallback callback) {
    return Queue({std::move(request), Request::RequestType::general,
                  [callback](const std::string& address, const HttpResponse& response) {
                      if (callback) callback(address, response.body, response.Failed());
                  }});
}

HttpRequest WebRequest::DownloadData(HttpRequest request, ByteCallback callback) {
    return Queue({std::move(request), Request::RequestType::bytes,
                  [callback](const std::string& address, const HttpResponse& response) {
                      if (callback)
                          callback(address, Bytes(response.body.begin(), response.body.end()), response.Failed());
                  }});
}

HttpRequest WebRequest::DownloadImage(HttpRequest request, ImageCallback callback) {
    return Queue({std::move(request), Request::RequestType::texture,
                  [callback](const std::string& address, const HttpResponse& response) {
                      const std::shared_ptr<Texture> picture = PullImageFromRequest(response);
                      if (callback) callback(address, picture, !picture);
                  }});
}

HttpRequest WebRequest::DownloadData(const std::string& address, TextCallback callback) {
    return Instance()->DownloadData(HttpRequest::Get(address), std::move(callback));
}

HttpRequest WebRequest::DownloadData(const std::string& address, ByteCallback callback) {
    return Instance()->DownloadData(HttpRequest::Get(address), std::move(callback));
}

std::optional<HttpRequest> WebRequest::DownloadImage(const std::string& address, ImageCallback callback) {
    if (!ValidateURL(address)) {
        FileLogger::LogErrorToFile("Url not valid!");
        return std::nullopt;
    }
    return Instance()->DownloadImage(HttpRequest::Get(address), std::move(callback));
}

HttpRequest WebRequest::UploadData(const std::string& address, const std::string& text, TextCallback callback) {
    return Instance()->DownloadData(HttpRequest::PostText(address, text), std::move(callback));
}

HttpRequest WebRequest::UploadData(const std::string& address, const FormFields& form, TextCallback callback) {
    return Instance()->DownloadData(HttpRequest::PostForm(address, form), std::move(callback));
}

HttpRequest WebRequest::UploadData(const std::string& address, const Bytes& bytes, TextCallback callback) {
    return Instance()->DownloadData(HttpRequest::Put(address, {bytes.begin(), bytes.end()}), std::move(callback));
}

HttpRequest WebRequest::GetGeoData(TextCallback callback) {
    const std::string query = fmt::format("/{}{}", kKeyQuery, Url::EscapeComponent(Settings::Text("geoIp.key")));
    HttpRequest request = HttpRequest::Get(Settings::Address("geoIp.server", query));
    request.headers.emplace_back("Cookie", "");
    return Instance()->DownloadData(std::move(request), std::move(callback));
}

void WebRequest::DownloadDataAndSaveToLocation(const std::string& address, const std::filesystem::path& file) {
    if (!ValidateURL(address)) return;
    DownloadData(address, [file](const std::string&, const Bytes& bytes, bool) {
        if (!bytes.empty()) IOUtilities::CreateDataAtPath(file, bytes, true);
    });
}

void WebRequest::DownloadImageAndSaveToLocation(const std::string& address, const std::filesystem::path& file) {
    if (!ValidateURL(address)) return;
    DownloadImage(address, [file](const std::string&, const std::shared_ptr<Texture>& picture, bool) {
        if (picture) Files::Write(file, picture->Pixels().EncodePng());
    });
}

std::shared_ptr<Texture> WebRequest::PullImageFromRequest(const HttpResponse& response) {
    std::optional<Bitmap> picture = Bitmap::Decode(response.body);
    return picture ? std::make_shared<Texture>(std::move(*picture)) : nullptr;
}

std::string WebRequest::SizeText(std::int64_t bytes) {
    constexpr std::array kUnits = {"B", "KB", "MB", "GB", "TB", "PB", "EB"};
    constexpr double kStep = 1024;
    if (bytes <= 0) return "0";
    auto size = static_cast<double>(bytes);
    std::size_t unit = 0;
    for (; size > kStep && unit + 1 < kUnits.size(); ++unit) size /= kStep;
    return Numbers::Grouped(size, 2) + kUnits[unit];
}

void WebRequest::StartDownloader() {
    StopDownloader();
    Downloader = StartRoutine(RunQueue());
}

void WebRequest::Constructor() {
    Scene::MakePersistent(Object());
}

HttpRequest WebRequest::Queue(Request request) {
    requests.push_back(std::move(request));
    HttpRequest queued = requests.back().request;
    if (IsIdle()) StartDownloader();
    return queued;
}

Routine WebRequest::RunQueue() {
    while (!requests.empty()) {
        Routine next = Run(std::move(requests.front()));
        requests.pop_front();
        try {
            co_await next;
        } catch (const std::exception& error) {
            Log::Error("A web request's callback failed: {}", error.what());
        }
    }
}

Routine WebRequest::Run(Request request) {
    const std::string& address = request.request.url;
    co_await GetFileSize(address);

    const DateTime start = DateTime::Now();
    HttpResponse response;
    co_await Fetch(request.request, response);
    if (response.Failed()) {
        FileLogger::LogErrorToFile("Web request failed @\"{}\"\n{}", Loggable(address), response.error);
        response.body.clear();
    } else {
        const double seconds = (DateTime::Now() - start).TotalSeconds();
        constexpr std::array kPayloadNames = {"string", "Bytes", "Image"};
        const std::string text = request.type == Request::RequestType::general ? "\n[TEXT]\n" + response.body : "";
        FileLogger::LogToFile("Downloaded {} from @\"{}\" Time passed: {:.2f}s{}",
                              kPayloadNames[static_cast<int>(request.type)], Loggable(address), seconds, text);
    }
    request.deliver(address, response);
}

Routine WebRequest::GetFileSize(std::string address) {
    HttpResponse response;
    co_await Fetch(HttpRequest::Head(address), response);
    if (response.Failed()) {
        co_return EditorDebug::LogError("Error retrieving size of data @\"{}\"\n{}", Loggable(address), response.error);
    }
    const std::int64_t bytes = Numbers::ParseLong(response.Header("Content-Length")).value_or(0);
    EditorDebug::Log("data @\"{}\" size: {}", Loggable(address), SizeText(bytes));
}

}  // namespace DWUtils
