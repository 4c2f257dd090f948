// gv_killtest: plays a long scripted session of the game headless on one data
// folder and kills it (SIGKILL) at random moments, again and again. After
// every kill the store must pass SQLite's integrity check, the game must
// start on it again, and no value that only grows may have gone back.
//
//   gv_killtest --game PATH --resources DIR --data-dir DIR --setup FILE
//               --session FILE [--kills N] [--earliest-ms MS] [--longest-ms MS]
//               [--seed S]
//
// The setup script runs once, to the end, on a fresh folder; the session
// script then runs until it is killed, a moment drawn evenly between the
// earliest and the longest time after its start (0 and 800 ms unless
// given). Each run plays a day after the one before, so the lives and the
// fever a run spent are back for the next, and its launch is not taken for
// a clock set back. The session must begin by launching and expecting the
// home stage, so that each run also checks the start; a run that fails
// before its kill is a failed start (its output is in kill-test.log beside
// the folder). Prints what it found and exits non-zero on any fault.
//
//   gv_killtest --game PATH --resources DIR --data-dir DIR --setup FILE
//               --session FILE --actions FILE
//
// With --actions the session is killed right after each of its commits in
// turn, the first, the second, … (the game's --kill-after-commit), each
// time on the store the setup left, until it runs to its end. After each
// kill the store must pass the integrity check and show a whole number of
// the session's actions, each paid and got, with the coins and stones the
// actions file says (Economy.h); at the end it must show them all.
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Economy.h"

extern char** environ;

namespace {

struct Options {
    std::string game, resources, dataDir, setup, session, actions;
    int kills = 50;
    int earliestMs = 0, longestMs = 800;  // when a run is killed, after its start
    unsigned seed = std::random_device{}();
};

// The keys whose values never fall in play: each idol's total experience,
// level, sales and story clears, and the shelves owned. (An idol's "exp"
// falls at each level-up and her story key is written back by a reset, so
// they are not watched.)
std::vector<std::string> watchedKeys() {
    std::vector<std::string> keys{"goodsShelf"};
    for (int idol : {1, 2, 3, 4, 5, 100})
        for (const char* field : {"total_exp", "level", "sales", "clear"})
            keys.push_back("character_" + std::to_string(idol) + "_" + field);
    return keys;
}

struct StoreCheck {
    std::string integrity;  // "ok" when sound
    std::map<std::string, long long> values;
};

StoreCheck checkStore(const std::string& path, const std::vector<std::string>& keys) {
    StoreCheck check;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        check.integrity = std::string("cannot open: ") + sqlite3_errmsg(db);
        sqlite3_close(db);
        return check;
    }
    // The next run must find the files as the kill left them: closing would
    // fold the log into the file.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db, 2000);
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW)
        check.integrity = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    else
        check.integrity = sqlite3_errmsg(db);
    sqlite3_finalize(s);
    if (sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?1 AND kind = 'int'", -1, &s,
                           nullptr) == SQLITE_OK) {
        for (const auto& key : keys) {
            sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_STATIC);
            if (sqlite3_step(s) == SQLITE_ROW) check.values[key] = sqlite3_column_int64(s, 0);
            sqlite3_reset(s);
        }
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return check;
}

// Every value the store holds under `keys`, as text.
killtest::Values readValues(const std::string& path, const std::vector<std::string>& keys) {
    killtest::Values values;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 2000);
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?1", -1, &s, nullptr) ==
            SQLITE_OK) {
            for (const auto& key : keys) {
                sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_STATIC);
                if (sqlite3_step(s) == SQLITE_ROW)
                    values[key] = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
                sqlite3_reset(s);
            }
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return values;
}

// Starts the game on `script`, its output going to `log`.
pid_t startGame(const Options& o, const std::string& script, bool fresh, const std::string& log,
                const std::vector<std::string>& extra = {}) {
    std::vector<std::string> args{o.game,       "--headless", "--script",    script,
                                  "--data-dir", o.dataDir,    "--resources", o.resources};
    if (fresh) args.push_back("--fresh-data");
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, o.game.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return rc == 0 ? pid : -1;
}

