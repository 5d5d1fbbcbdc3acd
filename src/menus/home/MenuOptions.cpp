/*
 * Runs the settings page. The page keeps no copy of the switches: music and sound live in
 * AudioManager's mute flags, and the frame-rate switch is simply whether the display object is
 * active. Each of those toggles changes its source and then calls ShowSwitches, which redraws all
 * three from there. Show also decides afresh which links and whether the consent button are
 * offered, and the link handlers read their addresses from Settings at the moment of the press.
 */
#include "menus/home/MenuOptions.h"

#include "core/AudioManager.h"
#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "menus/MenuHelpers.h"
#include "menus/NMenuManager.h"
#include "platform/config/Settings.h"
#include "platform/device/Device.h"
#include "platform/scene/Schema.h"
#include "platform/text/Url.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "run/csNurlaRun.h"
#include "services/consent/DWConsentForm.h"

using namespace Menus;

REGISTER_COMPONENT(MenuOptions);

namespace {

/// Children are never asked for consent.
constexpr int kOldestChildAge = 12;

const char* OnOrOff(bool isOn) {
    return isOn ? "ON" : "OFF";
}

// The sound plays even when the address is empty.
void OpenLink(const std::string& address) {
    GameAudioController::PlayMenuForward();
    Device::OpenUrl(address);
}

}  // namespace

void MenuOptions::Describe(Schema& schema) {
    IMenu::Describe(schema);
    FIELD(CloseButton);
    FIELD(MusicToggle);
    FIELD(SoundToggle);
    FIELD(FPSToggle);
    FIELD(PrivacyPolicyUI);
    FIELD(TosUI);
    FIELD(ConsentUI);
    FIELD(ContactUI);
    FIELD(Documents);
    FIELD(NotificationsToggle);
    FIELD(VersionNumberText);
    FIELD(MusicDescription);
    FIELD(SoundDescription);
    FIELD(FPSDescription);
    FIELD(music);
    FIELD(sound);
    FIELD(fps);
    FIELD(musicMuted);
    FIELD(musicNonMuted);
    FIELD(soundMuted);
    FIELD(soundNonMuted);
    FIELD(fpsMuted);
    FIELD(fpsNonMuted);
    FIELD(FPS);
    OPERATION(Notifications_OnToggle);
    OPERATION(ContactOnClick);
}

void MenuOptions::BeforeFirstFrame() {
    GameAudioController::SetVolume(PlayerData::Music());
    // The flag starts from the toggle's state in the scene, and Notifications_OnToggle changes it
    // from then on.
    GameData::NotificationsEnabled = NotificationsToggle->IsOn();
    // Handlers are added once, before the first frame. Adding them in Show would stack them up,
    // and after two openings one press would flip a switch twice and leave it unchanged.
    // ContactOnClick and Notifications_OnToggle are not added here because Describe offers them as
    // operations.
    CloseButton->onClick.Add(this, &MenuOptions::CloseButtonClicked);
    MusicToggle->onClick.Add(this, &MenuOptions::Music_OnToggle);
    SoundToggle->onClick.Add(this, &MenuOptions::Sound_OnToggle);
    FPSToggle->onClick.Add(this, &MenuOptions::FPS_OnToggle);
    PrivacyPolicyUI->onClick.Add(this, &MenuOptions::PrivacyOnClick);
    TosUI->onClick.Add(this, &MenuOptions::TosOnClick);
    ConsentUI->onClick.Add(this, &MenuOptions::ConsentClick);
}

void MenuOptions::Show() {
    IMenu::Show();
    ShowSwitches();
    ShowLinks();
    // Three conditions must hold: a player of 12 sees no button and one of 13 may, the location
    // must have been downloaded, and it must not be known to lie outside the region. They are
    // tested only here, so a download that finishes while the page is open counts from the next
    // opening.
    SetShown(ConsentUI, csNurlaRun::Instance->PlayersAge > kOldestChildAge && DWConsentForm::downloadedEEALocation &&
                            DWConsentForm::isInEEAOrUnknown);
    const std::string version = Device::Version();
    // Without a version the label is blank instead of a bare "v: ".
    VersionNumberText->text = version.empty() ? "" : "v: " + version;
    StartRoutine(AnimatedShow());
}

// Moves nothing itself; it only keeps m_Animating true for TWEEN_POSITION_TIME seconds after the
// page opens.
Routine MenuOptions::AnimatedShow() {
    m_Animating = true;
    co_await WaitSeconds(TWEEN_POSITION_TIME);
    m_Animating = false;
}

