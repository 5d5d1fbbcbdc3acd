#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/net/Http.h"

class JsonNode;
class Texture;

namespace DWUtils {

/// Runs web requests one at a time, in the order given, and hands each answer to its callback, which may be empty.
/// A failure is logged and gives an empty payload; nothing is retried.
class WebRequest : public Singleton<WebRequest> {
public:
    using Bytes = std::vector<unsigned char>;
    template <class Payload>
    using Callback = std::function<void(const std::string& address, const Payload& payload, bool failed)>;
    using TextCallback = Callback<std::string>;
    using ByteCallback = Callback<Bytes>;
    using ImageCallback = Callback<std::shared_ptr<Texture>>;

    /// What the answer to GetGeoData holds.
    struct GeoData {
        struct Currency {
            std::string symbol;
        };

        static GeoData FromJson(const JsonNode& json);

        Currency currency;
    };

    // Each queues the request and gives it back.
    HttpRequest DownloadData(HttpRequest request, TextCallback callback);
    HttpRequest DownloadData(HttpRequest request, ByteCallback callback);
    HttpRequest DownloadImage(HttpRequest request, ImageCallback callback);

    static HttpRequest DownloadData(const std::string& address, TextCallback callback);
    static HttpRequest DownloadData(const std::string& address, ByteCallback callback);
    /// None, with nothing queued, when it is no web address.
    static std::optional<HttpRequest> DownloadImage(const std::string& address, ImageCallback callback);
    /// The first two post; the third puts.
    static HttpRequest UploadData(const std::string& address, const std::string& text, TextCallback callback);
    static HttpRequest UploadData(const std::string& address, const FormFields& form, TextCallback callback);
    static HttpRequest UploadData(const std::string& address, const Bytes& bytes, TextCallback callback);
    static HttpRequest GetGeoData(TextCallback callback);

    // These two leave the file alone unless something arrived. A picture is saved as PNG.
    static void DownloadDataAndSaveToLocation(const std::string& address, const std::filesystem::path& file);
    static void DownloadImageAndSaveToLocation(const std::string& address, const std::filesystem::path& file);

    static bool ValidateURL(std::string_view address) { return Url::IsWebAddress(address); }
    /// None when the answer is no picture.
    static std::shared_ptr<Texture> PullImageFromRequest(const HttpResponse& response);
    static void ClearCookieCache() {}
    /// 1536 gives "1.50KB".
    static std::string SizeText(std::int64_t bytes);

    /// Abandons the running request, if there is one, and starts on those that wait.
    void StartDownloader();
    void StopDownloader() { Downloader.Stop(); }
    bool IsIdle() const { return !Downloader.IsRunning(); }

private:
    struct Request {
        enum class RequestType { general, bytes, texture };

        HttpRequest request;
        RequestType type;
        /// Turns the answer into the callback's payload.
        std::function<void(const std::string& address, const HttpResponse& response)> deliver;
    };

    void Constructor() override;
    HttpRequest Queue(Request request);
    static Routine RunQueue();
    static Routine Run(Request request);
    static Routine GetFileSize(std::string address);

    static inline std::deque<Request> requests;
    RoutineHandle Downloader;
};

}  // namespace DWUtils
