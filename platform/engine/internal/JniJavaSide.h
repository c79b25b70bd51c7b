#pragma once
// What the bridge needs of the Java side: whether a static method exists, and
// calling it. The host app installs one (JniBridge::setJavaSide); with none
// installed every look-up fails.
#include <string>
#include <vector>

#include "engine/JniData.h"

namespace eng {

class JniMethod;

class JniJavaSide {
public:
    virtual ~JniJavaSide() = default;

    virtual bool hasStaticMethod(const std::string& className, const std::string& name,
                                 const std::string& signature) = 0;
    // Runs on the calling thread and returns before the call does. Arguments
    // are plain values (texts in UTF-8); the answer must be of the method's
    // result type (JniData::none() for void).
    virtual JniData callStaticMethod(const JniMethod& method, const std::vector<JniData>& arguments,
                                     bool fromMainThread) = 0;
};

}  // namespace eng
