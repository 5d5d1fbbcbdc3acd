#include "services/library/web/InternetConnectionHandler.h"

#include "core/GameData.h"
#include "core/logging/FileLogger.h"
#include "platform/scene/Schema.h"

REGISTER_COMPONENT(InternetConnectionHandler);

InternetConnectionHandler::ListenerId InternetConnectionHandler::AddListener(Listener listener) {
    if (Quitting()) return 0;
    InternetConnectionHandler& handler = *Instance();
    handler.OnInternetChange[++handler.m_LastId] = std::move(listener);
    return handler.m_LastId;
}

void InternetConnectionHandler::RemoveListener(ListenerId id) {
    if (!Quitting()) Instance()->OnInternetChange.erase(id);
}

void InternetConnectionHandler::RemoveAllListeners() {
    if (!Quitting()) Instance()->OnInternetChange.clear();
}

void InternetConnectionHandler::Constructor() {
    Scene::MakePersistent(Object());
    StartRoutine(DetectChangeInInternet());
}

Routine InternetConnectionHandler::DetectChangeInInternet() {
    NetworkReachability lastInternetStatus = internetStatus();
    while (true) {
        co_await GameData::waitFor4Seconds;
        const NetworkReachability status = internetStatus();
        if (std::exchange(lastInternetStatus, status) == status) continue;
        FileLogger::LogToFile("Internet changed to: {}", EnumName(status));
        for (const auto& [id, listener] : std::map(OnInternetChange)) listener(status);
    }
}
