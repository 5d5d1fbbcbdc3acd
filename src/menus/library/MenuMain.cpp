/*
 * Shows the two runners a new player can choose from and turns a tap on one into a saved choice
 * and a started run. Show() is the way in: a player who has played before is passed on to the home
 * menu, while a new one gets the models and then either FakeLoading() or AnimatedShow(), which
 * bring in the three groups. Everything that waits is a routine, and m_Animating keeps the
 * settings and quit actions from overlapping with one that is under way. ShownMenuBefore outlives
 * the menu object, whereas createdCharacter is cleared at each Hide().
 */
#include "menus/library/MenuMain.h"

#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/helpers/DWUtility.h"
#include "menus/MenuHelpers.h"
#include "menus/MessageBox.h"
#include "menus/NMenuManager.h"
#include "menus/home/MenuMain2.h"
#include "metagame/characters/CharacterData.h"
#include "metagame/characters/HoverboardData.h"
#include "platform/animation/Animation.h"
#include "platform/base/Clock.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "run/csNurlaRun.h"
#include "run/props/KelvoCharaceBikeManager.h"

using namespace Menus;

REGISTER_COMPONENT(MenuMain);

namespace {

// The ids a tap saves, which are also used to fetch the models, and where the runner stands and
// faces.
struct Choice {
    int character;
    int board;
    Vec3 position;
    float yawDegrees;
};

const Choice kGirl{1, 2, {0, 0.02f, -5.65f}, 90};
const Choice kBoy{0, 0, {0, 0.02f, -6.13f}, 50};

// Local positions of the three groups.
const Vec3 kTitlePlace(0, -0.5f, 0.2f);
const Vec3 kSettingsPlace(-0.12f, -0.12f, 0.2f);
const Vec3 kPlayPlace(0, -0.64f, 0.6912702f);
// Applied as a world position, unlike the three places above, which are local to each group's
// parent.
const Vec3 kOutOfSight(1000, 0, 0);

constexpr float kLoadingSeconds = 6;

SceneObject& Spawn(const Choice& choice, float scale) {
    const KelvoCharaceBikeManager& registry = *KelvoCharaceBikeManager::Instance;
    SceneObject& model = SpawnModel(registry.GetCharacter(choice.character), nullptr);
    model.SetPosition(choice.position);
    model.SetLocalScale(Vec3(scale));
    model.SetEulerAngles({0, choice.yawDegrees, 0});
    // The board hangs under its runner and starts switched off.
    SpawnModel(registry.GetHoverboard(choice.board), &model).SetActive(false);
    return model;
}

}  // namespace

void MenuMain::Describe(Schema& schema) {
    IMenu::Describe(schema);
    FIELD(TapToPlayObject);
    FIELD(TitleObject);
    FIELD(SettingsObject);
    FIELD(Preloader);
    FIELD(LoadingText);
    FIELD(wobbleTween);
    FIELD(modelScale);
    OPERATION(TapToPlayOnClick);
    OPERATION(SettingsButtonOnClick);
    OPERATION(OnLogoClick);
}

void MenuMain::BeforeFirstFrame() {
    CreateCharacterModels();
}

// Removes the earlier pair first, so it can be called both before the first frame and from Show()
// and still leave one pair.
void MenuMain::CreateCharacterModels() {
    DestroyModels();
    m_GirlObject = &Spawn(kGirl, modelScale);
    m_GirlObject->SetActive(false);
    m_BoyObject = &Spawn(kBoy, modelScale);
    StartRoutine(ActivateSoon());
}

void MenuMain::DestroyModels() {
    Scene::Destroy(m_GirlObject);
    Scene::Destroy(m_BoyObject);
}

Routine MenuMain::ActivateSoon() {
    co_await GameData::waitForPoint75Seconds;
    Activate();
}

void MenuMain::Activate() {
    // A quick tap can destroy the models while ActivateSoon() is waiting, so the girl may be gone
    // by now.
    SetShown(m_GirlObject, true);
}

void MenuMain::Show() {
    IMenu::Show();
    if (PlayerData::PlayedBefore()) {
        // This screen has to leave the stack first, because the check below asks which menu is on
        // top once it is gone.
        Manager().PopMenu(false);
        // A main menu just beneath would refuse the push and stay hidden: uncover it instead.
        IMenu* home = Manager().GetMainMenu2();
        return Manager().TopMenu() == home ? Manager().ShowMenu(home) : Manager().DisplayMainMenu();
    }
    // The exchange yields the old value, so models are made on the first Show() after a Hide() and
    // not on a repeated Show().
    if (!std::exchange(createdCharacter, true)) CreateCharacterModels();
    selectedChar = false;
    // The first showing goes through the loading pause; later ones slide in directly, until a
    // confirmed quit clears the flag.
    if (std::exchange(ShownMenuBefore, true)) return AnimatedShow();
    StartRoutine(FakeLoading());
}

void MenuMain::Hide() {
    createdCharacter = false;
    IMenu::Hide();
}

