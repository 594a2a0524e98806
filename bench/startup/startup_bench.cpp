#include "child_process.h"
#include "x_display.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Starts the game and a bare Qt window one after the other on the same X
// display, several rounds, and prints how long each takes until its window
// is mapped and until it first draws into it (its first frame, as the X
// server reports it), and how much memory it holds once it has settled.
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
constexpr auto kFirstDrawTimeout = std::chrono::seconds(20);
constexpr double kMiB = 1024.0 * 1024.0;

struct Program {
    const char* label;
    std::string path;
    std::vector<double> mapMs{};
    std::vector<double> frameMs{};
    std::vector<double> residentMiB{};
    std::map<std::string, int> framesMissing{}; // why rounds had no first frame -> how many
};

struct Options {
    int rounds = 9; // the medians of fewer rounds move more from run to run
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
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Start {
    double mapMs = 0;
    std::optional<double> frameMs;
    std::string frameMissing; // why there is none, when the server reports drawing
    double residentMiB = 0;
};

double msSince(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// The time until the program first draws into the window it mapped.
void measureFirstFrame(XDisplay& display, Clock::time_point start, Start& result)
{
    if (!display.seesDrawing())
        return;
    if (!display.seesDrawingFromMap())
        result.frameMissing = "mapped its window before it could be watched";
    else if (const auto drawn = display.waitForFirstDraw(kFirstDrawTimeout))
        result.frameMs = msSince(start, *drawn);
    else
        result.frameMissing = "drew nothing into its window within " + std::to_string(kFirstDrawTimeout.count()) + " s";
}

// One start: the time until the window is mapped and until the program
// first draws into it, the memory once settled.
std::optional<Start> measure(XDisplay& display, const std::string& path, const std::vector<std::string>& env,
                             int settleMs)
{
    display.drainEvents();
    const auto start = Clock::now();
    ChildProcess child(path, env);
    if (!child.started())
        return std::nullopt;
    const auto mapped = display.waitForMap(kMapTimeout);
    if (!mapped)
        return std::nullopt;
    Start result;
    result.mapMs = msSince(start, *mapped);
    measureFirstFrame(display, start, result);
    std::this_thread::sleep_until(*mapped + std::chrono::milliseconds(settleMs));
    result.residentMiB = double(child.residentBytes()) / kMiB;
    child.end();
    if (result.residentMiB <= 0)
        return std::nullopt;
    return result;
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

// The median time from the map to the first frame, over the rounds.
double medianDrawAfterMap(const Program& p)
{
    std::vector<double> gaps;
    for (size_t i = 0; i < p.frameMs.size(); ++i)
        gaps.push_back(p.frameMs[i] - p.mapMs[i]);
    return median(gaps);
}

// Why the first frames are not shown, or empty when they are.
std::string firstFrameMissing(const Program& bare, const Program& game, bool seesDrawing)
{
    if (!seesDrawing)
        return "the X server lacks the DAMAGE extension";
    std::string why;
    for (const Program* p : {&bare, &game})
        for (const auto& [reason, rounds] : p->framesMissing)
            why += (why.empty() ? "" : "; ") + std::string(p->label) + " " + reason + " in " + std::to_string(rounds) +
                   (rounds == 1 ? " round" : " rounds");
    return why;
}

std::string formatted(const char* format, double value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

void printRow(const char* label, const std::string& map, const std::string& frame, const std::string& resident,
              const std::string& note = {})
{
    std::printf("  %-18s %10s %14s %14s%s\n", label, map.c_str(), frame.c_str(), resident.c_str(), note.c_str());
}

// One round of a program: map ms/first frame ms/MiB.
std::string roundFigures(const Program& p, size_t round, bool frames)
{
    return formatted("%.0f/", p.mapMs[round]) + (frames ? formatted("%.0f/", p.frameMs[round]) : "-/") +
           formatted("%.1f", p.residentMiB[round]);
}

void printFigures(const Program& bare, const Program& game, const Options& options, const XDisplay& display)
{
    const double bareMap = median(bare.mapMs), gameMap = median(game.mapMs);
    const double bareMem = median(bare.residentMiB), gameMem = median(game.residentMiB);
    const double mapRatio = gameMap / bareMap, memRatio = gameMem / bareMem, extra = gameMem - bareMem;
    const std::string frameMissing = firstFrameMissing(bare, game, display.seesDrawing());
    const bool frames = frameMissing.empty();
    auto frameCell = [frames](const char* format, double value) { return frames ? formatted(format, value) : "-"; };
    std::printf("Start-up: median of %d rounds after a warm-up, %s atelier, X display %s%s\n", options.rounds,
                options.fresh ? "a new" : "a lived-in", display.name().c_str(), display.ownServer() ? " (Xvfb)" : "");
    printRow("", "maps after", "first frame", "resident");
    for (const Program* p : {&bare, &game})
        printRow(p->label, formatted("%.1f ms", median(p->mapMs)), frameCell("%.1f ms", median(p->frameMs)),
                 formatted("%.1f MiB", median(p->residentMiB)));
    printRow("ratio", formatted("%.2f x ", mapRatio),
             frameCell("%.2f x ", median(game.frameMs) / median(bare.frameMs)),
             formatted("%.2f x  ", memRatio), formatted("(%+.1f MiB)", extra));
    printRow("target", formatted("<= %.2f x ", kMapRatioTarget), "none ",
             formatted("<= +%.1f MiB", kExtraMemoryTargetMiB));
    printRow("met", mapRatio <= kMapRatioTarget ? "yes" : "no", "", extra <= kExtraMemoryTargetMiB ? "yes" : "no");
    if (frames)
        std::printf("  %-18s informational, no target; drawn %.1f ms (%s) and %.1f ms (%s) after the map\n",
                    "first frame", medianDrawAfterMap(bare), bare.label, medianDrawAfterMap(game), game.label);
    else
        std::printf("  %-18s not measured, %s\n", "first frame", frameMissing.c_str());
    std::printf("  rounds (map ms/first frame ms/MiB):");
    for (size_t i = 0; i < game.mapMs.size(); ++i)
        std::printf(" [%s %s]", roundFigures(bare, i, frames).c_str(), roundFigures(game, i, frames).c_str());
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

    Program bare{"bare Qt window", BARE_WINDOW};
    const fs::path folder = makeProgramFolder(options.build, root);
    Program game{"atelier", (folder / "porun-atelier").string()};
    bool ok = options.fresh || liveADay(options.build, folder, root / "config", env);
    if (!ok)
        std::printf("Start-up: the life simulator could not prepare the atelier\n");
    for (int round = 0; ok && round <= options.rounds; ++round) {
        // Alternate which goes first, so that neither always finds the
        // caches as the other left them.
        Program* order[] = {round % 2 ? &game : &bare, round % 2 ? &bare : &game};
        for (Program* p : order) {
            const std::optional<Start> start = measure(display, p->path, env, options.settleMs);
            if (!start) {
                std::printf("Start-up: %s did not map a window\n", p->label);
                ok = false;
                break;
            }
            if (round > 0) { // round 0 warms the disk cache and starts a new atelier
                p->mapMs.push_back(start->mapMs);
                p->residentMiB.push_back(start->residentMiB);
                if (start->frameMs)
                    p->frameMs.push_back(*start->frameMs);
                else if (!start->frameMissing.empty())
                    ++p->framesMissing[start->frameMissing];
            }
        }
    }
    if (ok)
        printFigures(bare, game, options, display);
    std::error_code ignored;
    fs::remove_all(root, ignored);
    return ok ? 0 : 1;
}