// `script`'s text after a line moving the clock `days` days on, in the file
// `path`.
void writeDayScript(const std::string& path, const std::string& script, int days) {
    std::ofstream(path) << "clock +" << days * 86400LL << "\n" << script;
}

// Waits for `pid` at most `ms` milliseconds; its exit status, or nullopt
// while it still runs.
std::optional<int> waitFor(pid_t pid, int ms) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return status;
        if (std::chrono::steady_clock::now() >= until) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string key = argv[i], value = argv[i + 1];
        if (key == "--game")
            o.game = value;
        else if (key == "--resources")
            o.resources = value;
        else if (key == "--data-dir")
            o.dataDir = value;
        else if (key == "--setup")
            o.setup = value;
        else if (key == "--session")
            o.session = value;
        else if (key == "--kills")
            o.kills = std::atoi(value.c_str());
        else if (key == "--earliest-ms")
            o.earliestMs = std::atoi(value.c_str());
        else if (key == "--longest-ms")
            o.longestMs = std::atoi(value.c_str());
        else if (key == "--actions")
            o.actions = value;
        else if (key == "--seed")
            o.seed = static_cast<unsigned>(std::strtoul(value.c_str(), nullptr, 10));
        else
            return false;
    }
    return !o.game.empty() && !o.resources.empty() && !o.dataDir.empty() && !o.setup.empty() &&
           !o.session.empty() && o.kills > 0 && o.earliestMs >= 0 && o.longestMs > o.earliestMs;
}

