#include "child_process.h"
#include "x_display.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

// Starts the game and a bare Qt window one after the other on the same X
// display, several rounds, and prints how long each takes until its window
// is mapped and how much memory it holds once it has settled.
//
//   porun-bench-startup [--rounds N] [--settle-ms MS] [--fresh] [--build DIR]
//
// --build takes the game, its data folder and the simulator from another
// build folder, to compare two builds of the game against the same yardstick.
// The game starts on an atelier that the life simulator has lived in for a
// day, as a returning user's does; with --fresh on a new atelier, where
// Porun comes home and the first meeting begins (the name is never given, so
// every round meets him anew).

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr double kMapRatioTarget = 1.2;
constexpr double kExtraMemoryTargetMiB = 10.0;
constexpr auto kMapTimeout = std::chrono::seconds(20);
constexpr double kMiB = 1024.0 * 1024.0;

struct Program {
    const char* label;
    std::string path;
    std::vector<double> mapMs;
    std::vector<double> residentMiB;
};

struct Options {
    int rounds = 5;
    int settleMs = 3000;
    bool fresh = false;
    fs::path build = ATELIER_BUILD_DIR;
};

Options parse(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const bool valued = i + 1 < argc;
        if (std::strcmp(argv[i], "--fresh") == 0)
            o.fresh = true;
        else if (valued && std::strcmp(argv[i], "--rounds") == 0)
            o.rounds = std::max(1, std::atoi(argv[++i]));
        else if (valued && std::strcmp(argv[i], "--settle-ms") == 0)
            o.settleMs = std::max(0, std::atoi(argv[++i]));
        else if (valued && std::strcmp(argv[i], "--build") == 0)
            o.build = argv[++i];
    }
    return o;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One start: the time until the window is mapped, the memory once settled.
bool measure(XDisplay& display, const std::string& path, const std::vector<std::string>& env, int settleMs,
             double& mapMs, double& residentMiB)
{
    display.drainEvents();
    const auto start = Clock::now();
    ChildProcess child(path, env);
    if (!child.started())
        return false;
    const auto mapped = display.waitForMap(kMapTimeout);
    if (!mapped)
        return false;
    mapMs = std::chrono::duration<double, std::milli>(*mapped - start).count();
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    residentMiB = double(child.residentBytes()) / kMiB;
    child.end();
    return residentMiB > 0;
}

// A program folder of its own for the game, so that its saves go neither
// into the build folder nor into the user's atelier.
fs::path makeProgramFolder(const fs::path& build, const fs::path& root)
{
    const fs::path folder = root / "atelier";
    fs::create_directories(folder);
    fs::copy_file(build / "porun-atelier", folder / "porun-atelier");
    // The modules the game loads on first use (none in an older build).
    for (const char* module : {"libatelier_sound.so", "libatelier_network.so"})
        if (fs::exists(build / module))
            fs::copy_file(build / module, folder / module);
    fs::copy(build / "dat", folder / "dat", fs::copy_options::recursive);
    if (fs::exists(build / "icons"))
        fs::copy(build / "icons", folder / "icons", fs::copy_options::recursive);
    return folder;
}

// A day of Porun's life in the folder, on virtual time, with the first
// meeting answered. The simulator keeps its settings in the folder; the
// game finds them in the settings store.
bool liveADay(const fs::path& build, const fs::path& folder, const fs::path& configHome,
              const std::vector<std::string>& env)
{
    ChildProcess sim((build / "porun-sim").string(), env,
                     {"--dir", folder.string(), "--days", "1", "--seed", "1", "--log", (folder / "sim.jsonl").string()});
    if (!sim.finished())
        return false;
    std::error_code failed;
    fs::create_directories(configHome, failed);
    fs::copy_file(folder / "settings" / "porun_atelier.ini", configHome / "porun_atelier.ini", failed);
    return !failed;
}

void printFigures(const Program& bare, const Program& game, const Options& options, const std::string& display,
                  bool ownServer)
{
    const double bareMap = median(bare.mapMs), gameMap = median(game.mapMs);
    const double bareMem = median(bare.residentMiB), gameMem = median(game.residentMiB);
    const double mapRatio = gameMap / bareMap, memRatio = gameMem / bareMem, extra = gameMem - bareMem;
    std::printf("Start-up: median of %d rounds after a warm-up, %s atelier, X display %s%s\n", options.rounds,
                options.fresh ? "a new" : "a lived-in", display.c_str(), ownServer ? " (Xvfb)" : "");
    std::printf("  %-18s %10s %14s\n", "", "maps after", "resident");
    std::printf("  %-18s %7.1f ms %10.1f MiB\n", bare.label, bareMap, bareMem);
    std::printf("  %-18s %7.1f ms %10.1f MiB\n", game.label, gameMap, gameMem);
    std::printf("  %-18s %7.2f x  %9.2f x  (%+.1f MiB)\n", "ratio", mapRatio, memRatio, extra);
    std::printf("  %-18s <= %.2f x %8s +%.1f MiB\n", "target", kMapRatioTarget, "<=", kExtraMemoryTargetMiB);
    std::printf("  %-18s %10s %14s\n", "met", mapRatio <= kMapRatioTarget ? "yes" : "no",
                extra <= kExtraMemoryTargetMiB ? "yes" : "no");
    std::printf("  rounds (ms / MiB):");
    for (size_t i = 0; i < game.mapMs.size(); ++i)
        std::printf(" [%.0f/%.1f %.0f/%.1f]", bare.mapMs[i], bare.residentMiB[i], game.mapMs[i], game.residentMiB[i]);
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = parse(argc, argv);
    XDisplay display;
    if (display.name().empty()) {
        std::printf("Start-up: not measured, no X display (install Xvfb or set DISPLAY)\n");
        return 0;
    }
    char pattern[] = "/tmp/porun-bench-startup-XXXXXX";
    if (!::mkdtemp(pattern))
        return 1;
    const fs::path root(pattern);
    const fs::path runtime = root / "run";
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    const std::vector<std::string> env = environmentWith({
        "DISPLAY=" + display.name(),
        "QT_QPA_PLATFORM=xcb",
        "XDG_CONFIG_HOME=" + (root / "config").string(),
        "XDG_RUNTIME_DIR=" + runtime.string(),
    });

    Program bare{"bare Qt window", BARE_WINDOW, {}, {}};
    const fs::path folder = makeProgramFolder(options.build, root);
    Program game{"atelier", (folder / "porun-atelier").string(), {}, {}};
    bool ok = options.fresh || liveADay(options.build, folder, root / "config", env);
    if (!ok)
        std::printf("Start-up: the life simulator could not prepare the atelier\n");
    for (int round = 0; ok && round <= options.rounds; ++round) {
        // Alternate which goes first, so that neither always finds the
        // caches as the other left them.
        Program* order[] = {round % 2 ? &game : &bare, round % 2 ? &bare : &game};
        for (Program* p : order) {
            double mapMs = 0, residentMiB = 0;
            if (!measure(display, p->path, env, options.settleMs, mapMs, residentMiB)) {
                std::printf("Start-up: %s did not map a window\n", p->label);
                ok = false;
                break;
            }
            if (round > 0) { // round 0 warms the disk cache and starts a new atelier
                p->mapMs.push_back(mapMs);
                p->residentMiB.push_back(residentMiB);
            }
        }
    }
    if (ok)
        printFigures(bare, game, options, display.name(), display.ownServer());
    std::error_code ignored;
    fs::remove_all(root, ignored);
    return ok ? 0 : 1;
}
