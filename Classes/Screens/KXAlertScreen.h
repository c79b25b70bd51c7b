#pragma once
// The app-wide message box: a title and a message over the screen. It is not
// stacked as an overlay; whoever raises it adds it to the running scene above
// everything else.
#include <string>

#include "engine/Layer.h"

class KXAlertScreen : public eng::Layer {
public:
    static KXAlertScreen* create(std::string message, std::string title);
    using eng::Layer::init;
    bool init(std::string message, std::string title);

    const std::string& getMessage() const { return message; }
    const std::string& getTitle() const { return title; }

    static constexpr const char* kTitleName = "alert_title";
    static constexpr const char* kMessageName = "alert_message";

private:
    friend struct eng::Construction;
    KXAlertScreen() = default;
    void populateScreen();

    std::string message;
    std::string title;
};
