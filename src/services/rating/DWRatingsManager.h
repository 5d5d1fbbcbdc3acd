#pragma once

#include <memory>
#include <string>
#include <string_view>

/// Counts the app's starts and remembers whether the player was sent to rate it.
class DWRatingsManager {
public:
    virtual ~DWRatingsManager() = default;

    /// The first use in a process counts one start.
    static DWRatingsManager* Manager();

    int TimesInitialized() const { return m_TimesInitialized; }
    static bool HasRated();

    /// No kind of manager implements it: throws std::logic_error.
    virtual std::string GetVersion() const;
    virtual void OpenEmail(std::string_view /*recipient*/, std::string_view /*subject*/, std::string_view /*text*/) {}
    virtual void OnStart();
    virtual void AskToRate();

private:
    static inline std::unique_ptr<DWRatingsManager> m_CurrentManager;
    int m_TimesInitialized = 0;
};

class DWRatingsManagerAndroid : public DWRatingsManager {
public:
    void AskToRate() override;
};

class DWRatingsManagerEditor : public DWRatingsManager {
public:
    void AskToRate() override;
};
