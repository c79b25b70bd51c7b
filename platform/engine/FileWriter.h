#pragma once
// The one writer thread of the documents a kill must not tear: the settings,
// the save and the team file. The frame hands it a job (the file, a producer
// that makes the bytes on the writer thread from a snapshot the job owns, and
// what the main thread is to hear) and goes on at once; the jobs are written
// in the order asked, each through AtomicFile, so no fsync and no
// serialisation of a document runs on the frame thread.
//
// A job for the file of the last job still waiting replaces that job's bytes
// (the newer document holds all the older one did) and both completions run
// once it is on disk. A job is never merged across another file's waiting
// write, so the files reach the disk in the order they were asked for.
//
// Completions run on the main thread: at the start of a frame step (through
// the engine's main-thread queue), or in flush(), in the order the jobs were
// asked for. A failed job's log line ("ERROR: <writer> failed to write to
// ...") is logged there too, just before its completion.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/AtomicFile.h"

namespace eng {

class FileWriter {
public:
    using Producer = std::function<std::string()>;
    // Whether the file was replaced, and the failing call's error when not.
    using Completion = std::function<void(bool written, int error)>;

    struct Job {
        std::string folder;
        std::string name;
        Producer bytes;
        // The name the failure line gives the writer.
        std::string writer;
        AtomicFile::Access access = AtomicFile::Access::Shared;
        Completion done;
    };

    static FileWriter* getInstance();

    // Main thread: queues the job and returns at once.
    void write(Job job);
    // Main thread: waits until every job asked for so far is on disk or has
    // failed, then runs the completions that wait. The exit, the move to the
    // background and tests that read the files call it.
    void flush();
    // Main thread: runs the completions of the jobs that have ended.
    void deliverCompletions();
    // Paced: each frame step first waits for the writes asked for before it.
    // Tests and the host program step frames far faster than a disk writes,
    // while a phone's frame outlasts a write: paced, their stages wait no
    // more than a phone's, and every run is alike (a paced writer merges no
    // job into another, as that depends on its timing). Off in the game.
    void setFramePaced(bool paced);
    bool isFramePaced() const;
    // The director, at the start of each frame step.
    void frameStarts();
    // Jobs asked for that have not ended yet.
    size_t pendingCount() const;
    // Jobs whose bytes another job's replaced since the writer was made.
    unsigned long mergedCount() const;

private:
    FileWriter() = default;
    ~FileWriter();
    void run();

    struct Queued {
        std::string folder;
        std::string name;
        Producer bytes;
        std::string writer;
        AtomicFile::Access access = AtomicFile::Access::Shared;
        std::vector<Completion> done;
        // The producers this job's took the place of: their snapshots are let
        // go on the writer thread, not on the frame's.
        std::vector<Producer> superseded;
    };
    struct Ended {
        std::vector<Completion> done;
        bool written;
        int error;
        std::string failure;
    };

    mutable std::mutex _mutex;
    std::condition_variable _work;
    std::condition_variable _idle;
    std::deque<Queued> _queue;
    std::vector<Ended> _ended;
    size_t _pending = 0;
    bool _stopping = false;
    bool _paced = false;
    unsigned long _merged = 0;
    std::thread _thread;
};

}  // namespace eng