void MenuMain::StartCameraTransition() {
    csNurlaRun::Instance->ApplyInstantCameraTransform(CutsceneCameraTransform::MAIN_MENU_FIRST_PLAY, true);
}

void MenuMain::ShowLoading(bool shown) {
    loading = shown;
    Preloader->SetActive(shown);
    LoadingText->SetActive(shown);
}

Routine MenuMain::FakeLoading() {
    ShowLoading(true);
    for (SceneObject* group : {TitleObject, SettingsObject, TapToPlayObject}) group->SetPosition(kOutOfSight);
    for (float waited = 0; waited < kLoadingSeconds; waited += Clock::DeltaTime()) {
        // If the panel closes during the pause, the groups stay out of sight. The next Show()
        // takes the AnimatedShow() path, which tweens them in from there.
        if (!IsPanelShowing()) co_return;
        co_await NextFrame();
    }
    // Put in place before AnimatedShow(), whose tweens then start where they end, so the groups
    // appear without sliding in from far away.
    TitleObject->SetLocalPosition(kTitlePlace);
    SettingsObject->SetLocalPosition(kSettingsPlace);
    TapToPlayObject->SetLocalPosition(kPlayPlace);
    AnimatedShow();
}

void MenuMain::AnimatedShow() {
    ShowLoading(false);
    StartCameraTransition();
    DWUtility::TweenPositionEaseInOut(TitleObject, TWEEN_POSITION_TIME, kTitlePlace);
    DWUtility::TweenPositionEaseInOut(SettingsObject, TWEEN_POSITION_TIME, kSettingsPlace);
    DWUtility::TweenPositionEaseInOut(TapToPlayObject, TWEEN_POSITION_TIME, kPlayPlace);
}

// Moves nothing itself: it holds m_Animating for the length of a tween and clears it after the
// action has run, so a second press cannot start another action in between. An empty action is
// allowed.
Routine MenuMain::AnimatedHide(std::function<void()> finishAction) {
    m_Animating = true;
    co_await WaitSeconds(TWEEN_POSITION_TIME);
    if (finishAction) finishAction();
    m_Animating = false;
}

void MenuMain::TapToPlayOnClick(bool isGirl) {
    const Choice& choice = isGirl ? kGirl : kBoy;
    selectedChar = true;
    PlayerData::SetCharacterSelected(choice.character);
    PlayerData::SetCharacterCostumeSelected(0);
    PlayerData::SetBikeSelected(choice.board);
    // The girl's board number, 2, is saved as the glider too; choosing the boy leaves the glider
    // as it was.
    if (isGirl) PlayerData::SetGliderSelected(choice.board);
    GameData::CurrentBikeCostume = 0;
    CharacterData::GetDataForID(choice.character)->UnlockAndSelect();
    HoverboardData::GetDataForID(choice.board)->UnlockAndSelect();
    // PlayTap() waits a frame before it acts, so the flag set on the next line is in place by the
    // time the game starts.
    StartRoutine(PlayTap());
    PlayerData::SetPlayedBefore(true);
}

Routine MenuMain::PlayTap() {
    co_await NextFrame();
    DestroyModels();
    Manager().PlayGame();
    // The run starts even during another animation; just the sound and the wait are skipped.
    if (m_Animating) co_return;
    PlayStartSound();
    co_await AnimatedHide({});
}

void MenuMain::SettingsButtonOnClick() {
    if (m_Animating) return;
    StartRoutine(AnimatedHide([] { Manager().DisplaySettingsMenu(); }));
    GameAudioController::PlayMenuForward();
}

void MenuMain::OnLogoClick() {
    wobbleTween->Stop();
    wobbleTween->Play();
}

// A call made while an earlier move is running is dropped, not queued.
void MenuMain::MoveBottomButtons(Vec3 target) {
    if (movingButtons) return;
    DWUtility::TweenPositionEaseInOut(SettingsObject, TWEEN_POSITION_TIME, target);
    StartRoutine(BlockMoves());
}

Routine MenuMain::BlockMoves() {
    movingButtons = true;
    co_await WaitSeconds(TWEEN_POSITION_TIME);
    movingButtons = false;
}

void MenuMain::OnBackButtonPressed() {
    if (MessageBox::IsShowingDialog()) return;
    // Progress is saved before the question is asked, whatever the answer turns out to be.
    PlayerData::SaveAll();
    const std::string& name = KelvoCharaceBikeManager::Instance->SelectedCharacterData().Name;
    // The dialog can outlive this menu, so the callback holds a Ref and checks it before use.
    const auto quit = [self = Ref(this)](MsgBoxResponse answer) {
        if (answer != MsgBoxResponse::Yes || !self || self->m_Animating) return;
        // Makes the next showing begin with the loading pause again.
        ShownMenuBefore = false;
        self->StartRoutine(self->AnimatedHide([] { Manager().PopMenu(); }));
    };
    MessageBox::Show("Are You Sure?", name + " still needs your help!\nAre you sure you want to quit?",
                     MsgBoxType::YesNo, quit);
}