// The --actions run: a kill after every commit of the session in turn.
int killAfterEachCommit(const Options& o, const std::string& log) {
    std::string error;
    const auto economy = killtest::Economy::read(o.actions, error);
    if (!economy) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    const std::string store = o.dataDir + "glintvale.sqlite";
    const std::string snapshot = o.dataDir.substr(0, o.dataDir.size() - 1) + "-snapshot";
    namespace fs = std::filesystem;
    fs::remove_all(snapshot);
    fs::copy(o.dataDir, snapshot, fs::copy_options::recursive);
    const killtest::Values before = readValues(store, economy->keys());
    int kills = 0, corrupt = 0, unreachable = 0;
    for (int commit = 1;; ++commit) {
        fs::remove_all(o.dataDir);
        fs::copy(snapshot, o.dataDir, fs::copy_options::recursive);
        pid_t game =
            startGame(o, o.session, false, log, {"--kill-after-commit", std::to_string(commit)});
        std::optional<int> status = game > 0 ? waitFor(game, 120000) : std::nullopt;
        if (!status) {
            if (game > 0) kill(game, SIGKILL), waitpid(game, nullptr, 0);
            std::fprintf(stderr, "run %d did not end; see %s\n", commit, log.c_str());
            return 1;
        }
        const killtest::Values now = readValues(store, economy->keys());
        std::string why;
        const auto done = economy->actionsDone(before, now, why);
        if (WIFEXITED(*status) && WEXITSTATUS(*status) == 0) {
            // The session ran to its end before this commit: it did everything.
            if (done != economy->actionCount()) {
                std::fprintf(stderr, "the whole session did not make its %d actions: %s\n",
                             economy->actionCount(),
                             done ? ("it made " + std::to_string(*done)).c_str() : why.c_str());
                return 1;
            }
            break;
        }
        if (!WIFSIGNALED(*status) || WTERMSIG(*status) != SIGKILL) {
            std::fprintf(stderr, "run %d failed before its kill; see %s\n", commit, log.c_str());
            return 1;
        }
        ++kills;
        if (StoreCheck check = checkStore(store, {}); check.integrity != "ok") {
            ++corrupt;
            std::fprintf(stderr, "kill after commit %d: the store fails its check: %s\n", commit,
                         check.integrity.c_str());
        }
        if (!done) {
            ++unreachable;
            std::fprintf(stderr, "kill after commit %d: %s\n", commit, why.c_str());
        }
    }
    std::printf(
        "kills %d (one after each commit), corrupt stores %d, stores no whole number of "
        "actions gives %d\n",
        kills, corrupt, unreachable);
    return corrupt + unreachable == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (argc % 2 == 0 || !parse(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: gv_killtest --game PATH --resources DIR --data-dir DIR --setup FILE "
                     "--session FILE [--kills N] [--earliest-ms MS] [--longest-ms MS] [--seed S]\n"
                     "       gv_killtest --game PATH --resources DIR --data-dir DIR --setup FILE "
                     "--session FILE --actions FILE\n");
        return 2;
    }
    if (o.dataDir.back() != '/') o.dataDir += '/';
    std::error_code made;
    std::filesystem::create_directories(o.dataDir, made);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const std::string store = o.dataDir + "glintvale.sqlite";
    const std::string log = o.dataDir.substr(0, o.dataDir.size() - 1) + "-kill-test.log";
    std::printf("seed %u\n", o.seed);

    pid_t setup = startGame(o, o.setup, true, log);
    std::optional<int> status = setup > 0 ? waitFor(setup, 60000) : std::nullopt;
    if (!status || !WIFEXITED(*status) || WEXITSTATUS(*status) != 0) {
        std::fprintf(stderr, "the setup script did not pass; see %s\n", log.c_str());
        return 1;
    }
    if (!o.actions.empty()) return killAfterEachCommit(o, log);

    std::stringstream session;
    session << std::ifstream(o.session).rdbuf();
    const std::string run = o.dataDir.substr(0, o.dataDir.size() - 1) + "-run.play";
    const auto keys = watchedKeys();
    std::map<std::string, long long> highest = checkStore(store, keys).values;
    std::mt19937 random(o.seed);
    std::uniform_int_distribution<int> delay(o.earliestMs, o.longestMs);
    int kills = 0, runs = 0, corrupt = 0, wentBack = 0, failedStarts = 0;
    while (kills < o.kills) {
        writeDayScript(run, session.str(), runs + 1);
        pid_t game = startGame(o, run, false, log);
        if (game < 0) {
            std::fprintf(stderr, "cannot start %s\n", o.game.c_str());
            return 1;
        }
        ++runs;
        if (auto ended = waitFor(game, delay(random))) {
            // Over before its kill: only a failed start is a fault.
            if (!WIFEXITED(*ended) || WEXITSTATUS(*ended) != 0) {
                ++failedStarts;
                std::fprintf(stderr, "run %d: the game did not start on the store; see %s\n", runs,
                             log.c_str());
            }
            continue;
        }
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        ++kills;
        StoreCheck check = checkStore(store, keys);
        if (check.integrity != "ok") {
            ++corrupt;
            std::fprintf(stderr, "kill %d: the store fails its check: %s\n", kills,
                         check.integrity.c_str());
        }
        for (const auto& [key, value] : check.values) {
            auto& most = highest[key];
            if (value < most) {
                ++wentBack;
                std::fprintf(stderr, "kill %d: %s went back from %lld to %lld\n", kills,
                             key.c_str(), most, value);
            }
            most = std::max(most, value);
        }
    }
    // The store the last kill left must take a whole start too.
    const std::string start = o.dataDir.substr(0, o.dataDir.size() - 1) + "-start.play";
    writeDayScript(start, "launch\nexpect screen CB_IndexScene\n", runs + 1);
    pid_t last = startGame(o, start, false, log);
    status = last > 0 ? waitFor(last, 60000) : std::nullopt;
    if (!status || !WIFEXITED(*status) || WEXITSTATUS(*status) != 0) {
        ++failedStarts;
        std::fprintf(stderr, "the game did not start on the last store; see %s\n", log.c_str());
    }
    std::printf(
        "runs %d, kills %d, corrupt stores %d, values that went back %d, failed starts %d\n", runs,
        kills, corrupt, wentBack, failedStarts);
    for (const auto& [key, value] : highest)
        if (value > 0) std::printf("  %s reached %lld\n", key.c_str(), value);
    return corrupt + wentBack + failedStarts == 0 ? 0 : 1;
}
