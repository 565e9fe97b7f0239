/*
 * Splits the art and sound descriptions into independent jobs and runs only those whose earlier
 * output no longer stands. ArtJobs loads the descriptions and gives each job its input text and a
 * closure that builds from the loaded data. RunArtJobs hashes that text with the generator's
 * identity, compares it with the record in the output folder and makes the stale jobs on several
 * threads. It then merges new and kept results in job order on the calling thread, so the report
 * and the record do not depend on which job finished first.
 */
#include "tools/artgen/art_jobs.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <thread>

#include "tools/artgen/output.h"

namespace artgen {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* kJobRecord = "artgen_jobs.json";

// Searching backwards from position 0 can match only at the start, which makes this a prefix test.
bool IsHero(const FighterDesc& f) {
    return f.name.rfind("hero_", 0) == 0;
}

// A job that builds one description file's atlas with one of the builders of art_sets.h.
ArtJob DescriptionJob(const std::string& name, const std::string& path,
                      void (*builder)(const json&, Report&, ArtOutput&), Report& report) {
    // Shared because std::function copies its closure. The dump of the parsed data is the job's
    // input text, so a change of whitespace alone in the file makes nothing again.
    auto desc = std::make_shared<json>(LoadJsonFile(path, report));
    return {name, desc->dump(),
            [desc, builder](ArtOutput& art, std::vector<SoundOut>&, Report& r) { builder(*desc, r, art); }};
}

// One job's outcome, with a report of its own so that jobs running side by side never write to a
// common one.
struct Made {
    bool ok = false;
    std::vector<std::string> files;
    Report report;
};

Made MakeJob(const ArtJob& job, const std::string& outDir) {
    Made made;
    ArtOutput art;
    std::vector<SoundOut> sounds;
    job.build(art, sounds, made.report);
    made.ok = WriteOutputs(art, sounds, outDir, made.report, made.files);
    return made;
}

// Whether a recorded job still stands: same inputs and generator, every file it made still there.
bool StillMade(const json& record, const std::string& hash, const fs::path& root) {
    // RunArtJobs records a failed job with an empty hash, which never equals a 16-digit one, so
    // the job is turned down here.
    if (!record.is_object() || record.value("hash", std::string()) != hash) return false;
    const auto files = record.find("files");
    if (files == record.end() || !files->is_array()) return false;
    // With an error code, exists returns false on a file system error instead of throwing, and the
    // job is made again.
    std::error_code ec;
    for (const auto& f : *files)
        if (!f.is_string() || !fs::exists(root / f.get<std::string>(), ec)) return false;
    // RunArtJobs replays these lines as strings, so a damaged report has to be caught here.
    const auto report = record.find("report");
    if (report == record.end() || !report->is_array()) return false;
    for (const auto& line : *report)
        if (!line.is_string()) return false;
    return true;
}

// Runs make(i) for every index on up to `threads` threads.
template <class F>
void ForEachParallel(size_t count, unsigned threads, F make) {
    // Each thread takes the next free index when it is done with its last, so one slow job does
    // not hold up a fixed share of the others.
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < count; i = next++) make(i);
    };
    // The calling thread is one of the workers: 4 threads and 10 jobs start 3 more. With no jobs
    // it alone runs and its loop ends at once.
    const size_t workers = std::max<size_t>(1, std::min<size_t>(threads, count));
    std::vector<std::thread> pool;
    for (size_t t = 1; t < workers; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
}

}  // namespace

