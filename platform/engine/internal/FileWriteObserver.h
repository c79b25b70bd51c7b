#pragma once
// Lets the host program and tests learn what the engine's safe write puts in
// place: the observer hears the folder, the name and the bytes of every file
// once it has replaced the old one, on the writing thread.
#include <cstddef>
#include <functional>
#include <string>

namespace eng {

using FileWriteObserver =
    std::function<void(const std::string& folder, const std::string& name, const char* bytes, size_t length)>;

// An empty function removes the observer.
void setFileWriteObserver(FileWriteObserver observer);
// Called by the safe write for each file it has put in place.
void notifyFileWritten(const std::string& folder, const std::string& name, const char* bytes, size_t length);

}  // namespace eng
