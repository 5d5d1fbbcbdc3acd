/*
 * Runs the game's frames over the world, the device services and the user interface. Update polls
 * the services and notes whether the game is suspended; Draw and EndFrame go by that note, so
 * Update comes first in a frame. Scenes are entered as the world ends a frame, and the interface
 * is told afterwards.
 */
#include "platform/shell/Engine.h"

#include "platform/base/Clock.h"
#include "platform/base/Heap.h"
#include "platform/base/WorkBeside.h"
#include "platform/device/DeviceServices.h"
#include "platform/gui/Host.h"
#include "platform/input/InputFeed.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Model.h"
#include "platform/render/gl/Graphics.h"
#include "platform/scene/World.h"
#include "platform/shell/Application.h"
#include "platform/shell/Screen.h"
#include "platform/shell/Window.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Interface.h"

namespace {

void ReportMousePress(World& world) {
    // The camera is looked up only on a press, and a press over the gui does not reach the world.
    const Camera* camera = Input::MousePressed(0) ? Camera::Main() : nullptr;
    if (!camera || gui::Covers(Input::MousePosition())) return;
    const Ray ray = camera->ScreenPointToRay(Input::MousePosition());
    if (const std::optional<RayHit> hit = Physics::Raycast(ray.origin, ray.direction)) world.PressMouseOn(*hit->object);
}

}  // namespace

Engine::Engine(const Options& options) {
    Heap::SetUp();
    Clock::Reset();
    InputFeed::Reset();
    Random::Seed(options.seed);
    Screen::SetWide(false);
    Screen::SetWindowSize(options.width, options.height);
    // These statics outlive an engine, and the destructor leaves `s_Quitting` true, so an engine
    // made later in the same process has to reset them.
    Application::s_Quitting = false;
    Application::s_WhenClosed = nullptr;
    Application::s_Focused = true;
    m_Services = std::make_unique<DeviceServices>(DeviceServices::Options{options.dataFolder, options.sound});
    m_World = std::make_unique<World>();
    Window::WhenDisplayLost([this] { QuitWithoutDisplay(); });
}

Engine::~Engine() {
    // The callback holds `this`, so it is taken back before anything is torn down.
    Window::WhenDisplayLost(nullptr);
    gui::Close();
    Application::Quit();
    AwaitWorkBeside();
}

void Engine::Update(float realSeconds) {
    WorkBeside::ThrowKept();
    InputFeed::BeginFrame();
    m_Services->Poll(realSeconds);
    m_Suspended = m_Services->Suspended();
    // Returning before Clock::Advance keeps suspended time out of the game's clock.
    if (m_Suspended) return;

    Clock::Advance(realSeconds);
    m_World->RunFirstFrames();
    ui::HandleInput();
    ReportMousePress(*m_World);
    m_World->Update();
    m_World->RunGuiPass();
    gui::EndPass();
}

void Engine::Draw() {
    Graphics::Current().BeginFrame();
    if (!m_Suspended) {
        m_World->RunRenderPass();
        if (!ui::HidesWorld()) Graphics::Current().DrawCameras();
        ui::Draw();
        gui::Draw();
    }
    m_Services->Draw();
}

void Engine::EndFrame() {
    if (m_Suspended) return;
    // Ending the frame may enter a scene, which only the change in this count shows.
    const int scenesEntered = m_World->ScenesEntered();
    m_World->EndFrame();
    if (m_World->ScenesEntered() != scenesEntered) ui::SceneEntered();
}

void Engine::Prepare() {
    // Goes straight to the world, past the check for suspension, so that the frame of zero seconds
    // below runs after it.
    m_World->EndFrame();
    Update(0);
    EndFrame();
    ui::RenderAhead();
}

void Engine::SetFocus(bool focused) {
    // A focus that has not changed is ignored, so the world is told only of real changes.
    if (std::exchange(Application::s_Focused, focused) == focused) return;
    if (!focused) InputFeed::ReleaseAll();
    m_World->TellFocus(focused);
    Preferences::Flush();
}

void Engine::Quit() {
    Application::Quit();
    // Before the flush, so that preferences set in answer to the quit are written too.
    m_World->TellQuit();
    Preferences::Flush();
}

void Engine::QuitWithoutDisplay() {
    Quit();
    AwaitWorkBeside();
}

// The world is still alive in both callers, as the destructor's body runs before the members are
// destroyed.
void Engine::AwaitWorkBeside() {
    m_World->Settle();
    Model::AwaitAllPrefetches();
    ui::AwaitRenderedAhead();
}