// Without the cast to unsigned char, bytes from 0x80 up would be sign-extended where char is
// signed and hash differently. Empty input gives the starting value, cbf29ce484222325.
std::string ContentHash(std::string_view bytes) {
    uint64_t h = 14695981039346656037ull;
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

// An empty file still hashes to 16 digits, so an empty result means only that the file could not
// be opened.
std::string FileHash(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return ContentHash(bytes.str());
}

std::vector<ArtJob> ArtJobs(const std::string& artDir, const std::string& soundDir, Report& report) {
    std::vector<ArtJob> jobs;
    std::string heroInputs;
    auto heroForms = std::make_shared<std::vector<FighterForm>>();
    for (const FighterDesc& f : LoadFighters(artDir, report)) {
        for (size_t k = 0; k < f.forms.size(); ++k) {
            // The base form of a hero also makes the small figure sheet the menus show.
            const bool sheet = k == 0 && IsHero(f);
            // The whole fighter's source goes into each form's inputs, so editing one form makes
            // all of that fighter's forms again. The form number tells their texts apart.
            jobs.push_back({"fighter " + f.forms[k].library, f.source + "\nform " + std::to_string(k),
                            [form = f.forms[k], sheet](ArtOutput& art, std::vector<SoundOut>&, Report&) {
                                BuildFighter(form, art, sheet);
                            }});
        }
        if (IsHero(f)) {
            heroInputs += f.source + "\n";
            heroForms->push_back(f.forms[0]);
        }
    }
    // The inputs join the sources of all heroes, so a change to one hero draws the whole icon
    // atlas again.
    jobs.push_back({"hero_icons", heroInputs, [heroForms](ArtOutput& art, std::vector<SoundOut>&, Report&) {
                        BuildHeroIcons(*heroForms, art);
                    }});
    const std::string dir = artDir + "/";
    jobs.push_back(DescriptionJob("icons", dir + "icons.json", BuildIcons, report));
    jobs.push_back(DescriptionJob("effects", dir + "effects.json", BuildEffects, report));
    jobs.push_back(DescriptionJob("ui", dir + "ui.json", BuildUi, report));
    jobs.push_back(DescriptionJob("bars", dir + "bars.json", BuildBars, report));
    jobs.push_back(DescriptionJob("stage", dir + "stage.json", BuildStage, report));
    auto sounds = std::make_shared<json>(LoadJsonFile(soundDir + "/sounds.json", report));
    jobs.push_back({"sounds", sounds->dump(), [sounds](ArtOutput&, std::vector<SoundOut>& out, Report& r) {
                        out = BuildSounds(*sounds, r);
                    }});
    return jobs;
}

JobRunResult RunArtJobs(const std::vector<ArtJob>& jobs, const std::string& outDir,
                        const JobRunOptions& options, Report& report) {
    const fs::path root(outDir);
    std::error_code ec;
    fs::create_directories(root, ec);
    Report unread;  // no record yet: every job is made
    json previous = LoadJsonFile((root / kJobRecord).string(), unread);
    if (!previous.is_object()) previous = json::object();

    std::vector<std::string> hashes;
    std::vector<size_t> toMake;
    for (size_t i = 0; i < jobs.size(); ++i) {
        // The name is hashed too, and the newlines keep the three parts apart.
        hashes.push_back(ContentHash(options.generator + "\n" + jobs[i].name + "\n" + jobs[i].inputs));
        const auto old = previous.find(jobs[i].name);
        if (options.generator.empty() || old == previous.end() || !StillMade(*old, hashes[i], root))
            toMake.push_back(i);
    }
    // Sized before the threads start: each writes only its own slot, so no lock is needed and
    // nothing moves.
    std::vector<Made> made(toMake.size());
    ForEachParallel(toMake.size(), options.threads,
                    [&](size_t k) { made[k] = MakeJob(jobs[toMake[k]], outDir); });

    JobRunResult result;
    json record = json::object();
    std::set<std::string> files;
    // toMake is in ascending order, so k steps through it beside i. With three jobs and toMake {0,
    // 2}, job 0 takes made[0], job 1 its old record and job 2 made[1].
    for (size_t i = 0, k = 0; i < jobs.size(); ++i) {
        json entry;
        if (k < toMake.size() && toMake[k] == i) {
            Made& m = made[k++];
            result.made.push_back(jobs[i].name);
            result.ok = result.ok && m.ok;
            // A job that failed is made again next time.
            entry = {
                {"hash", m.ok ? hashes[i] : std::string()}, {"files", m.files}, {"report", m.report.lines}};
        } else {
            entry = previous.at(jobs[i].name);
        }
        for (const auto& f : entry.at("files")) files.insert(f.get<std::string>());
        for (const auto& line : entry.at("report")) report.Add(line.get<std::string>());
        record[jobs[i].name] = std::move(entry);
    }
    result.files = files.size();
    // ReplaceManifest stands first in the condition so that it runs even after a job has failed.
    result.ok = ReplaceManifest(outDir, files, report) && result.ok;
    std::ofstream out(root / kJobRecord, std::ios::trunc);
    out << record.dump(1) << "\n";
    result.ok = result.ok && static_cast<bool>(out);
    return result;
}

}  // namespace artgen
