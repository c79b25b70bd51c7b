/*
 * A mutex-guarded map of texts in which set() overwrites an earlier value and get() returns a
 * copy.
 */
#include "host-app/RemoteConfigTable.h"

namespace hostapp {

void RemoteConfigTable::set(const std::string& key, const std::string& value) {
    std::lock_guard<std::mutex> lock(_mutex);
    _values[key] = value;
}

std::string RemoteConfigTable::get(const std::string& key) const {
    std::lock_guard<std::mutex> lock(_mutex);
    // find() rather than operator[], so that asking for an unknown key does not insert it.
    auto it = _values.find(key);
    return it == _values.end() ? "" : it->second;
}

void RemoteConfigTable::clear() {
    std::lock_guard<std::mutex> lock(_mutex);
    _values.clear();
}

}  // namespace hostapp
