#include <random>

#include "app/SizeOption.h"
#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "platform/base/WorkBeside.h"
#include "platform/device/Device.h"
#include "platform/scene/Scene.h"
#include "platform/shell/Engine.h"
#include "platform/shell/MainLoop.h"
#include "platform/shell/Process.h"
#include "platform/shell/Window.h"

namespace {

constexpr WindowSize kEditorSize{1440, 810};
constexpr int kBadUsage = 2;

struct Options {
    std::string dataFolder;
    bool editor = false;
    std::optional<WindowSize> size;
};

void Play(const Options& options) {
    const std::string scene = options.editor ? "editor" : "preloader";
    const std::string sceneFile = "Scenes/" + scene + ".xml";
    if (!Resources::Exists(sceneFile)) throw std::runtime_error(Resources::Path(sceneFile).string() + " is missing");

    const WindowSize size = options.size.value_or(options.editor ? kEditorSize : WindowSize());
    // Opened before anything touches the data folder, so that a start that cannot draw leaves it as it was, and
    // closed after the engine is gone.
    const auto opening = std::chrono::steady_clock::now();
    Window window(Window::Options{.title = Device::ProductName(),
                                  .width = size.width,
                                  .height = size.height,
                                  .fitsDisplay = !options.size,
                                  .readiesDrawingAtFirstFrame = true});
    const auto openingTook = std::chrono::steady_clock::now() - opening;
    Engine engine({options.dataFolder, std::random_device()(), size.width, size.height, true});
    Device::SetOpensUrls(true);
    Scene::Load(scene);
    engine.Prepare();
    // The window is not shown before the first frame, so its opening counts towards the first scene's pause.
    RunMainLoop(engine, window, std::chrono::steady_clock::now() - openingTook);
}

}  // namespace

int main(int argc, char** argv) try {
    // Before anything opens a file, a lock or a connection.
    if (!Process::CoverStandardStreams()) return EXIT_FAILURE;
    Process::IgnoreWriteSignals();
    Process::CatchQuitSignals();
    Options options;
    CLI::App app(Device::ProductName() + ", a 3D endless runner.", "zubbo-run");
    app.add_option("--data", options.dataFolder, "Folder for saves and settings")->type_name("DIR");
    app.add_flag("--editor", options.editor, "Start in the level editor");
    AddSizeOption(app, options.size);
    app.set_version_flag("--version", Device::ProductName() + " " + Device::Version());
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? EXIT_SUCCESS : kBadUsage;
    }
    Play(options);
    // What failed beside the last frames, once the game has saved and ended.
    WorkBeside::ThrowKept();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    Log::Say(error.what());
    return EXIT_FAILURE;
}
