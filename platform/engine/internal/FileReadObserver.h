#pragma once
// Lets a test learn which files the engine reads: the observer hears the full
// path of every file FileUtils opens to read whole, on the reading thread.
#include <functional>
#include <string>

namespace eng {

using FileReadObserver = std::function<void(const std::string& fullPath)>;

// An empty function removes the observer.
void setFileReadObserver(FileReadObserver observer);
// Called by FileUtils for each file it has opened to read.
void notifyFileRead(const std::string& fullPath);

}  // namespace eng
