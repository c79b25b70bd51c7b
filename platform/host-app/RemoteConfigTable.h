#pragma once
// The remote configuration the Java side answers with: text by key, "" for a
// key it does not have.
#include <map>
#include <mutex>
#include <string>

namespace hostapp {

class RemoteConfigTable {
public:
    void set(const std::string& key, const std::string& value);
    std::string get(const std::string& key) const;
    void clear();

private:
    mutable std::mutex _mutex;
    std::map<std::string, std::string> _values;
};

}  // namespace hostapp
