#pragma once

#include <deque>
#include <exception>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace ui {
class Text;
}

/// The editor's way to the console. As a component, it shows its latest lines on the screen.
class DWDebug : public Component {
public:
    static constexpr std::size_t MAX_LOGS = 50;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    /// Only a failure is written.
    static void LogNetworkAction(std::string_view message, bool isError = false);
    static void LogUIAction(std::string_view) {}
    static void LogIOAction(std::string_view) {}
    static void LogUnitTest(std::string_view) {}
    /// Reports the exception, and the one nested in it if there is one.
    static void DumpException(const std::exception& exception);
    static void WriteExceptionInfo(const std::exception& exception);

    /// The on-screen log, made on first use.
    static DWDebug* Instance();
    void Describe(Schema& schema) override;
    void AddLog(std::string line);
    void UpdateLogText();

    std::deque<std::string> m_LogList;  ///< Oldest first.
    Ref<ui::Text> m_TextComponent;

private:
    static inline Ref<DWDebug> m_Instance;
};

namespace DWSharedScripts {

/// The older form, which drops plain messages.
class DWDebug : public ::DWDebug {
public:
    static void Log(std::string_view) {}
};

}  // namespace DWSharedScripts
