#pragma once

#include <optional>
#include <string>

#include "platform/net/Http.h"
#include "platform/scene/Routine.h"
#include "platform/text/JsonNode.h"

namespace Durnwick::Network {

/// One call of a web service that takes named fields and answers `{"fR":{"m":"RESULT", ...}}`.
class DWPHPRequest {
public:
    enum class PHPResponseType { BadParse, dns, bad_input, name_in_use, not_found, failed, success };

    explicit DWPHPRequest(std::string baseURL) : m_BaseURL(std::move(baseURL)) {}
    DWPHPRequest(std::string baseURL, std::string functionName);

    void AddKeyValue(std::string key, std::string value) { m_KeyValues.emplace_back(std::move(key), std::move(value)); }
    const FormFields& ConstructPostData() const { return m_KeyValues; }
    std::string ConstructGetData() const { return Url::EncodeForm(m_KeyValues); }

    /// Sends the fields as a form or in the query, and ends when the answer has been read. The request must outlive it.
    Routine PerformRequest(bool post);
    /// No answer came, or none has been asked for yet.
    bool DidErrorOccur();
    const std::string& Error() const { return m_Error; }

    std::optional<HttpResponse> DownloadData;
    JsonNode JSONData;
    PHPResponseType ResponseType = PHPResponseType::BadParse;

private:
    void ReadAnswer();

    std::string m_BaseURL;
    FormFields m_KeyValues;
    bool m_Downloading = false;
    std::string m_Error;
};

}  // namespace Durnwick::Network