// The audio flags are true when something is off, so they are negated for the text: MusicMuted
// gives "OFF" and the muted picture. The frame-rate display is active when it is on, so its state
// is used as it is.
void MenuOptions::ShowSwitches() {
    MusicDescription->text = OnOrOff(!AudioManager::MusicMuted);
    music->sprite = AudioManager::MusicMuted ? musicMuted : musicNonMuted;
    SoundDescription->text = OnOrOff(!AudioManager::SFXMuted);
    sound->sprite = AudioManager::SFXMuted ? soundMuted : soundNonMuted;
    FPSDescription->text = OnOrOff(FPS->IsActive());
    fps->sprite = FPS->IsActive() ? fpsMuted : fpsNonMuted;
}

/// A link that the settings leave empty would open nothing, so its button is not offered.
void MenuOptions::ShowLinks() {
    const bool privacy = !Settings::Text("links.privacy").empty();
    const bool terms = !Settings::Text("links.terms").empty();
    SetShown(PrivacyPolicyUI, privacy);
    SetShown(TosUI, terms);
    // The row stays as long as one of its two buttons does: with a privacy link and no terms, it
    // holds the privacy button alone.
    SetShown(Documents, privacy || terms);
    SetShown(ContactUI, !Settings::Text("links.supportMail").empty());
}

void MenuOptions::StartCameraTransition() {
    csNurlaRun::Instance->ApplyCameraTransform(CutsceneCameraTransform::QNR2_OPTIONS);
}

void MenuOptions::CloseButtonClicked() {
    GameAudioController::PlayMenuBack();
    // The page is not on the menu stack, so it is closed through its own call and not by popping a
    // menu.
    Manager().HideSettingsMenu();
}

void MenuOptions::Music_OnToggle() {
    GameAudioController::PlayMenuForward();
    // Asks for the opposite of the current state. The redraw has to follow, since it reads the
    // flag that this call changes.
    AudioManager::Manager->MuteMusic(!AudioManager::MusicMuted);
    ShowSwitches();
}

void MenuOptions::Sound_OnToggle() {
    GameAudioController::PlayMenuForward();
    AudioManager::Manager->MuteSFX(!AudioManager::SFXMuted);
    // Obstacles are muted separately and must get the new state, so this comes after MuteSFX: with
    // sound on, the flag turns true first and the obstacles are then muted too. In the other order
    // they would receive the old value.
    csNurlaRun::Instance->MuteObstacles(AudioManager::SFXMuted);
    ShowSwitches();
}

void MenuOptions::FPS_OnToggle() {
    FPS->SetActive(!FPS->IsActive());
    ShowSwitches();
}

// Takes the state the toggle reports instead of flipping the flag, so a repeated call with the
// same value changes nothing.
void MenuOptions::Notifications_OnToggle(bool isOn) {
    GameAudioController::PlayMenuForward();
    GameData::NotificationsEnabled = isOn;
}

void MenuOptions::PrivacyOnClick() {
    OpenLink(Settings::Text("links.privacy"));
}

void MenuOptions::TosOnClick() {
    OpenLink(Settings::Text("links.terms"));
}

void MenuOptions::ContactOnClick() {
    const std::string mailbox = Settings::Text("links.supportMail");
    // Subject and body are escaped before they go into the link, because a raw "&" would end the
    // field early: "Run & Go" becomes "Run%20%26%20Go".
    const std::string subject = fmt::format("{} (version: {})", Device::ProductName(), Device::Version());
    const std::string body = fmt::format("Device: {} OS: {}", Device::Model(), Device::OperatingSystem());
    const std::string link =
        fmt::format("mailto:{}?subject={}&body={}", mailbox, MyEscapeURL(subject), MyEscapeURL(body));
    // Without a mailbox the whole link is dropped, as it would otherwise open a mail with no
    // recipient.
    OpenLink(mailbox.empty() ? "" : link);
}

void MenuOptions::ConsentClick() {
    GameAudioController::PlayMenuForward();
    Manager().DisplayConsentForm();
}

void MenuOptions::FacebookLoginOnClick() {
    GameAudioController::PlayMenuForward();
}

std::string MenuOptions::MyEscapeURL(const std::string& text) {
    return Url::EscapeComponent(text);
}
