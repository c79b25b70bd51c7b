#include "engine/FileWriter.h"

#include <cerrno>

#include "engine/Log.h"
#include "engine/MainThreadQueue.h"

namespace eng {

FileWriter* FileWriter::getInstance() {
    // Made once and never destroyed: its thread lives as long as the process.
    static FileWriter* instance = new FileWriter();
    return instance;
}

FileWriter::~FileWriter() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    _work.notify_all();
    if (_thread.joinable()) _thread.join();
}

void FileWriter::write(Job job) {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (!_thread.joinable()) _thread = std::thread([this] { run(); });
        ++_pending;
        Queued* last = _queue.empty() ? nullptr : &_queue.back();
        // Whether the writer has taken the last job yet depends on its timing: a
        // paced run merges none, so that every run writes alike.
        if (!_paced && last && last->folder == job.folder && last->name == job.name && last->access == job.access) {
            // The newer document holds everything the waiting one did.
            last->superseded.push_back(std::move(last->bytes));
            last->bytes = std::move(job.bytes);
            last->writer = std::move(job.writer);
            last->done.push_back(std::move(job.done));
            ++_merged;
        } else {
            Queued queued;
            queued.folder = std::move(job.folder);
            queued.name = std::move(job.name);
            queued.bytes = std::move(job.bytes);
            queued.writer = std::move(job.writer);
            queued.access = job.access;
            queued.done.push_back(std::move(job.done));
            _queue.push_back(std::move(queued));
        }
    }
    _work.notify_one();
}

void FileWriter::run() {
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
        _work.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_queue.empty()) return;
        Queued job = std::move(_queue.front());
        _queue.pop_front();
        lock.unlock();
        job.superseded.clear();
        const std::string bytes = job.bytes ? job.bytes() : std::string();
        Ended ended{std::move(job.done), false, 0, ""};
        ended.written = AtomicFile::write(job.folder, job.name, bytes.data(), bytes.size(), job.writer.c_str(),
                                          job.access, &ended.failure);
        ended.error = ended.written ? 0 : errno;
        lock.lock();
        _pending -= ended.done.size();
        _ended.push_back(std::move(ended));
        // The main thread hears of it at its next frame step, or in a flush.
        runOnMainThread([this] { deliverCompletions(); });
        if (_pending == 0) _idle.notify_all();
    }
}

void FileWriter::flush() {
    {
        std::unique_lock<std::mutex> lock(_mutex);
        // A step of a write (a test's hook) that reads a file waits for nothing: it is the write.
        if (std::this_thread::get_id() == _thread.get_id()) return;
        _idle.wait(lock, [this] { return _pending == 0; });
    }
    deliverCompletions();
}

void FileWriter::deliverCompletions() {
    std::vector<Ended> ended;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (std::this_thread::get_id() == _thread.get_id()) return;
        ended.swap(_ended);
    }
    for (Ended& job : ended) {
        if (!job.failure.empty()) logText(job.failure);
        for (Completion& done : job.done) {
            if (done) done(job.written, job.error);
        }
    }
}

void FileWriter::setFramePaced(bool paced) {
    std::lock_guard<std::mutex> lock(_mutex);
    _paced = paced;
}

bool FileWriter::isFramePaced() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _paced;
}

void FileWriter::frameStarts() {
    if (isFramePaced()) flush();
}

size_t FileWriter::pendingCount() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _pending;
}

unsigned long FileWriter::mergedCount() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _merged;
}

}  // namespace eng
