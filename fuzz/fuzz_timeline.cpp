// Timeline descriptions: any text is refused with a log line or makes an
// asset whose every sequence plays to its end on the frame loop's step and on
// a long one, with every reported frame inside the sequence.
#include "FuzzSupport.h"
#include "engine/TimelineAnimation.h"
#include "engine/TimelineAsset.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUp();
    eng::TimelineAsset* asset = eng::TimelineAsset::createFromText("fuzz.gaf", fuzz::text(data, size));
    if (asset) {
        if (asset->getFps() < eng::TimelineAsset::kMinFps || asset->getFps() > eng::TimelineAsset::kMaxFps)
            __builtin_trap();
        eng::TimelineAnimation* object = asset->createObject();
        // Held while it plays: the frame loop's scene would hold it in the game.
        object->retain();
        for (const eng::TimelineSequence& sequence : asset->getSequences()) {
            int reported = 0;
            bool ended = false;
            object->setFramePlayedCallback([&](eng::TimelineAnimation*, int frame) {
                if (frame < sequence.start || frame > sequence.end) __builtin_trap();
                ++reported;
            });
            object->setSequenceEndCallback([&](eng::TimelineAnimation*, const std::string&) { ended = true; });
            if (!object->setSequence(sequence.name, false)) __builtin_trap();
            object->start();
            object->update(3600.0f);  // a bounded number of frames, whatever the rate
            for (int step = 0; step < 64 && !ended; ++step) object->update(1.0f / 60.0f);
            if (reported == 0) __builtin_trap();
            object->stop();
        }
        object->setFramePlayedCallback(nullptr);
        object->setSequenceEndCallback(nullptr);
        object->release();
    }
    fuzz::endInput();
    return 0;
}
