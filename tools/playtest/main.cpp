/*
 * Runs the game from a script and reports the outcome as the exit status. The command line fills
 * one Options object, from which Play sets up the resources, data folder and clock before it
 * builds the Player that runs the script. The status then depends on the unexpected errors the
 * player has collected, while bad options and script errors that reach main give a status of their
 * own. The kill command ends the process from inside a script, skipping the normal way out.
 */
#include "Command.h"
#include "Player.h"
#include "ScratchFolder.h"
#include "app/SizeOption.h"
#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "platform/device/DateTime.h"
#include "platform/shell/Process.h"

namespace {

constexpr int kBadUsage = 2;

struct Options {
    Player::Options player;
    std::string script;
    // A fixed default, so runs without --now start at the same local time.
    std::string now = "10/03/2026 12:00:00";
    std::string overlay;
    std::optional<WindowSize> size;
};

/// Where the data folder is when none is given.
std::optional<ScratchFolder> scratch;

int Verdict(const Player& player) {
    const std::vector<std::string> errors = player.UnexpectedErrors();
    if (errors.empty()) return EXIT_SUCCESS;
    fmt::print(stderr, "playtest: the game logged {} errors, the first: {}\n", errors.size(), errors.front());
    return EXIT_FAILURE;
}

const Command kKill("kill", [](Player& player, const Arguments&) {
    const int status = Verdict(player);
    // _Exit runs no destructors, so the temporary folder has to be released by hand. With --data
    // the optional is empty and this does nothing.
    scratch.reset();
    std::_Exit(status);
});

// The parser keeps references to these fields, so options must outlive the parse. A field whose
// option is not given keeps its default.
void Declare(CLI::App& app, Options& options) {
    Player::Options& player = options.player;
    app.add_option("script", options.script, "The script, or - for standard input")->required();
    app.add_option("--data", player.engine.dataFolder, "Data folder; a fresh temporary one if not given");
    app.add_option("--seed", player.engine.seed, "Random seed");
    app.add_option("--now", options.now, "Local time at the start, dd/MM/yyyy HH:mm:ss");
    AddSizeOption(app, options.size);
    app.add_option("--fps", player.framesPerSecond, "Frames in a game second")->check(CLI::Range(1, 1000));
    app.add_option("--scene", player.scene, "First scene");
    app.add_option("--overlay", options.overlay, "Folder whose files add to or replace the resources");
    app.add_flag("--render", player.drawsEveryFrame, "Draw every frame, not only for shots");
    app.add_flag("--window", player.drawsOnDisplay, "Draw every frame in a window on the display, as the game does");
}

int Play(Options options) {
    const std::optional<DateTime> now = DateTime::Parse(options.now);
    if (!now) throw ScriptError("--now: expected dd/MM/yyyy HH:mm:ss");
    Resources::SetOverlay(options.overlay);
    // Checked after the overlay is set, so the first scene may come from the overlay.
    if (!Resources::Exists("Scenes/" + options.player.scene + ".xml")) throw ScriptError("--scene: no such scene");

    // Drawing on the display implies drawing every frame, so --window works without --render.
    options.player.drawsEveryFrame |= options.player.drawsOnDisplay;
    Engine::Options& engine = options.player.engine;
    engine.width = options.size.value_or(WindowSize()).width;
    engine.height = options.size.value_or(WindowSize()).height;
    // The folder is held outside this function so that kill can release it too.
    if (engine.dataFolder.empty()) engine.dataFolder = scratch.emplace().Path();

    // Must come before the Player is built, so that the game sees the substituted time from its
    // start.
    DateTime::Substitute(now);
    Player player(options.player);
    player.Play(options.script);
    player.Quit();
    // Read after Quit, so errors logged while quitting count too.
    return Verdict(player);
}

}  // namespace

int main(int argc, char** argv) try {
    if (!Process::CoverStandardStreams()) return EXIT_FAILURE;
    Process::IgnoreWriteSignals();
    // A quit signal ends the game as it ends the game's own program.
    Process::CatchQuitSignals();
    Options options;
    CLI::App app("Plays the game from a script, without a display or a sound device. See docs/playtest.md.",
                 "playtest");
    Declare(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, but exit returns 0 for it. Other parse
        // errors become kBadUsage, whatever code CLI11 gives them.
        return app.exit(error) == 0 ? EXIT_SUCCESS : kBadUsage;
    }
    return Play(options);
} catch (const std::exception& error) {
    Log::Say(error.what());
    // A ScriptError, such as the one for a malformed --now, counts as bad usage; other exceptions
    // are plain failures.
    return dynamic_cast<const ScriptError*>(&error) ? kBadUsage : EXIT_FAILURE;
}
