#pragma once
// The generator's work split into jobs, each making its own files from one part of the descriptions: one
// fighter form, the hero icons, each of the other atlases, the sounds. A job whose inputs and generator are
// the same as at the last run into the folder keeps the files it made then, and the jobs that are made run
// side by side, so one changed description costs only its own files.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/artgen/art_sets.h"
#include "tools/artgen/sound.h"

namespace artgen {

struct ArtJob {
    std::string name;    // unique among the jobs
    std::string inputs;  // everything the job's files are made from, as text
    std::function<void(ArtOutput& art, std::vector<SoundOut>& sounds, Report& report)> build;
};

// Every job of the descriptions in `artDir` and `soundDir`, in a fixed order.
std::vector<ArtJob> ArtJobs(const std::string& artDir, const std::string& soundDir, Report& report);

struct JobRunOptions {
    // The identity of the generator's own code (the hash of its executable): files made by another
    // generator are made again. Empty: nothing is kept.
    std::string generator;
    unsigned threads = 1;
};

struct JobRunResult {
    bool ok = true;
    std::vector<std::string> made;  // the jobs made this run, in job order; the others kept their files
    size_t files = 0;               // files the jobs stand for, made or kept
};

// Makes the jobs whose files are out of date into `outDir`, removes the files of jobs that are gone and
// records what each job made (artgen_jobs.json, artgen_manifest.txt). Reports of a kept job are repeated
// from its run, so a run says the same whatever it made.
JobRunResult RunArtJobs(const std::vector<ArtJob>& jobs, const std::string& outDir,
                        const JobRunOptions& options, Report& report);

// 64-bit FNV-1a of the bytes as 16 hex digits.
std::string ContentHash(std::string_view bytes);
// ContentHash of a file's bytes; empty when it cannot be read.
std::string FileHash(const std::string& path);

}  // namespace artgen
