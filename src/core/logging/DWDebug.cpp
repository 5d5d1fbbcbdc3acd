/*
 * Hands the editor's messages to the platform's log and, apart from that, keeps a short list of
 * lines for the screen. The static logging calls hold no state and do not reach that list: a line
 * gets there through AddLog, which rewrites the text component at once.
 */
#include "core/logging/DWDebug.h"

#include "core/helpers/TypeName.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Text.h"

REGISTER_COMPONENT(DWDebug);

void DWDebug::Log(std::string_view message) {
    ::Log::Info(message);
}

void DWDebug::LogWarning(std::string_view message) {
    ::Log::Warning(message);
}

void DWDebug::LogError(std::string_view message) {
    ::Log::Error(message);
}

void DWDebug::LogNetworkAction(std::string_view message, bool isError) {
    // A failed action goes out as a warning, not as an error.
    if (isError) ::Log::Warning("[Network]{}", message);
}

void DWDebug::DumpException(const std::exception& exception) {
    ::Log::Error("{}: {}", TypeName(typeid(exception)), exception.what());
    LogWarning("--------- Outer Exception Data ---------");
    WriteExceptionInfo(exception);
    try {
        // Throws only if the exception carries another one, so the catch is the way to reach it.
        // One level is unwrapped.
        std::rethrow_if_nested(exception);
    } catch (const std::exception& inner) {
        LogWarning("--------- Inner Exception Data ---------");
        WriteExceptionInfo(inner);
    }
}

// An exception does not know where it was thrown, so the last three lines stay empty.
void DWDebug::WriteExceptionInfo(const std::exception& exception) {
    ::Log::Error("Message: {}\nException Type: {}\nSource: \nStrackTrace: \nTargetSite: ", exception.what(),
                 TypeName(typeid(exception)));
}

DWDebug* DWDebug::Instance() {
    if (!m_Instance) m_Instance = Scene::Instantiate(*Scene::LoadTemplate("Screens/DebugLog")).GetInChildren<DWDebug>();
    return m_Instance;
}

void DWDebug::Describe(Schema& schema) {
    FIELD(m_TextComponent);
}

void DWDebug::AddLog(std::string line) {
    m_LogList.push_back(std::move(line));
    // Each call adds one line, so dropping one is enough: the 51st pushes out the first.
    if (m_LogList.size() > MAX_LOGS) m_LogList.pop_front();
    UpdateLogText();
}

void DWDebug::UpdateLogText() {
    m_TextComponent->text.clear();
    for (const std::string& line : m_LogList) m_TextComponent->text += line + '\n';
}
