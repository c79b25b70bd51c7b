#pragma once
// The gate in front of the analytics-session channel. The packaged event
// configuration says which names the channel may carry; 36 fixed
// first-occurrence events ("First_...") pass at most once per install, their
// sent bits kept in the integer settings "flurry_event_bit_first" (positions
// 0 to 30) and "flurry_event_bit_second" (positions 31 to 35).
// Main thread only.
#include <string>

#include "engine/Ref.h"

namespace eng {
class Dictionary;
}

class KXFlurryWrapper : public eng::Ref {
public:
    static constexpr const char* kConfigFile = "FlurryEventsConfig.json";
    static constexpr int kFirstOccurrenceEvents = 36;

    // The gate, made and configured on first use whatever the configuration holds.
    static KXFlurryWrapper* getInstance();
    ~KXFlurryWrapper() override;

    // Reads the configuration from the packaged documents.
    bool init();
    // Whether the channel may send the event now.
    bool isEventAvailable(const std::string& name);
    // The once-only bit of the name; false for names without a position.
    bool isEventAlreadyLogged(const std::string& name);
    // Marks a first-occurrence event as sent; every other name is ignored.
    void setEventBit(const std::string& name);
    // 0 to 35, or -1 for a name that may be sent any number of times.
    int getEventBitPosition(const std::string& name) const;

    eng::Dictionary* getEventsConfig() const { return eventsConfig; }
    // The name of a position, "" outside 0 to 35.
    static const char* firstOccurrenceEventName(int position);

    // Drops the gate so the next getInstance reads the configuration again (tests).
    static void resetForTests();

protected:
    KXFlurryWrapper();

private:
    static KXFlurryWrapper* m_instance;
    eng::Dictionary* eventsConfig = nullptr;
};
