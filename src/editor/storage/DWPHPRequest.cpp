/*
 * Sends named fields to a web service and sorts what comes back into a transport error or a result
 * code. PerformRequest fills DownloadData and the error, and only without an error does ReadAnswer
 * set JSONData and ResponseType.
 */
#include "editor/storage/DWPHPRequest.h"

#include "core/logging/DWDebug.h"
#include "editor/storage/RELevelFiles.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Log.h"
#include "platform/net/Fetch.h"

namespace Durnwick::Network {

DWPHPRequest::DWPHPRequest(std::string baseURL, std::string functionName) : m_BaseURL(std::move(baseURL)) {
    AddKeyValue("_f", std::move(functionName));
}

Routine DWPHPRequest::PerformRequest(bool post) {
    // A second call during a download returns at once, without waiting for the first.
    if (std::exchange(m_Downloading, true)) co_return;
    // A base that has a query already, such as "/api?token=x", is continued with '&'.
    const char querySeparator = m_BaseURL.find('?') == std::string::npos ? '?' : '&';
    HttpRequest request = post ? HttpRequest::PostForm(m_BaseURL, ConstructPostData())
                               : HttpRequest::Get(m_BaseURL + querySeparator + ConstructGetData());
    request.maxAnswerBytes = RELevelFiles::kFileLimit;
    co_await Fetch(request, DownloadData.emplace());
    m_Downloading = false;
    m_Error = DownloadData->error;
    if (DidErrorOccur()) {
        DWDebug::LogNetworkAction("DWPHPRequest.PerformRequest Error: " + m_Error, true);
    } else {
        ReadAnswer();
    }
}

bool DWPHPRequest::DidErrorOccur() {
    // Asking before any answer exists also sets the error text.
    if (!DownloadData) m_Error = "Download data was null";
    return !m_Error.empty();
}

void DWPHPRequest::ReadAnswer() {
    // The parser's complaint is not logged: it quotes the answer, and an error page may quote the address.
    const std::optional<JsonNode> answer = JsonNode::Parse(DownloadData->body);
    JSONData = answer.value_or(JsonNode());
    const auto result = ParseEnum<PHPResponseType>(JSONData["fR"]["m"].AsText());
    // Text that is not JSON and an unknown code both end as BadParse.
    ResponseType = result.value_or(PHPResponseType::BadParse);
    if (!result) Log::Error("DWPHPRequest: the answer {}", answer ? "has no known result code" : "is not JSON");
}

}  // namespace Durnwick::Network
