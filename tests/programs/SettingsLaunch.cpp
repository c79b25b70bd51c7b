// A launch of the game that reports its settings file frame by frame, for the
// kill test of the settings store (tests/engine/UserDefaultKillTest.cpp):
//   kxsettingslaunch WRITABLE_DIR FRAMES
// After each frame step it prints one line: the frame number, then " =" when
// the settings file is as it was after the previous frame, or " " and the
// file's text (one line: the store writes no line breaks), or " -" while there
// is none. The clock is fixed, and the stand-in for the Java side answers as the
// host program's does and is waited for before each step, so every run sets the
// same values in the same frames.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Classes/AppLifecycle.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/FileWriter.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/UserDefault.h"
#include "host-app/HostApp.h"
#include "host/HostSession.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kxsettingslaunch WRITABLE_DIR FRAMES\n");
        return 2;
    }
    eng::setLogToStderr(false);
    eng::clock::setMode(eng::clock::Mode::Fixed);
    eng::clock::setTime(1767225600);
    host::Options options;
    options.resources = KX_RESOURCES_DIR;
    options.writable = argv[1];
    options.offline = true;
    if (!host::startPlatform(options)) return 2;
    eng::GLView::setDefaultFrameSize(1080.0f, 1920.0f);
    auto* app = new AppLifecycle();
    eng::Application::getInstance()->setDelegate(app);
    hostapp::HostApp::getInstance()->launch();

    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string file = files->getWritablePath() + eng::UserDefault::kFileName;
    std::string last = "-";
    const long frames = std::atol(argv[2]);
    for (long frame = 1; frame <= frames; ++frame) {
        // The Java side's answers reach the same frame in every run.
        hostapp::HostApp::getInstance()->waitForJavaThread();
        eng::Director::getInstance()->stepFrame();
        // Reported once the writer thread has put the frame's sets on disk.
        eng::FileWriter::getInstance()->flush();
        std::string text = files->isFileExist(file) ? files->getStringFromFile(file) : "-";
        const bool same = text == last;
        std::printf("%ld %s\n", frame, same ? "=" : text.c_str());
        std::fflush(stdout);
        last.swap(text);
    }
    eng::Application::getInstance()->setDelegate(nullptr);
    app->release();
    eng::AutoreleasePool::drainAll();
    return 0;
}
